// The uniqueness questions of the SAT reduction on the solver in this
// process, judged by the reference solver: puzzles thinned cell by cell from
// full grids of several shapes and rules, on one kept instance across grids
// and rule sets, and with an instance per question.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "generate/grid_source.h"
#include "search/grid_search.h"
#include "search/uniqueness_oracle.h"
#include "solver_test_support.h"
#include "support/reference_solver.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

using testing::Grid;
using testing::RuleCase;

void SetGrid(testing::Bench& b, const Grid& grid) {
  for (std::size_t i = 0; i < grid.size(); ++i) b.wb.puzzle.grid[i] = static_cast<std::uint16_t>(grid[i]);
  b.wb.puzzle.RebuildCandidates();
}

// Thins a full grid of the rules at random, asking at every step, and
// checks each verdict against the reference solver; with searched, that the
// search gave each (no formula), else the SAT solver.
void AskAlongAThinning(UniquenessOracle& oracle, const RuleCase& rules, unsigned seed, bool searched = false) {
  std::mt19937 rng(seed);
  const std::optional<Grid> full = testing::RandomGrid(rules, rng);
  ASSERT_TRUE(full) << rules.Name();
  const int n = rules.GridSize();
  testing::Bench b(rules.boxRows, rules.boxCols);
  b.SetVariants(rules.x, rules.p, rules.w, rules.nc);
  SetGrid(b, *full);
  oracle.Start(b.wb.puzzle, std::vector<std::uint16_t>(full->begin(), full->end()));
  std::vector<int> cells(static_cast<std::size_t>(n) * n);
  for (int i = 0; i < n * n; ++i) cells[i] = i;
  std::shuffle(cells.begin(), cells.end(), rng);
  Grid puzzle = *full;
  int unique = 0, another = 0;
  for (std::size_t k = 0; k < cells.size() && another < 3; ++k) {
    puzzle[cells[k]] = 0;
    SetGrid(b, puzzle);
    const bool isUnique = testing::Solutions(rules, puzzle, 2).size() == 1;
    const UniquenessOracle::Verdict verdict = oracle.Ask(b.wb.puzzle, {});
    ASSERT_NE(verdict, UniquenessOracle::Verdict::Failed) << oracle.Message();
    EXPECT_EQ(oracle.Clauses() == 0, searched) << rules.Name();
    EXPECT_EQ(verdict, isUnique ? UniquenessOracle::Verdict::Unique : UniquenessOracle::Verdict::Another)
        << rules.Name() << " after " << k + 1 << " cells emptied";
    (isUnique ? unique : another) += 1;
  }
  oracle.End();
  EXPECT_GT(unique, 0);
  EXPECT_GT(another, 0);
}

TEST(UniquenessOracleTest, VerdictsOnOneKeptInstanceAcrossGridsAndRules) {
  UniquenessOracle oracle;
  oracle.SearchUpTo(0);
  const RuleCase rules[] = {
      {3, 3}, {3, 3}, {2, 3, false, true}, {3, 3, true}, {3, 3, false, false, true}, {3, 3, false, false, false, true},
      {3, 3}, {4, 4}};
  unsigned seed = 1;
  for (const RuleCase& r : rules) {
    AskAlongAThinning(oracle, r, seed++);
    EXPECT_TRUE(oracle.KeepsRules());
  }
}

TEST(UniquenessOracleTest, VerdictsWithAnInstancePerQuestion) {
  UniquenessOracle oracle;
  oracle.SearchUpTo(0);
  oracle.KeepRulesUpTo(0);
  unsigned seed = 20;
  for (const RuleCase& r : {RuleCase{3, 3}, RuleCase{3, 3, false, false, false, true}, RuleCase{3, 3, true, true}}) {
    AskAlongAThinning(oracle, r, seed++);
    EXPECT_FALSE(oracle.KeepsRules());
  }
}

// The rules of a 36x36 grid fit in one kept instance in the compact form
// (pairwise they are 3.3 million clauses, past the limit): the SAT solver's
// verdicts on thinned puzzles, judged by a search of the grid.
TEST(UniquenessOracleTest, KeepsTheRulesOfA36x36GridInTheCompactForm) {
  const GridSourceResult full = MakeRandomGrid(6, 6, RuleSet{}, 7);
  ASSERT_EQ(full.outcome, GridSourceOutcome::Made);
  testing::Bench b(6, 6);
  const int cells = 36 * 36;
  ASSERT_TRUE(testing::KeepsRules(RuleCase{6, 6}, Grid(full.grid.begin(), full.grid.end())));
  b.wb.puzzle.grid = full.grid;
  b.wb.puzzle.RebuildCandidates();
  UniquenessOracle oracle;
  oracle.SearchUpTo(0);
  oracle.Start(b.wb.puzzle, full.grid);
  EXPECT_TRUE(oracle.KeepsRules());
  std::mt19937 rng(7);
  std::vector<int> order(cells);
  for (int i = 0; i < cells; ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), rng);
  GridSearch search;
  int unique = 0, another = 0;
  for (int emptied : {1, 250, 450, 500, 520}) {
    std::vector<std::uint16_t> grid = full.grid;
    for (int k = 0; k < emptied; ++k) grid[order[k]] = 0;
    b.wb.puzzle.grid = grid;
    b.wb.puzzle.RebuildCandidates();
    const SearchResult truth = search.Count(b.wb.puzzle, 1'000'000);
    ASSERT_NE(truth.count, SolutionCount::Unknown) << emptied;
    const UniquenessOracle::Verdict verdict = oracle.Ask(b.wb.puzzle, {});
    EXPECT_GT(oracle.Clauses(), 0);
    EXPECT_LT(oracle.Clauses(), kMaxKeptRuleClauses);
    EXPECT_EQ(verdict, truth.count == SolutionCount::One ? UniquenessOracle::Verdict::Unique
                                                         : UniquenessOracle::Verdict::Another)
        << emptied << " cells emptied";
    (truth.count == SolutionCount::One ? unique : another) += 1;
  }
  oracle.End();
  EXPECT_GT(unique, 0);
  EXPECT_GT(another, 0);
}

