#include "model/puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "support/solver_fixtures.h"

namespace quillion {
namespace {

Puzzle EmptyPuzzle(int rows, int cols, RuleSet variants = {}) {
  Puzzle p;
  p.Resize(rows, cols);
  p.rules = variants;
  p.RebuildCandidates();
  return p;
}

// Every view agrees with cellCands and the counter with the candidates left.
void ExpectViewsInStep(const Puzzle& p) {
  const int n = p.gridSize;
  int left = 0;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      for (int d = 0; d < n; ++d) {
        const bool cand = BigTest(p.cellCands[r * n + c], d);
        left += cand;
        ASSERT_EQ(BigTest(p.rowCands[r * n + d], c), cand);
        ASSERT_EQ(BigTest(p.colCands[c * n + d], r), cand);
        ASSERT_EQ(BigTest(p.boxCands[p.BoxOf(r, c) * n + d], p.PosInBox(r, c)), cand);
        ASSERT_EQ(BigTest(p.posCands[p.PosInBox(r, c) * n + d], p.BoxOf(r, c)), cand);
      }
    }
  }
  EXPECT_EQ(p.CandidatesLeft(), left);
}

TEST(PuzzleTest, PlacementCountsUnderEachVariant) {
  struct Case {
    const char* name;
    RuleSet rules;
    int r, c, d, candCount;
  };
  const Case cases[] = {
      {"classic", {}, 0, 0, 4, 29},
      {"X corner", {Rule::X}, 0, 0, 4, 35},
      {"X centre takes both diagonals", {Rule::X}, 4, 4, 0, 41},
      {"P", {Rule::P}, 0, 0, 4, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Puzzle p = EmptyPuzzle(3, 3, c.rules);
    p.PlaceDigit(c.r, c.c, c.d);
    EXPECT_EQ(p.candCount, c.candCount);
    EXPECT_EQ(p.placedCount, 1);
    EXPECT_EQ(p.Cell(c.r, c.c), c.d + 1);
    ExpectViewsInStep(p);
  }
}

BigInteger Digits(std::initializer_list<int> digits) {
  BigInteger s;
  for (int digit : digits) BigSet(s, digit - 1);
  return s;
}

TEST(PuzzleTest, NonConsecutiveNeighboursWrapAroundTheDigits) {
  Puzzle one = EmptyPuzzle(3, 3, {Rule::NC});
  one.PlaceDigit(4, 4, 0);  // a 1 in the centre
  EXPECT_EQ(one.cellCands[3 * 9 + 4], Digits({3, 4, 5, 6, 7, 8}));
  for (auto [r, c] : {std::pair{5, 4}, {4, 3}, {4, 5}}) {
    EXPECT_FALSE(BigTest(one.cellCands[r * 9 + c], 1)) << r << c;  // no 2
    EXPECT_FALSE(BigTest(one.cellCands[r * 9 + c], 8)) << r << c;  // no 9
  }
  EXPECT_TRUE(BigTest(one.cellCands[3 * 9 + 3], 1));  // a diagonal neighbour keeps the 2

  Puzzle nine = EmptyPuzzle(3, 3, {Rule::NC});
  nine.PlaceDigit(4, 4, 8);
  EXPECT_EQ(nine.cellCands[3 * 9 + 4], Digits({2, 3, 4, 5, 6, 7}));
  ExpectViewsInStep(nine);
}

TEST(PuzzleTest, WindowsEliminateOnlyInsideAWindow) {
  // Outside any window a placement is a classic one.
  for (auto [r, c] : {std::pair{0, 3}, {4, 2}, {8, 8}, {2, 4}}) {
    Puzzle w = EmptyPuzzle(3, 3, {Rule::W});
    w.PlaceDigit(r, c, 0);
    EXPECT_EQ(w.candCount, 29) << r << "," << c;
  }
  // Inside window 1 (rows 1..3, columns 5..7) the window's other cells lose the digit.
  Puzzle w = EmptyPuzzle(3, 3, {Rule::W});
  w.PlaceDigit(1, 5, 0);
  EXPECT_FALSE(w.IsCandidate(3, 7, 1));
  EXPECT_TRUE(w.IsCandidate(3, 3, 1));
  EXPECT_EQ(w.candCount, 29 + 4);  // cells of the window outside row 1, column 5 and box 2
  ExpectViewsInStep(w);
}

TEST(PuzzleTest, RepeatedEliminationAndRestoreChangeNothing) {
  Puzzle p = EmptyPuzzle(3, 3);
  p.EliminateCandidate(2, 3, 4);
  const Puzzle before = p;
  p.EliminateCandidate(2, 3, 4);
  EXPECT_EQ(p.candCount, before.candCount);
  EXPECT_EQ(p.cellCands, before.cellCands);
  p.RestoreCandidate(0, 0, 0);  // present already
  EXPECT_EQ(p.candCount, before.candCount);
  EXPECT_EQ(p.rowCands, before.rowCands);
  p.RestoreCandidate(2, 3, 4);
  EXPECT_EQ(p.candCount, 0);
  ExpectViewsInStep(p);
}

TEST(PuzzleTest, RebuildOnAFullGridLeavesNoCandidate) {
  Puzzle p;
  p.Resize(2, 3);
  const int n = p.gridSize;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) p.grid[r * n + c] = static_cast<std::uint16_t>((r % 2 * 3 + r / 2 + c) % n + 1);
  }
  p.RebuildCandidates();
  EXPECT_EQ(p.candCount, p.varCount);
  EXPECT_EQ(p.placedCount, p.cellCount);
  for (int d = 0; d < n; ++d) EXPECT_FALSE(p.CanPlace(0, 0, d));
}

