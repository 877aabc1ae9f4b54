// The search that settles a formula before any SAT solving: its count of
// solutions (none, one, several) and its one solution agree with the
// reference solver over shapes from 1x1 to 5x5 and every variant, on the
// counted 9x9 puzzles, and on candidates pruned by the techniques; it gives
// up within its budget, and the solver in this process answers from it.
#include "solver/grid_search.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <stdexcept>

#include "deduce/driver.h"
#include "solver/embedded_solver.h"
#include "solver_test_support.h"
#include "support/reference_solver.h"

namespace quillion {
namespace {

using testing::Bench;
using testing::Grid;
using testing::RuleSet;

void SetPuzzle(Bench& b, const Grid& grid) {
  for (std::size_t i = 0; i < grid.size(); ++i) b.wb.puzzle.grid[i] = static_cast<std::uint16_t>(grid[i]);
  b.wb.SyncVariants();
  b.wb.puzzle.RebuildCandidates();
}

std::string Digits(const std::vector<std::uint16_t>& grid) {
  std::string text;
  for (int v : grid) text += static_cast<char>('0' + v);
  return text;
}

// A number of solutions as the search names it.
SolutionCount CountOf(std::size_t solutions) {
  return solutions == 0 ? SolutionCount::None : solutions == 1 ? SolutionCount::One : SolutionCount::Several;
}

// The count the reference solver gives.
SolutionCount ReferenceCount(const RuleSet& rules, const Grid& puzzle, Grid& only) {
  const std::vector<Grid> solutions = testing::Solutions(rules, puzzle, 2);
  if (solutions.size() == 1) only = solutions[0];
  return CountOf(solutions.size());
}

void ExpectAgrees(const SearchResult& result, SolutionCount expected, const Grid& only) {
  EXPECT_EQ(static_cast<int>(result.count), static_cast<int>(expected));
  if (expected == SolutionCount::One) {
    EXPECT_EQ(Grid(result.solution.begin(), result.solution.end()), only);
  }
}

class GridSearchShapes : public ::testing::TestWithParam<Shape> {};

// Puzzles cut from a random grid with more and fewer givens, one with a
// given changed, and the empty grid.
TEST_P(GridSearchShapes, CountsAsTheReferenceSolver) {
  const Shape& s = GetParam();
  const RuleSet rules{s.rows, s.cols, s.x, s.p, s.w, s.nc};
  const int n = rules.GridSize();
  std::mt19937 rng(static_cast<unsigned>(7 * n + s.x + 2 * s.p + 4 * s.w + 8 * s.nc));
  std::vector<Grid> puzzles{Grid(static_cast<std::size_t>(n) * n, 0)};
  if (const std::optional<Grid> full = testing::RandomGrid(rules, rng)) {
    for (int keep : {1, 2, 3, 4}) {  // in fifths
      for (int repeat = 0; repeat < 3; ++repeat) {
        Grid puzzle = *full;
        for (int& v : puzzle) {
          if (static_cast<int>(rng() % 5) >= keep) v = 0;
        }
        puzzles.push_back(puzzle);
        for (int& v : puzzle) {
          if (v != 0) {
            v = v % n + 1;  // no solution, mostly
            break;
          }
        }
        puzzles.push_back(puzzle);
      }
    }
  }
  // A search may give up (the SAT solver then decides), never count wrong.
  GridSearch search;
  std::size_t settled = 0;
  for (const Grid& puzzle : puzzles) {
    Bench b(s.rows, s.cols);
    b.SetVariants(s.x, s.p, s.w, s.nc);
    SetPuzzle(b, puzzle);
    Grid only;
    const SolutionCount expected = ReferenceCount(rules, puzzle, only);
    const SearchResult result = search.Count(b.wb.puzzle, 5000);
    if (result.count == SolutionCount::Unknown) continue;
    ++settled;
    ExpectAgrees(result, expected, only);
  }
  EXPECT_GE(2 * settled, puzzles.size());
}

INSTANTIATE_TEST_SUITE_P(Shapes, GridSearchShapes,
                         ::testing::Values(Shape{1, 1}, Shape{1, 2}, Shape{2, 1}, Shape{2, 2}, Shape{2, 3}, Shape{3, 2},
                                           Shape{3, 3}, Shape{4, 4}, Shape{5, 5}, Shape{1, 4}, Shape{3, 3, true},
                                           Shape{2, 2, true}, Shape{2, 3, false, true}, Shape{3, 3, false, true},
                                           Shape{3, 3, false, false, true}, Shape{2, 2, false, false, true},
                                           Shape{1, 2, false, false, false, true},
                                           Shape{2, 2, false, false, false, true},
                                           Shape{3, 3, false, false, false, true}, Shape{3, 3, true, true},
                                           Shape{4, 4, true, false, true}, Shape{3, 3, true, true, true}),
                         ShapeName);

// The counted 9x9 puzzles, as given and after the techniques pruned their
// candidates (the formula the solver gets in a batch).
TEST(GridSearchTest, CountedPuzzlesAsGivenAndAfterTheTechniques) {
  std::ifstream in(testing::TestDataPath("9x9-solution-counts.txt"));
  GridSearch search;
  int read = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::string cells = line.substr(0, 81);
    const SolutionCount expected = CountOf(std::stoul(line.substr(82)));
    for (bool techniques : {false, true}) {
      Bench b(3, 3);
      b.SetGrid(cells);
      if (techniques) {
        for (Control method : {Control::CheckHiddenSingles, Control::CheckNakedSingles,
                               Control::CheckBlockLineInteraction, Control::CheckHiddenTuple}) {
          b.panel.SetChecked(method, true);
        }
        RunDeduction(b.wb);
      }
      const SearchResult result = search.Count(b.wb.puzzle, 1'000'000);
      EXPECT_EQ(static_cast<int>(result.count), static_cast<int>(expected)) << line;
      if (expected == SolutionCount::One) {
        EXPECT_EQ(result.solution.size(), 81u);
        EXPECT_EQ(Digits(result.solution), line.substr(line.rfind(':') + 1));
      }
    }
    ++read;
  }
  EXPECT_GT(read, 30);
}

TEST(GridSearchTest, VariantPuzzles) {
  GridSearch search;
  for (const char* rules : {"x", "p", "w", "nc"}) {
    const VariantPuzzle puzzle = VariantPuzzleOf(rules, 0);
    const std::string name = rules;
    Bench b(3, 3);
    b.SetVariants(name == "x", name == "p", name == "w", name == "nc");
    b.SetGrid(puzzle.cells);
    const SearchResult result = search.Count(b.wb.puzzle, 1'000'000);
    ASSERT_EQ(result.count, SolutionCount::One) << rules;
    EXPECT_EQ(Digits(result.solution), puzzle.solution) << rules;
  }
}

TEST(GridSearchTest, GivesUpPastItsBudgetAndAboveSixtyFourDigits) {
  GridSearch search;
  Bench hard(3, 3);
  hard.SetGrid("4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......");
  EXPECT_EQ(search.Count(hard.wb.puzzle, 1).count, SolutionCount::Unknown);
  EXPECT_EQ(search.Count(hard.wb.puzzle, 1'000'000).count, SolutionCount::One);

  Bench wide(8, 9);  // 72 digits
  EXPECT_EQ(search.Count(wide.wb.puzzle, 1'000'000).count, SolutionCount::Unknown);
  Bench widest(8, 8);  // 64 digits: searched; the empty grid has many solutions
  EXPECT_EQ(search.Count(widest.wb.puzzle, 1'000'000).count, SolutionCount::Several);
}

// A formula that the search settled answers without SAT solving: the one
// grid as its model, nothing once that grid is blocked, nothing at all for
// a puzzle without solution; clauses and assumptions are refused.
TEST(GridSearchTest, SettledFormulaAnswersFromTheSearch) {
  Bench b(3, 3);
  b.SetGrid(kUniquePuzzle);
  EmbeddedSolver solver;
  solver.Load(b.wb.puzzle, true);
  ASSERT_EQ(solver.Solve(), EmbeddedSolver::Result::Satisfiable);
  std::vector<int> block;
  std::string text;
  for (int cell = 0; cell < 81; ++cell) {
    for (int d = 1; d <= 9; ++d) {
      if (solver.Value(9 * cell + d)) {
        text += static_cast<char>('0' + d);
        block.push_back(-(9 * cell + d));
      }
    }
  }
  EXPECT_EQ(text, kUniqueSolution);
  EXPECT_THROW(solver.AddClause(block), std::logic_error);
  EXPECT_THROW(solver.Assume(1), std::logic_error);
  solver.AddBlockingClause(std::vector<int>{-1, -2});  // the grid keeps it: cell 1 holds 6
  EXPECT_EQ(solver.Solve(), EmbeddedSolver::Result::Satisfiable);
  solver.AddBlockingClause(block);
  EXPECT_EQ(solver.Solve(), EmbeddedSolver::Result::Unsatisfiable);

  b.SetGrid(kNoSolution);
  solver.Load(b.wb.puzzle, true);
  EXPECT_EQ(solver.Solve(), EmbeddedSolver::Result::Unsatisfiable);
  // Without the search, the same formula goes to CaDiCaL, which takes clauses.
  solver.Load(b.wb.puzzle, false);
  solver.AddClause(std::vector<int>{1, 2});
  EXPECT_EQ(solver.Solve(), EmbeddedSolver::Result::Unsatisfiable);
}

}  // namespace
}  // namespace quillion
