// Rules carried over from a file, and Solve after a rule change. A puzzle
// read while rules that an earlier file set are still on says so in one
// line; Solve after the rules changed starts from the givens, not from
// digits placed under the former rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "search/solver_messages.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "support/paths.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

namespace quillion {
namespace {

// Rated 1.7 by SE: the techniques solve it under the classic rules alone.
const std::string kPuzzle = "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19";
const std::string kSolution = "574268193832915764691437528753624981126789345948351276319876452485192637267543819";
const std::string kCarriedX = "Read under the rules X, which an earlier file set.";

struct Bench {
  HeadlessPanel panel;
  Workbench wb{panel, 1};
  Bench() { StartUp(wb); }
  std::vector<std::string> Paste(const std::string& text) {
    EXPECT_TRUE(PastePuzzle(wb, text));
    return panel.TakeLines();
  }
  bool Said(const std::vector<std::string>& lines, std::string_view line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST(RuleChangeTest, APuzzleReadUnderRulesThatAFileSetSaysSo) {
  Bench b;
  ASSERT_TRUE(LoadPuzzleFile(b.wb, testing::TestDataPath("formats/diagonals.fpuzzles.json")));
  EXPECT_FALSE(b.Said(b.panel.TakeLines(), kCarriedX));  // the file states them itself
  ASSERT_TRUE(b.panel.IsChecked(Control::CheckSudokuX));

  const std::vector<std::string> lines = b.Paste(kPuzzle);
  EXPECT_TRUE(b.Said(lines, kCarriedX));
  // After the counts line, before the closing empty line.
  const auto note = std::find(lines.begin(), lines.end(), kCarriedX);
  ASSERT_NE(note, lines.end());
  EXPECT_EQ(*(note - 1), StatusLine(b.wb.puzzle));
  EXPECT_TRUE((note + 1)->empty());

  // Switched off, the rule is forgotten: switched on again by hand, it is the user's.
  b.panel.SetChecked(Control::CheckSudokuX, false);
  EXPECT_FALSE(b.Said(b.Paste(kPuzzle), kCarriedX));
  b.panel.SetChecked(Control::CheckSudokuX, true);
  EXPECT_FALSE(b.Said(b.Paste(kPuzzle), kCarriedX));
}

// Under X the classic puzzle breaks down; with X switched off again, Solve
// works from the givens and solves it, as a fresh read would.
TEST(RuleChangeTest, SolveAfterARuleChangeStartsFromTheGivens) {
  Bench b;
  ASSERT_FALSE(b.panel.IsChecked(Control::CheckSATSolver));
  b.panel.SetChecked(Control::CheckSudokuX, true);
  b.Paste(kPuzzle);
  ClickButton(b.wb, Control::BSATSolver);
  b.panel.TakeLines();
  ASSERT_NE(OneLineForm(b.wb.puzzle), kPuzzle);  // X placed digits

  b.panel.SetChecked(Control::CheckSudokuX, false);
  ClickButton(b.wb, Control::BSATSolver);
  EXPECT_TRUE(b.Said(b.panel.TakeLines(), kSolvedUnique));
  EXPECT_EQ(OneLineForm(b.wb.puzzle), kSolution);

  // Without a rule change Solve goes on from the grid as it stands, a
  // wrong digit placed before included.
  Bench same;
  same.Paste(kPuzzle);
  same.wb.puzzle.grid[2] = 9;  // not a given; the solution has 4
  ClickButton(same.wb, Control::BSATSolver);
  EXPECT_FALSE(same.Said(same.panel.TakeLines(), kSolvedUnique));
  EXPECT_EQ(same.wb.puzzle.grid[2], 9);
}

}  // namespace
}  // namespace quillion
