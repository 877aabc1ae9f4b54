// The error tallies, the shuffle and the elapsed-time text.
#include "model/tallies.h"

#include <gtest/gtest.h>

#include <clocale>
#include <random>
#include <set>

#include "generate/shuffle.h"
#include "shell/elapsed_time.h"
#include "shell/headless_panel.h"
#include "support/reference_solver.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

using testing::RuleCase;

Puzzle PuzzleOf(const RuleCase& rules, const testing::Grid& grid) {
  Puzzle p;
  p.Resize(rules.boxRows, rules.boxCols);
  p.rules = testing::CoreRules(rules);
  for (int i = 0; i < p.cellCount; ++i) p.grid[i] = static_cast<std::uint16_t>(grid[i]);
  return p;
}

// GridErrors is 0 exactly when the reference check accepts the grid, over
// valid grids of every variant and the same grids spoiled in typical ways.
TEST(TalliesTest, GridErrorsAgreeWithAnIndependentRuleCheck) {
  const RuleCase shapes[] = {
      {1, 1},
      {1, 2},
      {2, 1},
      {2, 2},
      {2, 3},
      {3, 2},
      {3, 3},
      {2, 4},
      {3, 4},
      {4, 4},
      {3, 3, true},
      {3, 3, false, true},
      {3, 3, false, false, true},
      {3, 3, false, false, false, true},
      {2, 3, false, true},
      {4, 4, true, true, false, false},
      {3, 3, true, false, true, false},
      // Anti-knight, anti-king, nonconsecutive.
      {3, 3, false, false, false, false, true},
      {2, 3, false, false, false, false, true},
      {3, 3, false, false, false, false, false, true},
      {3, 3, false, false, false, false, false, false, true},
      {4, 4, false, false, false, false, true},
      {3, 3, true, false, false, false, false, true},
  };
  std::mt19937 rng(7);
  for (const RuleCase& rules : shapes) {
    SCOPED_TRACE(rules.Name());
    const auto grid = testing::RandomGrid(rules, rng);
    if (!grid) continue;  // some variants allow no grid of this size
    Puzzle p = PuzzleOf(rules, *grid);
    EXPECT_EQ(GridErrors(p), 0);

    const int n = rules.GridSize();
    std::vector<testing::Grid> spoiled;
    testing::Grid emptied = *grid;
    emptied[n + 1 < n * n ? n + 1 : 0] = 0;
    spoiled.push_back(emptied);
    if (n >= 2) {
      testing::Grid swapped = *grid;  // two cells of row 0 exchanged across boxes or within
      std::swap(swapped[0], swapped[n - 1]);
      spoiled.push_back(swapped);
      testing::Grid repeated = *grid;
      repeated[0] = repeated[1];
      spoiled.push_back(repeated);
    }
    // A grid of the classic rules alone: it keeps those beyond by chance only.
    spoiled.push_back(*testing::RandomGrid(RuleCase{rules.boxRows, rules.boxCols}, rng));
    for (const auto& bad : spoiled) {
      Puzzle q = PuzzleOf(rules, bad);
      EXPECT_EQ(GridErrors(q) == 0, testing::KeepsRules(rules, bad));
    }
  }
}

TEST(TalliesTest, UnitCounts) {
  // 2x2: row 0 = 1 1 3 4 (digit 1 twice, 2 missing) scores 2; an empty cell scores 1.
  Puzzle p = PuzzleOf({2, 2}, {1, 1, 3, 4, /**/ 3, 4, 1, 2, /**/ 2, 0, 4, 1, /**/ 4, 3, 2, 1});
  UnitTally tally(p);
  EXPECT_EQ(tally.Row(0), 2);
  EXPECT_EQ(tally.Row(1), 0);
  EXPECT_EQ(tally.Row(2), 1);
  EXPECT_EQ(tally.Col(1), 1);  // 1 4 0 3: only digit 2 is missing
}

TEST(TalliesTest, NeighbourPairsCountCyclicallyAndTwiceForTwoDigits) {
  // 3x3: 1 next to 9 is one error, 4 next to 5 is one; N = 2: 1 next to 2 counts twice.
  Puzzle p = PuzzleOf({3, 3}, testing::Grid(81, 0));
  p.grid[0] = 1;
  p.grid[1] = 9;
  p.grid[9] = 5;
  p.grid[18] = 4;
  p.rules = {Rule::NC};
  EXPECT_EQ(CellRuleErrors(p, p.rules), 2);
  Puzzle two = PuzzleOf({1, 2}, {1, 2, 2, 1});
  EXPECT_EQ(CellRuleErrors(two, {Rule::NC}), 8);
}

TEST(TalliesTest, SwapErrorsChangeAsGridErrorsDo) {
  std::mt19937 rng(3);
  for (const RuleCase& rules : {RuleCase{3, 3}, RuleCase{2, 3}, RuleCase{3, 2}, RuleCase{4, 4}}) {
    SCOPED_TRACE(rules.Name());
    const int n = rules.GridSize();
    Puzzle p = PuzzleOf(rules, *testing::RandomGrid(rules, rng));
    for (int trial = 0; trial < 200; ++trial) {
      const int r = static_cast<int>(rng() % n), c1 = static_cast<int>(rng() % n), c2 = static_cast<int>(rng() % n);
      const int gridBefore = GridErrors(p), swapBefore = SwapErrors(p, r, c1, c2);
      std::swap(p.grid[r * n + c1], p.grid[r * n + c2]);
      EXPECT_EQ(GridErrors(p) - gridBefore, SwapErrors(p, r, c1, c2) - swapBefore);
    }
  }
}

TEST(ShuffleIntsTest, UniformPermutationsAndSmallArraysUnchanged) {
  HeadlessPanel panel;
  Workbench wb(panel, 11);
  std::vector<int> one{5};
  ShuffleInts(wb, one, 0);
  EXPECT_EQ(one, std::vector<int>{5});

  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> v = Identity(3);
    ShuffleInts(wb, v, 2);
    ++seen[v];
  }
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [perm, count] : seen) EXPECT_NEAR(count, 1000, 150);
}

TEST(ElapsedTextTest, GeneralFormWithTheLocaleSeparator) {
  EXPECT_EQ(ElapsedText(0), "0");
  EXPECT_EQ(ElapsedText(47), "0.047");
  EXPECT_EQ(ElapsedText(2500), "2.5");
  EXPECT_EQ(ElapsedText(1234567), "1234.567");
  // A locale with a decimal comma, when the machine has one.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
    EXPECT_EQ(ElapsedText(2500), "2,5");
    std::setlocale(LC_NUMERIC, "C");
  }
}

}  // namespace
}  // namespace quillion
