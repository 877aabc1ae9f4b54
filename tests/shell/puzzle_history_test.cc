// The grid view's edits and the undo history under the headless panel: edits
// leave the puzzle as a paste does, commands that replace the puzzle are
// undone like edits, the givens are told from placed digits, and nothing is
// recorded where the history is off or while a command runs.
#include "shell/puzzle_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/edit_commands.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

namespace quillion {
namespace {

constexpr char kPuzzle[] = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

class PuzzleHistoryTest : public ::testing::Test {
 protected:
  PuzzleHistoryTest() : wb(panel, 1) {
    StartUp(wb);
    wb.history.Enable();
  }

  std::string Line() const { return OneLineForm(wb.puzzle); }

  // The candidates are those of a fresh rebuild of the grid, and the puzzle
  // commands are enabled as after a paste.
  void ExpectSettledAsAfterPaste() {
    Puzzle rebuilt = wb.puzzle;
    rebuilt.RebuildCandidates();
    EXPECT_EQ(wb.puzzle.cellCands, rebuilt.cellCands);
    EXPECT_EQ(wb.puzzle.candCount, rebuilt.candCount);
    EXPECT_EQ(wb.puzzle.placedCount, rebuilt.placedCount);
    for (Control button : {Control::BSATSolver, Control::BReduceBasic, Control::BReduceSAT}) {
      EXPECT_TRUE(panel.IsEnabled(button)) << ControlName(button);
    }
    EXPECT_FALSE(panel.IsEnabled(Control::BAddSolution));
  }

