// Default Grid and Few Clues Default Grid: the pattern grid judged by the
// reference rule check for every box shape, the grids that the solver makes
// under X, W and NC+, and the thinned puzzles line for line.
#include "generate/default_grid.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "grid_test_support.h"
#include "search/solver_messages.h"
#include "shell/controls.h"
#include "textio/printer.h"

namespace quillion {
namespace {

using testing::Bench;
using testing::RuleCase;

class DefaultGridTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;  // the solver runs write "cnf.txt" here
  testing::InDirectory cwd_{dir_.Path()};
};

TEST(PatternGridTest, KeepsRowColumnBoxAndPRulesForEveryShape) {
  for (const auto& [rows, cols] : kBoxShapes) {
    const RuleCase rules{rows, cols, false, true, false, false};
    SCOPED_TRACE(rules.Name());
    Puzzle p;
    p.Resize(rows, cols);
    FillPatternGrid(p);
    EXPECT_TRUE(testing::KeepsRules(rules, GridOf(p)));
    // The same grid stated box by box.
    const int n = p.gridSize;
    for (int b = 0; b < n; ++b) {
      for (int k = 0; k < n; ++k) {
        EXPECT_EQ(p.Cell(p.BoxCellRow(b, k), p.BoxCellCol(b, k)), (k + (b % rows) * cols + b / rows) % n + 1);
      }
    }
  }
  Puzzle p;
  p.Resize(3, 3);
  FillPatternGrid(p);
  EXPECT_EQ(OneLineForm(p).substr(0, 36), "123456789456789123789123456234567891");
}

TEST_F(DefaultGridTest, WithoutXWOrNcThePatternIsPrintedAndNoSolverRuns) {
  for (const bool pRule : {false, true}) {
    Bench b(2, 3);
    b.SetVariants(false, pRule, false, false);
    BDefaultClick(b.wb);
    Puzzle expected;
    expected.Resize(2, 3);
    FillPatternGrid(expected);
    EXPECT_EQ(b.wb.puzzle.grid, expected.grid);
    EXPECT_EQ(b.panel.Lines(), FormatPuzzle(expected, true).lines);
    EXPECT_EQ(b.wb.puzzle.placedCount, b.wb.puzzle.cellCount);
    EXPECT_EQ(b.wb.puzzle.candCount, b.wb.puzzle.varCount);
    for (Control button : {Control::BSATSolver, Control::BReduceBasic, Control::BReduceSAT}) {
      EXPECT_TRUE(b.panel.IsEnabled(button)) << ControlName(button);
    }
    EXPECT_FALSE(std::filesystem::exists("cnf.txt"));
  }
}

// The solver completes the grid: it keeps every rule in force, and under X or
// W (without NC+) its first row is 1..N as given.
TEST_F(DefaultGridTest, UnderXWOrNcTheSolverMakesAGridThatKeepsTheRules) {
  const RuleCase cases[] = {
      {2, 2, true},
      {3, 3, true},
      {3, 3, false, false, true},
      {3, 3, false, false, false, true},
      {3, 3, true, false, true},
      {3, 3, false, true, false, true},
      {4, 4, true, true},
      {4, 4, false, false, true},
      {4, 4, false, false, false, true},
      {2, 3, false, false, false, true},
      {5, 5, false, false, false, true},
  };
  for (const RuleCase& rules : cases) {
    SCOPED_TRACE(rules.Name());
    Bench b(rules.boxRows, rules.boxCols);
    SetRules(b, rules);
    BDefaultClick(b.wb);
    const std::vector<std::string> lines = b.panel.Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], kInvokingForDefaultGrid);
    EXPECT_NE(std::find(lines.begin(), lines.end(), kDefaultGridCreated), lines.end());
    const testing::Grid grid = GridOf(b.wb.puzzle);
    EXPECT_TRUE(testing::KeepsRules(rules, grid));
    if (!rules.nc) {
      for (int c = 0; c < rules.GridSize(); ++c) EXPECT_EQ(grid[c], c + 1);
    }
    EXPECT_EQ(b.panel.Caption(Control::BSATSolver), "Solve puzzle");
    EXPECT_TRUE(b.panel.IsEnabled(Control::BReduceBasic));
    EXPECT_TRUE(b.panel.IsEnabled(Control::BReduceSAT));
  }
}

