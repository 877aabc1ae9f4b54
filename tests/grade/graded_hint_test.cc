// The window's hint in stages and Apply hint, through the headless panel:
// the stages lead from the technique to the house to the whole step of
// quillion-cli hint; a changed position starts again; applying the hints one
// after another solves the puzzle to its known solution, and every apply is
// undone back to the digits and candidates before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/edit_commands.h"
#include "diabolical_session.h"
#include "grade/graded_hint.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "textio/puzzle_commands.h"

namespace quillion {
namespace {

using testing::kDiabolical;
const std::string& kSolution = testing::kDiabolicalSolution;

struct Bench : testing::DiabolicalSession {
  using DiabolicalSession::DiabolicalSession;
  GradedHint hint;
  std::string Click() {
    GradedHintClick(wb, hint);
    const std::vector<std::string> lines = panel.TakeLines();
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? "" : lines.back();
  }
};

std::string GridText(const Workbench& wb) {
  std::string text;
  for (std::uint16_t v : wb.puzzle.grid) text += static_cast<char>('0' + v);
  return text;
}

bool Contains(const std::vector<int>& cells, int cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

TEST(GradedHint, StagesLeadFromTheTechniqueToTheHouseToTheWholeStep) {
  Bench b(kDiabolical);
  // The whole step as quillion-cli hint prints it.
  Bench cli(kDiabolical);
  ClickButton(cli.wb, Control::BHint);
  const std::string step = cli.panel.TakeLines().back();

  const std::string technique = b.Click();
  EXPECT_EQ(technique.rfind("Look for a", 0), 0u) << technique;
  EXPECT_EQ(technique.find(b.hint.step.technique), 11u + (technique[10] == 'n')) << technique;
  EXPECT_EQ(b.wb.HintCells(), nullptr);  // nothing shown yet but the name
  EXPECT_EQ(b.wb.HintHouse(), nullptr);

  const std::string where = b.Click();
  EXPECT_EQ(where, PlaceLine(b.hint.place));
  EXPECT_EQ(where.rfind("Look at ", 0), 0u) << where;
  const Workbench::HintMark* house = b.wb.HintHouse();
  ASSERT_NE(house, nullptr);
  // The house holds every cell the step starts from, and the digits named
  // are those the step places or strikes.
  for (int cell : b.hint.step.cells.causes) EXPECT_TRUE(Contains(house->house, cell)) << cell;
  ASSERT_FALSE(house->digits.empty());
  for (const CellDigit& c : b.hint.change.placed.empty() ? b.hint.change.eliminated : b.hint.change.placed) {
    EXPECT_TRUE(Contains(house->digits, c.digit));
  }

  EXPECT_EQ(b.Click(), step);
  ASSERT_NE(b.wb.HintCells(), nullptr);
  EXPECT_EQ(b.wb.HintCells()->changed, cli.wb.HintCells()->changed);
  EXPECT_EQ(b.Click(), step);                   // and stays there
  EXPECT_EQ(GridText(b.wb), GridText(cli.wb));  // nothing applied

  // A digit typed in is another position: the first stage again.
  ASSERT_TRUE(EditCell(b.wb, 0, kSolution[0] - '0'));
  EXPECT_EQ(b.Click().rfind("Look for ", 0), 0u);
}

TEST(GradedHint, ApplyingTheHintsSolvesThePuzzleAndUndoTakesEachBack) {
  Bench b(kDiabolical);
  struct Position {
    std::vector<std::uint16_t> grid;
    std::vector<BigInteger> candidates;
  };
  std::vector<Position> before;
  int eliminations = 0;
  while (GridText(b.wb) != kSolution && before.size() < 200) {
    before.push_back({b.wb.puzzle.grid, b.wb.puzzle.cellCands});
    // Half the steps are asked for first, the others applied at once.
    if (before.size() % 2 == 0) b.Click();
    const std::vector<std::uint16_t> grid = b.wb.puzzle.grid;
    ASSERT_TRUE(ApplyHint(b.wb, b.hint)) << before.size();
    const std::vector<std::string> lines = b.panel.TakeLines();
    ASSERT_FALSE(lines.empty());
    if (b.wb.puzzle.grid == grid) ++eliminations;
    // Every digit placed is the solution's, and no solution digit is struck.
    for (int cell = 0; cell < 81; ++cell) {
      const int digit = kSolution[cell] - '0';
      if (b.wb.puzzle.grid[cell] != 0) {
        ASSERT_EQ(b.wb.puzzle.grid[cell], digit) << lines.back();
      } else {
        ASSERT_TRUE(BigTest(b.wb.puzzle.cellCands[cell], digit - 1)) << lines.back();
      }
    }
  }
  ASSERT_EQ(GridText(b.wb), kSolution);
  EXPECT_GT(eliminations, 0);  // the path struck candidates without a digit too
  EXPECT_FALSE(ApplyHint(b.wb, b.hint));
  EXPECT_EQ(b.panel.TakeLines().back(), "The puzzle is solved.");

  // Undo goes back through every apply, the candidates struck included.
  for (auto it = before.rbegin(); it != before.rend(); ++it) {
    ASSERT_TRUE(UndoPuzzle(b.wb));
    ASSERT_EQ(b.wb.puzzle.grid, it->grid);
    ASSERT_EQ(b.wb.puzzle.cellCands, it->candidates) << before.rend() - it;
  }
  // The givens are still the givens: the applied digits were placed, not given.
  EXPECT_EQ(b.wb.givens, b.wb.puzzle.grid);
}

TEST(GradedHint, LinesNameTheTechniqueAndThePlace) {
  EXPECT_EQ(TechniqueLine("Naked Pair"), "Look for a Naked Pair.");
  EXPECT_EQ(TechniqueLine("XY-Wing"), "Look for an XY-Wing.");
  EXPECT_EQ(PlaceLine({"box 4", {}, {1}}), "Look at box 4 for the digit 1.");
  EXPECT_EQ(PlaceLine({"row 2", {}, {2, 5, 7}}), "Look at row 2 for the digits 2, 5 and 7.");
}

}  // namespace
}  // namespace quillion