  HeadlessPanel panel;
  Workbench wb;
};

TEST_F(PuzzleHistoryTest, EditsAreUndoneAndRedoneOneByOne) {
  ASSERT_TRUE(PastePuzzle(wb, kPuzzle));
  const std::string pasted = Line();
  const size_t lines = panel.Lines().size();
  panel.SetEnabled(Control::BAddSolution, true);
  ASSERT_TRUE(EditCell(wb, 2, 4));
  const std::string placed = "534" + pasted.substr(3);
  EXPECT_EQ(Line(), placed);
  EXPECT_TRUE(wb.IsGiven(2));
  ExpectSettledAsAfterPaste();
  ASSERT_TRUE(EditCell(wb, 0, 0));
  std::string emptied = placed;
  emptied[0] = '.';
  EXPECT_EQ(Line(), emptied);
  ExpectSettledAsAfterPaste();
  EXPECT_FALSE(EditCell(wb, 0, 0)) << "an edit that changes nothing is none";

  ASSERT_TRUE(UndoPuzzle(wb));
  EXPECT_EQ(Line(), placed);
  EXPECT_TRUE(wb.IsGiven(0));
  ExpectSettledAsAfterPaste();
  ASSERT_TRUE(UndoPuzzle(wb));
  EXPECT_EQ(Line(), pasted);
  ASSERT_TRUE(UndoPuzzle(wb)) << "the paste itself";
  EXPECT_EQ(Line(), std::string(81, '.'));
  EXPECT_FALSE(UndoPuzzle(wb));
  ASSERT_TRUE(RedoPuzzle(wb));
  ASSERT_TRUE(RedoPuzzle(wb));
  EXPECT_EQ(Line(), placed);
  ExpectSettledAsAfterPaste();
  // A new edit forgets what could be redone.
  ASSERT_TRUE(EditCell(wb, 80, 1));
  EXPECT_FALSE(RedoPuzzle(wb));
  EXPECT_EQ(panel.Lines().size(), lines) << "edits write nothing";
}

TEST_F(PuzzleHistoryTest, AmendedEditIsOneStep) {
  ChooseBoxSize(wb, 4, 4);
  ASSERT_TRUE(EditCell(wb, 5, 1));
  ASSERT_TRUE(EditCell(wb, 5, 12, EditStep::Amend));
  EXPECT_EQ(wb.puzzle.grid[5], 12);
  ASSERT_TRUE(UndoPuzzle(wb));
  EXPECT_EQ(wb.puzzle.grid[5], 0);
  EXPECT_FALSE(CanUndoPuzzle(wb));
  EXPECT_FALSE(EditCell(wb, 5, 17)) << "beyond the grid's digits";
  EXPECT_FALSE(EditCell(wb, 256, 1)) << "beyond the grid";
}

TEST_F(PuzzleHistoryTest, CommandsThatReplaceThePuzzleAreUndone) {
  ASSERT_TRUE(PastePuzzle(wb, kPuzzle));
  const std::string pasted = Line();
  ClickButton(wb, Control::BPrintPuzzle);  // changes nothing: no step
  ClickButton(wb, Control::BSATSolver);    // the techniques solve it
  const std::string solved = Line();
  ASSERT_EQ(solved.find('.'), std::string::npos);
  EXPECT_TRUE(wb.IsGiven(0));
  EXPECT_FALSE(wb.IsGiven(2)) << "placed by a technique";
  ClickButton(wb, Control::BPermute);
  const std::string shuffled = Line();
  EXPECT_TRUE(wb.IsGiven(2)) << "a shuffled grid is a new puzzle";

  ASSERT_TRUE(UndoPuzzle(wb));
  EXPECT_EQ(Line(), solved);
  EXPECT_FALSE(wb.IsGiven(2));
  ASSERT_TRUE(UndoPuzzle(wb));
  EXPECT_EQ(Line(), pasted);
  ExpectSettledAsAfterPaste();
  ASSERT_TRUE(RedoPuzzle(wb));
  ASSERT_TRUE(RedoPuzzle(wb));
  EXPECT_EQ(Line(), shuffled);
}

TEST_F(PuzzleHistoryTest, GivensOfCreatedAndReducedGrids) {
  ClickButton(wb, Control::BLowClueGrid);
  for (int i = 0; i < 81; ++i) EXPECT_EQ(wb.IsGiven(i), wb.puzzle.grid[i] != 0) << i;
  ClickButton(wb, Control::BDefault);
  ClickButton(wb, Control::BReduceBasic);
  int givens = 0;
  for (int i = 0; i < 81; ++i) {
    EXPECT_EQ(wb.IsGiven(i), wb.puzzle.grid[i] != 0) << i;
    givens += wb.IsGiven(i);
  }
  EXPECT_LT(givens, 81);
  ASSERT_TRUE(UndoPuzzle(wb));
  EXPECT_EQ(Line().find('.'), std::string::npos) << "back to the full default grid";
}

TEST_F(PuzzleHistoryTest, NothingWhileACommandRuns) {
  ASSERT_TRUE(PastePuzzle(wb, kPuzzle));
  ASSERT_TRUE(EditCell(wb, 2, 4));
  const std::string before = Line();
  {
    Workbench::BusyScope busy(wb);
    EXPECT_FALSE(EditCell(wb, 3, 6));
    EXPECT_FALSE(UndoPuzzle(wb));
  }
  EXPECT_EQ(Line(), before);
  EXPECT_TRUE(UndoPuzzle(wb));
}

TEST_F(PuzzleHistoryTest, StatesOfAnotherBoxSizeAreNotReturnedTo) {
  ASSERT_TRUE(EditCell(wb, 0, 9));
  ChooseBoxSize(wb, 2, 2);
  EXPECT_FALSE(CanUndoPuzzle(wb));
  EXPECT_FALSE(UndoPuzzle(wb));
  ASSERT_TRUE(EditCell(wb, 1, 3));
  ASSERT_TRUE(UndoPuzzle(wb));
  EXPECT_FALSE(UndoPuzzle(wb)) << "the 9 x 9 state was forgotten";
}

// Undo never brings back a grid of another box size, nor cells of one: the
// new box size starts empty, and the puzzle left behind comes back by Undo
// once its box size is set again.
TEST_F(PuzzleHistoryTest, BoxSizeChangeKeepsThePuzzleForItsOwnSize) {
  ASSERT_TRUE(PastePuzzle(wb, kPuzzle));
  ASSERT_TRUE(EditCell(wb, 2, 4));
  const std::string edited = Line();
  const std::vector<std::uint16_t> givens = wb.givens;

  ChooseBoxSize(wb, 4, 4);
  EXPECT_EQ(std::count(wb.puzzle.grid.begin(), wb.puzzle.grid.end(), 0), 256);
  EXPECT_FALSE(CanUndoPuzzle(wb));
  EXPECT_FALSE(UndoPuzzle(wb));

  ChooseBoxSize(wb, 3, 3);
  EXPECT_EQ(Line(), std::string(81, '.'));
  ASSERT_TRUE(UndoPuzzle(wb));
  EXPECT_EQ(Line(), edited);
  EXPECT_EQ(wb.givens, givens);
  ExpectSettledAsAfterPaste();
  ASSERT_TRUE(RedoPuzzle(wb));
  EXPECT_EQ(Line(), std::string(81, '.'));
  ASSERT_TRUE(UndoPuzzle(wb));
  ASSERT_TRUE(UndoPuzzle(wb));
  EXPECT_EQ(Line(), kPuzzle);

  // Edits in a smaller grid are undone to its empty start, never to the
  // digits of the 9 x 9 grid that fit it.
  ChooseBoxSize(wb, 2, 2);
  ASSERT_TRUE(EditCell(wb, 15, 1));
  ASSERT_TRUE(UndoPuzzle(wb));
  EXPECT_EQ(Line(), std::string(16, '.'));
  EXPECT_FALSE(UndoPuzzle(wb));
}

TEST(PuzzleHistoryOff, RecordsNothingUntilEnabled) {
  HeadlessPanel panel;
  Workbench wb(panel, 1);
  StartUp(wb);
  ASSERT_TRUE(PastePuzzle(wb, kPuzzle));
  ASSERT_TRUE(EditCell(wb, 2, 4));
  EXPECT_FALSE(UndoPuzzle(wb));
}

TEST(PuzzleHistoryLimit, OldestStatesGo) {
  PuzzleHistory history;
  PuzzleState state{3, 3, std::vector<std::uint16_t>(81), std::vector<std::uint16_t>(81)};
  for (int k = 0; k < static_cast<int>(PuzzleHistory::kMaxStates) + 50; ++k) {
    state.grid[0] = static_cast<std::uint16_t>(k % 10);
    history.Record(state);
  }
  int undone = 0;
  while (history.Undo(state)) ++undone;
  EXPECT_EQ(undone, static_cast<int>(PuzzleHistory::kMaxStates));

  // 441 x 441 states take 778 kB each: the byte limit holds them to 86.
  PuzzleHistory large;
  const PuzzleState big{21, 21, std::vector<std::uint16_t>(441 * 441), std::vector<std::uint16_t>(441 * 441)};
  for (int k = 0; k < 100; ++k) large.Record(big);
  undone = 0;
  while (large.Undo(big)) ++undone;
  EXPECT_LE(undone * 441 * 441 * 4, static_cast<int>(PuzzleHistory::kHistoryBytes));
  EXPECT_GT(undone, 50);
}

TEST(PuzzleChangeNotice, CommandsTellThePanelAtTheirEndAndEventPoints) {
  HeadlessPanel panel;
  Workbench wb(panel, 1);
  StartUp(wb);
  const int before = panel.PuzzleChanges();
  ASSERT_TRUE(PastePuzzle(wb, kPuzzle));
  EXPECT_EQ(panel.PuzzleChanges(), before + 1);
  ChooseBoxSize(wb, 3, 3);
  EXPECT_GT(panel.PuzzleChanges(), before + 1);
  const int beforeSolve = panel.PuzzleChanges();
  const int passesBefore = panel.EventPasses();
  ClickButton(wb, Control::BSATSolver);
  // One at every pass of the deduction, and one at the end.
  EXPECT_GT(panel.EventPasses(), passesBefore);
  EXPECT_EQ(panel.PuzzleChanges() - beforeSolve, panel.EventPasses() - passesBefore + 1);
}

}  // namespace
}  // namespace quillion
