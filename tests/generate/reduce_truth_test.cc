// Both reductions judged by independent truth, over box sizes, every
// symmetry code and the rule variants: the puzzle that "Use basic methods"
// returns is solved to the grid it came from by the techniques from scratch;
// the puzzle that "Use SAT method " returns has that grid as its only
// solution (by the reference solver) and loses uniqueness with any orbit
// removed; both patterns have the symmetry asked for.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "deduce/driver.h"
#include "generate/reduce_basic.h"
#include "generate/reduce_sat.h"
#include "reduce_test_support.h"
#include "search/uniqueness_oracle.h"
#include "support/paths.h"

namespace quillion {
namespace {

using testing::Grid;
using testing::RuleCase;

struct TruthCase {
  RuleCase rules;
  int code;
  unsigned seed;
};

std::string CaseName(const ::testing::TestParamInfo<TruthCase>& info) {
  const RuleCase& r = info.param.rules;
  std::string name = std::to_string(r.boxRows) + "x" + std::to_string(r.boxCols);
  if (r.x) name += "X";
  if (r.p) name += "P";
  if (r.w) name += "W";
  if (r.nc) name += "NC";
  return name + "_code" + std::to_string(info.param.code);
}

const TruthCase kCases[] = {
    {{2, 2}, 0, 1},
    {{2, 3}, 1, 2},
    {{3, 3}, 2, 3},
    {{4, 4}, 3, 4},
    {{3, 3}, 4, 5},
    {{2, 3}, 5, 6},
    {{3, 3}, 6, 7},
    {{2, 2}, 7, 8},
    {{3, 3}, 8, 9},
    {{3, 3, true}, 0, 10},
    {{3, 3, false, true}, 4, 11},
    {{3, 3, false, false, true}, 0, 12},
    {{3, 3, false, false, true}, 8, 13},
    {{3, 3, false, false, false, true}, 0, 14},
    {{3, 3, false, false, false, true}, 5, 15},
};

class ReduceTruth : public ::testing::TestWithParam<TruthCase> {
 protected:
  testing::TempDir dir_;
  testing::InDirectory cwd_{dir_.Path()};
};

// Whether the techniques of the window's defaults solve the puzzle from a
// fresh rebuild, and to which grid.
Grid SolvedByTechniques(const RuleCase& rules, const Grid& puzzle) {
  ReduceBench b(rules);
  b.SetGrid(puzzle);
  RunDeduction(b.wb());
  return b.Grid();
}

// The case's full grid reduced by the command under its symmetry code; the
// run must end with the puzzle called minimal.
Grid Reduced(const TruthCase& c, const Grid& full, ReduceResult (*command)(Workbench&)) {
  ReduceBench b(c.rules);
  ChooseSymmetry(b.wb(), c.code);
  b.SetGrid(full);
  const ReduceResult result = command(b.wb());
  EXPECT_EQ(result.outcome, ReduceOutcome::Finished);
  EXPECT_TRUE(result.minimal);
  return b.Grid();
}

TEST_P(ReduceTruth, BasicMethodsResultIsSolvedFromScratch) {
  const TruthCase& c = GetParam();
  const int n = c.rules.GridSize();
  const Grid full = FullGrid(c.rules, c.seed);
  const Grid puzzle = Reduced(c, full, BReduceBasicClick);
  EXPECT_LT(Givens(puzzle), n * n) << "something was removed";
  EXPECT_TRUE(PatternHasSymmetry(puzzle, n, c.code));
  for (int i = 0; i < n * n; ++i) {
    if (puzzle[i] != 0) {
      EXPECT_EQ(puzzle[i], full[i]);
    }
  }
  EXPECT_EQ(SolvedByTechniques(c.rules, puzzle), full);

  // The candidates that a removal gives back are exactly those of a rebuild,
  // so the puzzle is minimal from scratch too.
  for (int i = 0; i < n * n; ++i) {
    if (puzzle[i] == 0) continue;
    const Grid fewer = WithoutOrbit(puzzle, n, c.code, i / n, i % n);
    EXPECT_NE(Givens(SolvedByTechniques(c.rules, fewer)), n * n) << "removable: cell " << i;
  }
}

// A puzzle with empty cells is another start: the digits removed from it
// must give back what they took from the cells that were empty before (their
// NC+ neighbours and window cells), or the techniques work on eliminations
// that no given supports any more.
TEST(ReduceBasicTest, ReducingAReducedPuzzleStaysSolvableFromScratch) {
  testing::TempDir dir;
  testing::InDirectory cwd(dir.Path());
  const TruthCase cases[] = {{{3, 3, false, false, false, true}, 0, 3},
                             {{3, 3, false, false, true}, 0, 25},
                             {{4, 4, false, false, true}, 0, 3}};
  for (const TruthCase& c : cases) {
    SCOPED_TRACE(c.rules.Name());
    const Grid full = FullGrid(c.rules, c.seed);
    ReduceBench b(c.rules);
    b.SetGrid(full);
    BReduceBasicClick(b.wb());
    BReduceBasicClick(b.wb());
    EXPECT_EQ(SolvedByTechniques(c.rules, b.Grid()), full);
  }
}

// The solution of the index-th puzzle of tests/data/variant-puzzles-9x9.txt
// made for the rules named ("x", "p", "w" or "nc").
Grid VariantSolution(const std::string& rules, int index) {
  std::ifstream in(testing::TestDataPath("variant-puzzles-9x9.txt"));
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string name, puzzle, count, solution;
    std::getline(fields, name, '\t');
    std::getline(fields, puzzle, '\t');
    std::getline(fields, count, '\t');
    std::getline(fields, solution, '\t');
    if (name == rules && index-- == 0) return testing::GridFromText(solution);
  }
  throw std::runtime_error("no solution " + rules + " in variant-puzzles-9x9.txt");
}

// Under X, W and NC+ (and with them P) the puzzle that a run calls minimal
// is solved by the techniques from a fresh load, and a second run with the
// same settings removes nothing: the removals were judged on the candidates
// that a rebuild gives, no more and no fewer.
TEST(ReduceBasicTest, SecondRunRemovesNothingUnderTheVariants) {
  testing::TempDir dir;
  testing::InDirectory cwd(dir.Path());
  struct Case {
    RuleCase rules;
    int code;
    Grid full;
  };
  const RuleCase x{3, 3, true}, w{3, 3, false, false, true}, nc{3, 3, false, false, false, true};
  const Case cases[] = {
      {x, 0, VariantSolution("x", 0)},
      {x, 0, VariantSolution("x", 1)},
      {w, 0, VariantSolution("w", 0)},
      {w, 8, VariantSolution("w", 1)},
      {nc, 0, VariantSolution("nc", 0)},
      {nc, 4, VariantSolution("nc", 1)},
      {{3, 3, true, true}, 0, FullGrid({3, 3, true, true}, 21)},
      {{3, 3, false, true, false, true}, 0, FullGrid({3, 3, false, true, false, true}, 22)},
      {{2, 2, true}, 0, FullGrid({2, 2, true}, 23)},
      {{2, 2, false, false, true}, 0, FullGrid({2, 2, false, false, true}, 24)},
      {{2, 2, true, true, true}, 0, FullGrid({2, 2, true, true, true}, 25)},
      {{2, 3, true}, 1, FullGrid({2, 3, true}, 26)},
      {{2, 3, false, false, false, true}, 0, FullGrid({2, 3, false, false, false, true}, 27)},
      {{3, 2, false, false, false, true}, 0, FullGrid({3, 2, false, false, false, true}, 28)},
      {{2, 4, true, false, false, true}, 0, FullGrid({2, 4, true, false, false, true}, 29)},
      {{2, 4, false, true, false, true}, 0, FullGrid({2, 4, false, true, false, true}, 30)},
      {{2, 4, true, true, false, true}, 4, FullGrid({2, 4, true, true, false, true}, 31)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rules.Name() + " code " + std::to_string(c.code));
    ReduceBench b(c.rules);
    ChooseSymmetry(b.wb(), c.code);
    b.SetGrid(c.full);
    const ReduceResult first = BReduceBasicClick(b.wb());
    ASSERT_TRUE(first.minimal);
    const Grid puzzle = b.Grid();
    EXPECT_LT(Givens(puzzle), Givens(c.full));
    EXPECT_EQ(SolvedByTechniques(c.rules, puzzle), c.full);

    const ReduceResult second = BReduceBasicClick(b.wb());
    EXPECT_TRUE(second.minimal);
    EXPECT_EQ(Givens(b.Grid()), Givens(puzzle)) << "the second run removed more";
  }
}

TEST_P(ReduceTruth, SatResultIsUniqueAndMinimal) {
  const TruthCase& c = GetParam();
  const int n = c.rules.GridSize();
  const Grid full = FullGrid(c.rules, c.seed);
  const Grid puzzle = Reduced(c, full, BReduceSATClick);
  EXPECT_TRUE(PatternHasSymmetry(puzzle, n, c.code));
  EXPECT_EQ(testing::Solutions(c.rules, puzzle, 2), std::vector<Grid>{full});
  for (int i = 0; i < n * n; ++i) {
    if (puzzle[i] == 0) continue;
    const Grid fewer = WithoutOrbit(puzzle, n, c.code, i / n, i % n);
    EXPECT_EQ(testing::Solutions(c.rules, fewer, 2).size(), 2u) << "removable: cell " << i;
  }
}

// Batch work reduces on the solver in this process: by a search of the grid
// up to 16x16, else cell by cell, logic first, with the cases left open on
// CaDiCaL (reduce_logic.h; here forced by a search of no size), with the
// rules kept or not. The verdicts are the same, so the puzzle is the same as
// with the bundled solver, also for the next grid on the same instance.
TEST_P(ReduceTruth, SatResultIsTheSameOnTheSolverInThisProcess) {
  const TruthCase& c = GetParam();
  const Grid grids[] = {FullGrid(c.rules, c.seed), FullGrid(c.rules, c.seed + 100)};
  const Grid external[] = {Reduced(c, grids[0], BReduceSATClick), Reduced(c, grids[1], BReduceSATClick)};
  struct Asking {
    const char* name;
    std::int64_t keep;
    int searchUpTo;
  };
  for (const Asking& asking : {Asking{"searched", kMaxKeptRuleClauses, kMaxSearchedGridSize},
                               Asking{"cell by cell, one kept instance", kMaxKeptRuleClauses, 0},
                               Asking{"cell by cell, an instance per question", 0, 0}}) {
    SCOPED_TRACE(asking.name);
    ReduceBench b(c.rules);
    b.wb().embeddedSolver = true;
    b.wb().reductionOracle.KeepRulesUpTo(asking.keep);
    b.wb().reductionOracle.SearchUpTo(asking.searchUpTo);
    ChooseSymmetry(b.wb(), c.code);
    for (int k = 0; k < 2; ++k) {
      b.wb().Rng().seed(1);  // the visiting order of a fresh workbench, as Reduced has it
      b.SetGrid(grids[k]);
      const ReduceResult result = BReduceSATClick(b.wb());
      EXPECT_EQ(result.outcome, ReduceOutcome::Finished);
      EXPECT_TRUE(result.minimal);
      EXPECT_EQ(b.Grid(), external[k]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReduceTruth, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace quillion