TEST(PuzzleTest, CanPlaceLooksAtRowColumnBoxAndPositionGroup) {
  Puzzle p = EmptyPuzzle(3, 3, {Rule::X, Rule::P});
  p.PlaceDigit(0, 0, 4);
  EXPECT_FALSE(p.CanPlace(0, 8, 4));  // row
  EXPECT_FALSE(p.CanPlace(8, 0, 4));  // column
  EXPECT_FALSE(p.CanPlace(2, 2, 4));  // box
  EXPECT_FALSE(p.CanPlace(3, 3, 4));  // position group
  EXPECT_TRUE(p.CanPlace(4, 4, 4));   // the diagonal is not consulted
}

TEST(PuzzleTest, UnplaceGivesBackWhatTheOtherDigitsAllow) {
  Puzzle p = EmptyPuzzle(3, 3);
  p.PlaceDigit(0, 0, 4);
  p.PlaceDigit(1, 4, 4);  // keeps 5 out of row 1 and box 1
  p.grid[0] = 0;
  p.UnplaceDigit(0, 0, 4);
  EXPECT_EQ(p.placedCount, 1);
  EXPECT_TRUE(p.IsCandidate(0, 0, 5));
  EXPECT_TRUE(p.IsCandidate(8, 0, 5));
  EXPECT_FALSE(p.IsCandidate(0, 4, 5));  // still in box 1 of the other 5
  EXPECT_FALSE(p.IsCandidate(1, 0, 5));  // still in row 1 of the other 5
  Puzzle fresh = EmptyPuzzle(3, 3);
  fresh.PlaceDigit(1, 4, 4);
  EXPECT_EQ(p.cellCands, fresh.cellCands);
  EXPECT_EQ(p.candCount, fresh.candCount);
}

// What a digit took from its window (W) and its NC+ neighbours comes back
// where the remaining digits allow it, and stays away where they do not.
TEST(PuzzleTest, UnplaceGivesBackWindowAndNeighbourCandidates) {
  Puzzle w = EmptyPuzzle(3, 3, {Rule::W});
  w.PlaceDigit(1, 1, 4);  // window 0
  w.PlaceDigit(2, 7, 2);  // a 3 elsewhere
  w.PlaceDigit(3, 5, 2);  // another 3 inside window 1, beside nothing of window 0
  w.grid[1 * 9 + 1] = 0;
  w.UnplaceDigit(1, 1, 4);
  EXPECT_TRUE(w.IsCandidate(3, 3, 5));  // window 0, no row, column or box shared with (1, 1)
  EXPECT_TRUE(w.IsCandidate(2, 3, 5));
  ExpectViewsInStep(w);

  Puzzle nc = EmptyPuzzle(3, 3, {Rule::NC});
  nc.PlaceDigit(4, 4, 4);  // a 5 in the centre
  nc.PlaceDigit(3, 3, 2);  // a 3 left of (3, 4)
  nc.grid[4 * 9 + 4] = 0;
  nc.UnplaceDigit(4, 4, 4);
  EXPECT_TRUE(nc.IsCandidate(3, 4, 6));   // only the 5 kept it out
  EXPECT_FALSE(nc.IsCandidate(3, 4, 4));  // the 3 beside it still does
  EXPECT_TRUE(nc.IsCandidate(4, 5, 4));
  EXPECT_TRUE(nc.IsCandidate(4, 5, 6));
  ExpectViewsInStep(nc);
}