// Grids up to the search's size get their verdicts from a search of the
// grid, on every rule set; larger ones from the SAT solver.
TEST(UniquenessOracleTest, VerdictsFromTheSearchUpToItsSize) {
  UniquenessOracle oracle;
  const RuleCase rules[] = {{3, 3},
                            {2, 3, false, true},
                            {3, 3, true},
                            {3, 3, false, false, true},
                            {3, 3, false, false, false, true},
                            {3, 3, true, true, true},
                            {2, 2},
                            {4, 4}};
  unsigned seed = 40;
  for (const RuleCase& r : rules) AskAlongAThinning(oracle, r, seed++, true);
  oracle.SearchUpTo(9);
  AskAlongAThinning(oracle, {4, 4}, seed++, false);
}

// A start with several solutions leaves several to every puzzle with fewer
// givens; a puzzle with a given that the last unique one lacks is asked on
// its own.
TEST(UniquenessOracleTest, StartsWithSeveralSolutionsAndGivensAddedBack) {
  UniquenessOracle oracle;
  testing::Bench b(3, 3);
  const Grid several = testing::GridFromText(kThreeSolutions);
  const Grid known = testing::Solutions({}, several, 1).front();
  SetGrid(b, several);
  oracle.Start(b.wb.puzzle, std::vector<std::uint16_t>(known.begin(), known.end()));
  Grid fewer = several;
  for (int cell : {0, 10, 20}) fewer[cell] = 0;
  SetGrid(b, fewer);
  EXPECT_EQ(oracle.Ask(b.wb.puzzle, {}), UniquenessOracle::Verdict::Another);
  oracle.End();

  const Grid unique = testing::GridFromText(kUniquePuzzle);
  const Grid solution = testing::GridFromText(kUniqueSolution);
  SetGrid(b, unique);
  oracle.Start(b.wb.puzzle, std::vector<std::uint16_t>(solution.begin(), solution.end()));
  std::mt19937 rng(5);
  Grid puzzle = unique;
  for (int k = 0; k < 30; ++k) {
    const int cell = static_cast<int>(rng() % 81);
    puzzle[cell] = puzzle[cell] == 0 ? solution[cell] : 0;  // emptied, or given back
    SetGrid(b, puzzle);
    const bool isUnique = testing::Solutions({}, puzzle, 2).size() == 1;
    EXPECT_EQ(oracle.Ask(b.wb.puzzle, {}),
              isUnique ? UniquenessOracle::Verdict::Unique : UniquenessOracle::Verdict::Another)
        << "step " << k;
  }
  oracle.End();
}

// As the reduction asks: the questions start on its first attempt, one given
// removed, and each later attempt gives that given back when it failed. A
// first attempt with several solutions says nothing of the next one.
TEST(UniquenessOracleTest, AFirstAttemptWithSeveralSolutionsLeavesTheNextOpen) {
  const Grid unique = testing::GridFromText(kUniquePuzzle);
  const Grid solution = testing::GridFromText(kUniqueSolution);
  // Two givens: without the first the puzzle has several solutions, without
  // the second only one.
  int several = -1, stillUnique = -1;
  for (int cell = 0; cell < 81; ++cell) {
    if (unique[cell] == 0) continue;
    Grid fewer = unique;
    fewer[cell] = 0;
    int& found = testing::Solutions({}, fewer, 2).size() == 1 ? stillUnique : several;
    if (found < 0) found = cell;
  }
  ASSERT_GE(several, 0);
  ASSERT_GE(stillUnique, 0);

  UniquenessOracle oracle;
  testing::Bench b(3, 3);
  Grid attempt = unique;
  attempt[several] = 0;
  SetGrid(b, attempt);
  oracle.Start(b.wb.puzzle, std::vector<std::uint16_t>(solution.begin(), solution.end()));
  EXPECT_EQ(oracle.Ask(b.wb.puzzle, {}), UniquenessOracle::Verdict::Another);
  attempt[several] = unique[several];
  attempt[stillUnique] = 0;
  SetGrid(b, attempt);
  EXPECT_EQ(oracle.Ask(b.wb.puzzle, {}), UniquenessOracle::Verdict::Unique);
  EXPECT_EQ(oracle.Clauses(), 0);  // the search answered
  oracle.End();
}

TEST(UniquenessOracleTest, AStopEndsTheQuestion) {
  UniquenessOracle oracle;
  testing::Bench b(3, 3);
  std::mt19937 rng(3);
  const Grid full = *testing::RandomGrid({}, rng);
  SetGrid(b, full);
  oracle.Start(b.wb.puzzle, std::vector<std::uint16_t>(full.begin(), full.end()));
  SetGrid(b, Grid(81, 0));
  EXPECT_EQ(oracle.Ask(b.wb.puzzle, [] { return true; }), UniquenessOracle::Verdict::Stopped);
  EXPECT_EQ(oracle.Ask(b.wb.puzzle, {}), UniquenessOracle::Verdict::Another);
}

}  // namespace
}  // namespace quillion
