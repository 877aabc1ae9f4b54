// The grid source of batch work: every grid it gives keeps the rules in force
// by the reference rule check, the rule sets without any grid are the ones
// the reference solver finds none for, and a seed gives the same grid again.
#include "generate/grid_source.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "generate/sat_grid.h"
#include "grid_test_support.h"

namespace quillion {
namespace {

using testing::RuleCase;

RuleSet VariantsOf(const RuleCase& rules) { return testing::CoreRules(rules); }

GridSourceResult Make(const RuleCase& rules, std::uint64_t seed) {
  return MakeRandomGrid(rules.boxRows, rules.boxCols, VariantsOf(rules), seed);
}

// A few seeds of the rule set: valid grids, or no grid where the reference
// solver finds none for the empty grid. Classic grids exist at every shape,
// and so do those of the larger cases (kLargest and above), whose grids are
// checked, not the reference's answer, which would take long.
constexpr int kLargest = 16;
void ExpectGridsOrProvedNone(const RuleCase& rules, int seeds) {
  SCOPED_TRACE(rules.Name());
  const int n = rules.GridSize();
  const bool classic = !rules.x && !rules.p && !rules.w && !rules.nc;
  const bool exists =
      classic || n >= kLargest || testing::Solve(rules, testing::Grid(static_cast<std::size_t>(n) * n, 0)).has_value();
  for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(seeds); ++seed) {
    const GridSourceResult made = Make(rules, seed);
    if (!exists) {
      EXPECT_EQ(made.outcome, GridSourceOutcome::NoGrid) << made.reason;
      EXPECT_TRUE(made.reason.starts_with("no grid exists for ")) << made.reason;
      return;  // a proof does not depend on the seed
    }
    ASSERT_EQ(made.outcome, GridSourceOutcome::Made) << "seed " << seed << ": " << made.reason;
    ASSERT_EQ(made.grid.size(), static_cast<std::size_t>(n) * n);
    EXPECT_TRUE(testing::KeepsRules(rules, testing::Grid(made.grid.begin(), made.grid.end()))) << "seed " << seed;
  }
}

TEST(GridSourceTest, ClassicGridsKeepTheRulesAtEveryShape) {
  std::vector<std::pair<int, int>> shapes = kBoxShapes;
  shapes.insert(shapes.end(), {{1, 9}, {6, 6}, {7, 3}, {4, 8}, {10, 10}});
  for (const auto& [r, c] : shapes) ExpectGridsOrProvedNone({r, c}, r * c <= 25 ? 20 : 2);
}

// Every combination of SudokuX, SudokuP, SudokuW and NC+ that the shape
// allows (X and W need square boxes).
TEST(GridSourceTest, VariantGridsKeepTheRulesOrNoneExists) {
  const std::vector<std::pair<int, int>> shapes = {{1, 1}, {1, 3}, {2, 2}, {2, 3}, {3, 2}, {3, 3}};
  for (const auto& [r, c] : shapes) {
    for (int v = 1; v < 16; ++v) {
      const RuleCase rules{r, c, (v & 1) != 0, (v & 2) != 0, (v & 4) != 0, (v & 8) != 0};
      if ((rules.x || rules.w) && r != c) continue;
      // W with NC+ has no 9x9 grid; each proof takes the solver a second or two.
      if (r == 3 && rules.w && rules.nc && (rules.x || rules.p)) continue;
      ExpectGridsOrProvedNone(rules, 4);
    }
  }
}

TEST(GridSourceTest, VariantGridsOfLargerShapes) {
  const RuleCase cases[] = {
      {4, 4, true},
      {4, 4, false, true},
      {4, 4, false, false, true},
      {4, 4, false, false, false, true},
      {2, 5, false, false, false, true},
  };
  for (const RuleCase& rules : cases) ExpectGridsOrProvedNone(rules, 2);
}

// The grid is a function of the seed and the shape alone: the same seed
// gives it again, other seeds give other grids.
TEST(GridSourceTest, SameSeedSameGrid) {
  const RuleCase cases[] = {{3, 3}, {2, 4}, {10, 10}, {3, 3, true, false, false, true}, {4, 4, false, true}};
  for (const RuleCase& rules : cases) {
    SCOPED_TRACE(rules.Name());
    const GridSourceResult first = Make(rules, 42);
    ASSERT_EQ(first.outcome, GridSourceOutcome::Made);
    EXPECT_EQ(Make(rules, 42).grid, first.grid);
    std::set<std::vector<std::uint16_t>> others;
    for (std::uint64_t seed = 43; seed < 48; ++seed) others.insert(Make(rules, seed).grid);
    others.insert(first.grid);
    EXPECT_EQ(others.size(), 6u);
  }
}

// The construction of classic grids reaches every grid: all 288 grids of
// 2x2 boxes come out, and none far more often than the others.
TEST(GridSourceTest, ClassicSourceReachesEveryGridOfTwoByTwoBoxes) {
  std::map<std::vector<std::uint16_t>, int> seen;
  const int draws = 288 * 50;
  for (std::uint64_t seed = 1; seed <= draws; ++seed) ++seen[Make({2, 2}, seed).grid];
  EXPECT_EQ(seen.size(), 288u);
  for (const auto& [grid, count] : seen) {
    EXPECT_GT(count, 15);
    EXPECT_LT(count, 100);
  }
}

// The solver's effort limit ends a formula that it cannot settle soon (12x12
// under SudokuP and NC+ runs for minutes without one) as GaveUp.
TEST(GridSourceTest, TheSolversEffortLimitEndsAHardFormula) {
  GridRandom random(1);
  std::vector<std::uint16_t> grid;
  EXPECT_EQ(SatGrid(3, 4, VariantsOf({3, 4, false, true, false, true}), random, {}, grid, 500), SatGridOutcome::GaveUp);
  EXPECT_TRUE(grid.empty());
}

// A stop ends the search (and the solver after it) without a grid.
TEST(GridSourceTest, AStopEndsTheSearch) {
  int asked = 0;
  const GridSourceResult made =
      MakeRandomGrid(3, 4, VariantsOf({3, 4, false, true, false, true}), 1, [&asked] { return ++asked > 3; });
  EXPECT_EQ(made.outcome, GridSourceOutcome::Stopped);
  EXPECT_TRUE(made.grid.empty());
}

}  // namespace
}  // namespace quillion