TEST_F(DefaultGridTest, ReportsWhenNoGridExists) {
  Bench b(2, 2);  // four digits in a ring: no digit has two non-consecutive neighbours
  b.SetVariants(false, false, false, true);
  BDefaultClick(b.wb);
  const std::vector<std::string> lines = WithTimesNormalised(b.panel.Lines());
  EXPECT_EQ(lines,
            (std::vector<std::string>{"", kInvokingForDefaultGrid, "", "", kNoValidGrid, "", "T s total time.", ""}));
  EXPECT_EQ(GridOf(b.wb.puzzle), testing::Grid(16, 0));
  EXPECT_TRUE(b.panel.IsEnabled(Control::BSATSolver));
}

TEST(FewCluesTest, ThinsThePatternRowByRow) {
  struct Case {
    int rows, cols;
    const char* puzzle;
    const char* status;
  };
  const Case cases[] = {
      {1, 1, ".", "0 givens, 1 candidates(pencilmarks)."},
      {1, 2, "...1", "1 givens, 4 candidates(pencilmarks)."},
      {2, 3, "12.........32.........34.........345", "9 givens, 88 candidates(pencilmarks)."},
      {3, 3, "1234.....4...............56234.....................56734...............5.....5678",
       "20 givens, 303 candidates(pencilmarks)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.puzzle);
    Bench b(c.rows, c.cols);
    EXPECT_TRUE(BLowClueGridClick(b.wb));
    EXPECT_EQ(OneLineForm(b.wb.puzzle), c.puzzle);
    std::vector<std::string> expected = FormatPuzzle(b.wb.puzzle, true).lines;
    expected.insert(expected.end(), {c.status, ""});
    EXPECT_EQ(b.panel.Lines(), expected);
    EXPECT_TRUE(b.panel.IsEnabled(Control::BReduceSAT));
  }
  // P, which the pattern keeps, changes nothing in the thinning.
  Bench b(3, 3);
  b.SetVariants(false, true, false, false);
  EXPECT_TRUE(BLowClueGridClick(b.wb));
  EXPECT_EQ(OneLineForm(b.wb.puzzle), cases[3].puzzle);
}

// The pattern breaks X, W and NC+, and so may its thinned rows: the command
// refuses, naming the first of the rules in force.
TEST(FewCluesTest, RefusesXWAndNcAndChangesNothing) {
  struct Case {
    RuleCase rules;
    const char* line;
  };
  const Case cases[] = {
      {{3, 3, true}, "Default Grid not implemented for SudokuX"},
      {{3, 3, false, false, true}, "Default Grid not implemented for SudokuW"},
      {{3, 3, false, false, false, true}, "Default Grid not implemented for NC+"},
      {{3, 3, true, true, true, true}, "Default Grid not implemented for SudokuX"},
      {{3, 3, false, true, true, true}, "Default Grid not implemented for SudokuW"},
      {{2, 3, false, false, false, true}, "Default Grid not implemented for NC+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rules.Name());
    Bench b(c.rules.boxRows, c.rules.boxCols);
    SetRules(b, c.rules);
    const int cells = b.wb.puzzle.cellCount;
    b.SetGrid(std::string(cells, '.'));
    EXPECT_FALSE(BLowClueGridClick(b.wb));
    EXPECT_EQ(b.panel.Lines(), (std::vector<std::string>{"", c.line, ""}));
    EXPECT_EQ(GridOf(b.wb.puzzle), testing::Grid(cells, 0));
    EXPECT_FALSE(b.panel.IsEnabled(Control::BReduceBasic));
  }
}

TEST(DefaultGridCommandsTest, DoNothingWhileAnotherCommandRuns) {
  Bench b(3, 3);
  Workbench::BusyScope busy(b.wb);
  BDefaultClick(b.wb);
  EXPECT_FALSE(BLowClueGridClick(b.wb));
  EXPECT_TRUE(b.panel.Lines().empty());
  EXPECT_EQ(GridOf(b.wb.puzzle), testing::Grid(81, 0));
}

}  // namespace
}  // namespace quillion