// After removing a few digits of a valid partial grid, the candidates are
// those of a fresh rebuild of what is left (a candidate too many weakens the
// deductions; one too few makes them wrong), under every combination of the
// rules.
TEST(PuzzleTest, UnplaceLeavesTheCandidatesOfARebuild) {
  std::mt19937 rng(11);
  for (int side : {2, 3, 4}) {
    for (int mask = 0; mask < 16; ++mask) {
      const RuleSet v = testing::RulesOfMask(static_cast<unsigned>(mask));
      SCOPED_TRACE(::testing::Message() << side << "x" << side << " variants " << mask);
      // A partial grid that keeps the rules: digits placed where they are still candidates.
      Puzzle p = EmptyPuzzle(side, side, v);
      const int n = p.gridSize;
      for (int i = 0; i < 3 * n; ++i) {
        const int r = static_cast<int>(rng() % n), c = static_cast<int>(rng() % n), d = static_cast<int>(rng() % n);
        if (p.IsCandidate(r, c, d + 1)) p.PlaceDigit(r, c, d);
      }
      for (int round = 0; round < 4; ++round) {
        std::vector<int> removed;
        for (int i = 0; i < p.cellCount && removed.size() < 3; ++i) {
          const int cell = static_cast<int>((i * 7 + round * 13) % p.cellCount);
          if (p.grid[cell] != 0 && rng() % 3 == 0) removed.push_back(cell);
        }
        std::sort(removed.begin(), removed.end());
        std::vector<int> digits;
        for (int cell : removed) digits.push_back(std::exchange(p.grid[cell], 0));
        for (std::size_t k = 0; k < removed.size(); ++k) p.UnplaceDigit(removed[k] / n, removed[k] % n, digits[k] - 1);
        Puzzle fresh = p;
        fresh.RebuildCandidates();
        for (int i = 0; i < p.cellCount; ++i) ASSERT_EQ(p.cellCands[i], fresh.cellCands[i]) << "cell " << i;
        ASSERT_EQ(p.placedCount, fresh.placedCount);
        ASSERT_EQ(p.candCount, fresh.candCount);
        ExpectViewsInStep(p);
      }
    }
  }
}

TEST(PuzzleTest, ShrinkingKeepsThePrefixAndNothingAboveTheGridSize) {
  Puzzle p;
  p.Resize(3, 3);
  for (int i = 0; i < p.cellCount; ++i) p.grid[i] = static_cast<std::uint16_t>(i % 9 + 1);
  p.RebuildCandidates();
  p.Resize(2, 2);
  ASSERT_EQ(p.grid.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    const int before = i % 9 + 1;
    EXPECT_EQ(p.grid[i], before <= 4 ? before : 0) << i;
    EXPECT_EQ(BigAnd(p.cellCands[i], BigNot(p.fullMask)), BigClear());
  }
  Puzzle rebuilt = p;
  rebuilt.RebuildCandidates();
  EXPECT_EQ(p.cellCands, rebuilt.cellCands);  // the candidates describe the kept grid
  EXPECT_EQ(p.candCount, rebuilt.candCount);
  EXPECT_EQ(p.placedCount, 8);  // the kept digits 1..4 among the first 16 cells
  p.Resize(3, 3);
  EXPECT_EQ(p.grid[20], 0);  // new cells are empty
}

}  // namespace
}  // namespace quillion

namespace quillion {
namespace {

// Rebuilding in one go must leave exactly the state that placing the digits one
// by one leaves, for every rule variant, also with contradictory digits.
TEST(PuzzleTest, RebuildEqualsPlacingEveryDigitInTurn) {
  std::mt19937 rng(7);
  const std::pair<int, int> sizes[] = {{1, 1}, {1, 3}, {2, 2}, {2, 3}, {3, 3}, {4, 4}, {3, 5}, {9, 9}};
  for (auto [rows, cols] : sizes) {
    for (int mask = 0; mask < 16; ++mask) {
      const RuleSet v = testing::RulesOfMask(static_cast<unsigned>(mask));
      Puzzle bulk;
      bulk.Resize(rows, cols);
      bulk.rules = v;
      const int n = bulk.gridSize;
      for (auto& cell : bulk.grid) cell = static_cast<std::uint16_t>(rng() % 3 == 0 ? rng() % n + 1 : 0);
      Puzzle stepwise = bulk;
      bulk.RebuildCandidates();

      std::fill(stepwise.grid.begin(), stepwise.grid.end(), 0);
      Puzzle empty = stepwise;
      empty.RebuildCandidates();
      stepwise.cellCands = empty.cellCands;
      stepwise.rowCands = empty.rowCands;
      stepwise.colCands = empty.colCands;
      stepwise.boxCands = empty.boxCands;
      stepwise.posCands = empty.posCands;
      stepwise.candCount = 0;
      stepwise.placedCount = 0;
      for (int i = 0; i < bulk.cellCount; ++i) {
        if (bulk.grid[i] != 0) stepwise.PlaceDigit(i / n, i % n, bulk.grid[i] - 1);
      }
      SCOPED_TRACE(::testing::Message() << rows << "x" << cols << " variants " << mask);
      ASSERT_EQ(bulk.grid, stepwise.grid);
      ASSERT_EQ(bulk.candCount, stepwise.candCount);
      ASSERT_EQ(bulk.placedCount, stepwise.placedCount);
      ASSERT_EQ(bulk.cellCands, stepwise.cellCands);
      ASSERT_EQ(bulk.rowCands, stepwise.rowCands);
      ASSERT_EQ(bulk.colCands, stepwise.colCands);
      ASSERT_EQ(bulk.boxCands, stepwise.boxCands);
      ASSERT_EQ(bulk.posCands, stepwise.posCands);
    }
  }
}

}  // namespace
}  // namespace quillion
