// Candidates by hand under the headless panel: a struck candidate stays
// struck through edits of other cells until Rebuild candidates or a new
// puzzle; only a candidate the digits allow comes back; every change is one
// undo step, and undo and redo bring the struck candidates back as they were;
// the colours given to cells are kept the same way.
#include <gtest/gtest.h>

#include <string>

#include "commands/candidate_commands.h"
#include "commands/edit_commands.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "textio/puzzle_commands.h"

namespace quillion {
namespace {

constexpr char kPuzzle[] = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
constexpr int kR1C3 = 2;  // candidates 1, 2, 4
constexpr int kR1C4 = 3;  // candidates 2, 6

struct Bench {
  HeadlessPanel panel;
  Workbench wb{panel, 1};
  Bench() {
    StartUp(wb);
    wb.history.Enable();
    EXPECT_TRUE(PastePuzzle(wb, kPuzzle));
    panel.TakeLines();
  }
  bool Candidate(int cell, int digit) const { return BigTest(wb.puzzle.cellCands[cell], digit - 1); }
};

TEST(CandidatesByHand, StruckCandidateOutlivesEditsUntilRebuild) {
  Bench b;
  ASSERT_TRUE(b.Candidate(kR1C3, 2));
  ASSERT_TRUE(ToggleCandidate(b.wb, kR1C3, 2));
  EXPECT_FALSE(b.Candidate(kR1C3, 2));
  EXPECT_TRUE(b.Candidate(kR1C3, 1));

  // An edit elsewhere rebuilds the candidates from the grid: the struck one stays struck,
  // the edit's own consequences follow (6 placed in r1c4 leaves r1c3 alone, r1c4 filled).
  ASSERT_TRUE(EditCell(b.wb, kR1C4, 6));
  EXPECT_FALSE(b.Candidate(kR1C3, 2));
  EXPECT_TRUE(b.Candidate(kR1C3, 4));
  ASSERT_TRUE(EditCell(b.wb, kR1C4, 0));
  EXPECT_FALSE(b.Candidate(kR1C3, 2));
  EXPECT_TRUE(b.Candidate(kR1C4, 6));  // the digit's own strikes went with it

  EXPECT_TRUE(RebuildCandidatesByHand(b.wb));
  EXPECT_TRUE(b.Candidate(kR1C3, 2));
  EXPECT_FALSE(RebuildCandidatesByHand(b.wb));  // nothing left to give back

  // A new puzzle forgets what was struck.
  ASSERT_TRUE(ToggleCandidate(b.wb, kR1C3, 2));
  ASSERT_TRUE(PastePuzzle(b.wb, kPuzzle));
  EXPECT_TRUE(b.Candidate(kR1C3, 2));
  ASSERT_TRUE(EditCell(b.wb, kR1C4, 6));
  EXPECT_TRUE(b.Candidate(kR1C3, 2));
}

TEST(CandidatesByHand, OnlyWhatTheDigitsAllowComesBack) {
  Bench b;
  const struct {
    int cell, digit;
    bool toggles;
  } cases[] = {
      {kR1C3, 5, false},  // 5 stands in row 1
      {kR1C3, 9, false},  // 9 stands in box 1
      {0, 1, false},      // r1c1 holds a given
      {kR1C3, 0, false},  // no digit
      {kR1C3, 10, false}, {kR1C3, 4, true},
  };
  for (const auto& c : cases) {
    const std::vector<BigInteger> before = b.wb.puzzle.cellCands;
    EXPECT_EQ(ToggleCandidate(b.wb, c.cell, c.digit), c.toggles) << c.cell << " " << c.digit;
    if (!c.toggles) {
      EXPECT_EQ(b.wb.puzzle.cellCands, before);
    }
  }
  EXPECT_FALSE(b.Candidate(kR1C3, 4));
  ASSERT_TRUE(ToggleCandidate(b.wb, kR1C3, 4));  // given back
  EXPECT_TRUE(b.Candidate(kR1C3, 4));
  Puzzle rebuilt = b.wb.puzzle;
  rebuilt.RebuildCandidates();
  EXPECT_EQ(b.wb.puzzle.cellCands, rebuilt.cellCands);
  EXPECT_EQ(b.wb.puzzle.candCount, rebuilt.candCount);  // the views and counts in step
}

TEST(CandidatesByHand, EachChangeIsOneUndoStep) {
  Bench b;
  const std::vector<BigInteger> pasted = b.wb.puzzle.cellCands;
  ASSERT_TRUE(ToggleCandidate(b.wb, kR1C3, 2));
  const std::vector<BigInteger> struck = b.wb.puzzle.cellCands;
  ASSERT_TRUE(EditCell(b.wb, kR1C4, 6));
  ASSERT_TRUE(RebuildCandidatesByHand(b.wb));

  ASSERT_TRUE(UndoPuzzle(b.wb));  // the rebuild
  EXPECT_FALSE(b.Candidate(kR1C3, 2));
  ASSERT_TRUE(UndoPuzzle(b.wb));  // the edit
  EXPECT_EQ(b.wb.puzzle.cellCands, struck);
  ASSERT_TRUE(UndoPuzzle(b.wb));  // the strike
  EXPECT_EQ(b.wb.puzzle.cellCands, pasted);
  ASSERT_TRUE(RedoPuzzle(b.wb));
  EXPECT_EQ(b.wb.puzzle.cellCands, struck);
}

TEST(CandidatesByHand, ColoursAreGivenTakenAndUndone) {
  Bench b;
  EXPECT_TRUE(ColourCell(b.wb, kR1C3, 2));
  EXPECT_TRUE(ColourCell(b.wb, 0, 1));  // a given's cell takes a colour too
  EXPECT_FALSE(ColourCell(b.wb, kR1C4, Workbench::kCellColours + 1));
  EXPECT_FALSE(ColourCell(b.wb, kR1C4, 0));  // it has none
  ASSERT_EQ(b.wb.cellColours.size(), 81u);
  EXPECT_EQ(b.wb.cellColours[kR1C3], 2);
  EXPECT_TRUE(ColourCell(b.wb, kR1C3, 2));  // the same again takes it away
  EXPECT_EQ(b.wb.cellColours[kR1C3], 0);
  ASSERT_TRUE(UndoPuzzle(b.wb));
  EXPECT_EQ(b.wb.cellColours[kR1C3], 2);
  // An edit keeps them; Clear colours takes all, undoably.
  ASSERT_TRUE(EditCell(b.wb, kR1C4, 6));
  EXPECT_EQ(b.wb.cellColours[kR1C3], 2);
  ASSERT_TRUE(ClearColours(b.wb));
  EXPECT_FALSE(ClearColours(b.wb));
  EXPECT_TRUE(b.wb.cellColours.empty());
  ASSERT_TRUE(UndoPuzzle(b.wb));
  ASSERT_EQ(b.wb.cellColours.size(), 81u);
  EXPECT_EQ(b.wb.cellColours[0], 1);
  // A new puzzle has none.
  ASSERT_TRUE(PastePuzzle(b.wb, kPuzzle));
  EXPECT_TRUE(b.wb.cellColours.empty());
}

// The player's entries: placed without becoming givens, never into a
// given's cell, undone as edits are.
TEST(PlayerEntries, LeaveTheGivensAsTheyAre) {
  Bench b;
  const std::vector<std::uint16_t> givens = b.wb.givens;
  ASSERT_TRUE(EnterDigit(b.wb, kR1C3, 4));
  EXPECT_EQ(b.wb.puzzle.grid[kR1C3], 4);
  EXPECT_FALSE(b.wb.IsGiven(kR1C3));
  EXPECT_EQ(b.wb.givens, givens);
  EXPECT_FALSE(EnterDigit(b.wb, 0, 1));  // r1c1 holds the given 5
  EXPECT_FALSE(EnterDigit(b.wb, 0, 0));
  EXPECT_EQ(b.wb.puzzle.grid[0], 5);
  ASSERT_TRUE(EnterDigit(b.wb, kR1C3, 0));
  EXPECT_EQ(b.wb.puzzle.grid[kR1C3], 0);
  ASSERT_TRUE(UndoPuzzle(b.wb));
  EXPECT_EQ(b.wb.puzzle.grid[kR1C3], 4);
  EXPECT_EQ(b.wb.givens, givens);
}

}  // namespace
}  // namespace quillion
