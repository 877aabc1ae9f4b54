// One line of `solve --batch`: the status and the grid for puzzles with one,
// several and no solutions, for several box sizes and every variant.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

#include "shell/controls.h"
#include "solver/batch_solve.h"
#include "solver_test_support.h"
#include "support/dimacs_solve.h"
#include "support/reference_solver.h"

namespace quillion {
namespace {

using testing::Bench;

// The pattern grid of R x C boxes (obeys the classic and the P rules), in
// one-line form, with the cells listed in empty left out.
std::string PatternPuzzle(int rows, int cols, std::vector<int> empty = {}) {
  const int n = rows * cols;
  std::string text;
  for (int i = 0; i < n * n; ++i) {
    const int r = i / n, c = i % n;
    const std::string cell = std::find(empty.begin(), empty.end(), i) != empty.end()
                                 ? "."
                                 : std::to_string(((r % rows) * cols + r / rows + c) % n + 1);
    if (n >= 10 && i > 0) text += ' ';
    text += cell;
  }
  return text;
}

std::string EmptyPuzzle(int rows, int cols) {
  const int n = rows * cols;
  std::vector<int> all(n * n);
  for (int i = 0; i < n * n; ++i) all[i] = i;
  return PatternPuzzle(rows, cols, all);
}

struct BatchCase {
  const char* name;
  int rows, cols;
  bool x, p, w, nc, sat;
  std::string puzzle;
  std::string status;
  std::string grid;  // expected grid; empty: any grid that obeys the rules (unique, multiple)
};

class BatchSolveTest : public InScratchDirectory, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(BatchSolveTest, StatusAndGrid) {
  const BatchCase& c = GetParam();
  Bench b(c.rows, c.cols);
  b.SetVariants(c.x, c.p, c.w, c.nc);
  b.panel.SetChecked(Control::CheckSATSolver, c.sat);
  const BatchSolveResult result = SolveBatchPuzzle(b.wb, c.puzzle);
  EXPECT_EQ(result.status, c.status);
  EXPECT_TRUE(result.error.empty()) << result.error;
  EXPECT_FALSE(result.stopped);
  if (!c.grid.empty()) {
    EXPECT_EQ(result.grid, c.grid);
  }
  if (c.grid.empty() && (c.status == "unique" || c.status == "multiple")) {
    EXPECT_TRUE(testing::KeepsRules({c.rows, c.cols, c.x, c.p, c.w, c.nc}, testing::ParseCells(result.grid)))
        << result.grid;
  }
  EXPECT_EQ(BatchLine(result), result.status + "\t" + result.grid);
}

std::string WithZeros(std::string text) {
  std::replace(text.begin(), text.end(), '.', '0');
  return text;
}

// In this process a puzzle with one solution or several is answered by a
// search of its givens alone: no command runs (nothing is written to the
// panel) and no formula is made. One without a solution goes the long way,
// which the lines of BothSolversTest hold to the external solver's.
TEST(BatchSolveBySearch, OneSolutionTakesNoCommand) {
  for (const auto& [puzzle, status, commands] :
       {std::tuple<std::string, std::string, bool>{kUniquePuzzle, "unique", false},
        {kThreeSolutions, "multiple", false},
        {kNoSolution, "unsolvable", true},
        {WithZeros(kUniquePuzzle), "unique", false}}) {
    Bench b(3, 3);
    b.wb.embeddedSolver = true;
    b.panel.TakeLines();
    const BatchSolveResult result = SolveBatchPuzzle(b.wb, puzzle);
    EXPECT_EQ(result.status, status) << puzzle;
    EXPECT_EQ(!b.panel.TakeLines().empty(), commands) << puzzle;
    EXPECT_EQ(b.wb.embedded.HasFormula(), commands) << puzzle;
  }
}

// With the solver in this process, large puzzles with several solutions get
// `multiple` and a grid that the reference check takes for a solution of
// the puzzle, one with one solution `unique` and that grid: at 36x36 from
// the search alone (no command runs, no formula is made), at 81x81 (beyond
// the search) from the solver with the first solution blocked.
TEST(BatchSolveInProcess, LargePuzzlesGetCheckedSolutions) {
  for (int box : {6, 9}) {
    const int n = box * box;
    std::vector<int> twoRows(static_cast<std::size_t>(2 * n)), firstColumn;
    std::iota(twoRows.begin(), twoRows.end(), 0);  // rows 0 and 1 trade their digits column by column
    for (int r = 0; r < n; ++r) firstColumn.push_back(r * n);
    for (const auto& [empty, status] : {std::pair{twoRows, "multiple"}, std::pair{firstColumn, "unique"}}) {
      Bench b(box, box);
      b.wb.embeddedSolver = true;
      const std::string text = PatternPuzzle(box, box, empty);
      const BatchSolveResult result = SolveBatchPuzzle(b.wb, text);
      EXPECT_EQ(result.status, status) << n;
      EXPECT_TRUE(result.error.empty()) << result.error;
      EXPECT_TRUE(testing::SolvesPuzzle({box, box}, testing::ParseCells(text), testing::ParseCells(result.grid)))
          << n << " " << status;
      EXPECT_EQ(b.wb.embedded.HasFormula(), n > 64) << n << " " << status;
    }
  }
}

// text with its first cells set to digits.
std::string WithFirstCells(std::string text, const std::string& digits) {
  for (std::size_t i = 0; i < digits.size(); ++i) text[i] = digits[i];
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, BatchSolveTest,
    ::testing::Values(
        BatchCase{"Unique3x3", 3, 3, false, false, false, false, true, kUniquePuzzle, "unique", kUniqueSolution},
        BatchCase{"Multiple3x3", 3, 3, false, false, false, false, true, kThreeSolutions, "multiple", ""},
        BatchCase{"Unsolvable3x3", 3, 3, false, false, false, false, true, kNoSolution, "unsolvable", kNoSolution},
        BatchCase{"UnsolvedWithoutSat", 3, 3, false, false, false, false, false, kUniquePuzzle, "unsolved",
                  kUniquePuzzle},
        BatchCase{"Rejected", 3, 3, false, false, false, false, true, "no puzzle here", "rejected", ""},
        // Full grids: nothing left for the solver.
        BatchCase{"FullValidGrid", 3, 3, false, false, false, false, true, kUniqueSolution, "unique", kUniqueSolution},
        BatchCase{"FullGridBreaksARow", 3, 3, false, false, false, false, true, WithFirstCells(kUniqueSolution, "1"),
                  "unsolvable", ""},
        BatchCase{"FullGridBreaksX", 3, 3, true, false, false, false, true, PatternPuzzle(3, 3), "unsolvable", ""},
        BatchCase{"Unique2x3", 2, 3, false, false, false, false, true, PatternPuzzle(2, 3, {0, 7, 14}), "unique",
                  PatternPuzzle(2, 3)},
        BatchCase{"Multiple2x3", 2, 3, false, false, false, false, true, EmptyPuzzle(2, 3), "multiple", ""},
        BatchCase{"Unsolvable2x3", 2, 3, false, false, false, false, true, WithFirstCells(std::string(36, '.'), "11"),
                  "unsolvable", ""},
        BatchCase{"Unique4x4", 4, 4, false, true, false, false, true, PatternPuzzle(4, 4, {0, 17, 100, 255}), "unique",
                  PatternPuzzle(4, 4)},
        BatchCase{"Multiple4x4", 4, 4, false, false, false, false, true, EmptyPuzzle(4, 4), "multiple", ""},
        BatchCase{"Unique5x5", 5, 5, false, false, false, false, true, PatternPuzzle(5, 5, {3, 333, 624}), "unique",
                  PatternPuzzle(5, 5)},
        BatchCase{"Multiple5x5", 5, 5, false, false, false, false, true, EmptyPuzzle(5, 5), "multiple", ""},
        BatchCase{"UniqueX", 3, 3, true, false, false, false, true, VariantPuzzleOf("x", 0).cells, "unique",
                  VariantPuzzleOf("x", 0).solution},
        BatchCase{"UniqueW", 3, 3, false, false, true, false, true, VariantPuzzleOf("w", 0).cells, "unique",
                  VariantPuzzleOf("w", 0).solution},
        BatchCase{"UniqueP", 3, 3, false, true, false, false, true, VariantPuzzleOf("p", 0).cells, "unique",
                  VariantPuzzleOf("p", 0).solution},
        BatchCase{"UniqueNC", 3, 3, false, false, false, true, true, VariantPuzzleOf("nc", 1).cells, "unique",
                  VariantPuzzleOf("nc", 1).solution},
        BatchCase{"MultipleP", 2, 3, false, true, false, false, true, EmptyPuzzle(2, 3), "multiple", ""},
        BatchCase{"MultipleNC", 3, 3, false, false, false, true, true, EmptyPuzzle(3, 3), "multiple", ""},
        BatchCase{"UnsolvableNC", 2, 2, false, false, false, true, true, EmptyPuzzle(2, 2), "unsolvable", ""},
        // The pattern grid's anti-diagonal repeats digits, so no completion obeys X.
        BatchCase{"UnsolvableX", 3, 3, true, false, false, false, true, PatternPuzzle(3, 3, {0, 1}), "unsolvable", ""}),
    [](const ::testing::TestParamInfo<BatchCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace quillion
