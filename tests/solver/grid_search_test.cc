// The search that settles a formula before any SAT solving: its count of
// solutions (none, one, several) and its one solution agree with the
// reference solver over shapes from 1x1 to 5x5 and every variant, on the
// counted 9x9 puzzles, and on candidates pruned by the techniques; it gives
// up within its budget, and the solver in this process answers from it.
#include "search/grid_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <optional>
#include <random>
#include <stdexcept>

#include "deduce/driver.h"
#include "search/embedded_solver.h"
#include "solver_test_support.h"
#include "support/reference_solver.h"

namespace quillion {
namespace {

using testing::Bench;
using testing::Grid;
using testing::RuleCase;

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
SolutionCount ReferenceCount(const RuleCase& rules, const Grid& puzzle, Grid& only) {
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

constexpr Shape kKnight3x3{.rows = 3, .cols = 3, .knight = true};
constexpr Shape kKing3x3{.rows = 3, .cols = 3, .king = true};
constexpr Shape kNonconsecutive3x3{.rows = 3, .cols = 3, .nonconsecutive = true};
constexpr Shape kKnight2x3{.rows = 2, .cols = 3, .knight = true};
constexpr Shape kKing4x4{.rows = 4, .cols = 4, .king = true};
constexpr Shape kNonconsecutive2x3{.rows = 2, .cols = 3, .nonconsecutive = true};

class GridSearchShapes : public ::testing::TestWithParam<Shape> {};

// Puzzles cut from a random grid with more and fewer givens, one with a
// given changed, and the empty grid.
TEST_P(GridSearchShapes, CountsAsTheReferenceSolver) {
  const Shape& s = GetParam();
  const RuleCase rules = s.Case();
  const int n = rules.GridSize();
  std::mt19937 rng(static_cast<unsigned>(7 * n + s.x + 2 * s.p + 4 * s.w + 8 * s.nc + 16 * s.knight + 32 * s.king +
                                         64 * s.nonconsecutive));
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
    b.SetRules(rules);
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

INSTANTIATE_TEST_SUITE_P(
    Shapes, GridSearchShapes,
    ::testing::Values(Shape{1, 1}, Shape{1, 2}, Shape{2, 1}, Shape{2, 2}, Shape{2, 3}, Shape{3, 2}, Shape{3, 3},
                      Shape{4, 4}, Shape{5, 5}, Shape{1, 4}, Shape{3, 3, true}, Shape{2, 2, true},
                      Shape{2, 3, false, true}, Shape{3, 3, false, true}, Shape{3, 3, false, false, true},
                      Shape{2, 2, false, false, true}, Shape{1, 2, false, false, false, true},
                      Shape{2, 2, false, false, false, true}, Shape{3, 3, false, false, false, true},
                      Shape{3, 3, true, true}, Shape{4, 4, true, false, true}, Shape{3, 3, true, true, true},
                      // The project's own rules: by bands at 9x9, by cells elsewhere.
                      kKnight3x3, kKing3x3, kNonconsecutive3x3, kKnight2x3, kKing4x4, kNonconsecutive2x3),
    ShapeName);

// Questions beyond a count: a digit per cell to try first (a known solution
// is then the first found), a (cell, digit) ruled out besides, and a limit
// of one; on puzzles with several solutions, checked against all of them as
// the reference solver lists them. Both searches: 3x3 boxes by bands, the
// other shapes by cells.
class SearchQuestions : public ::testing::TestWithParam<Shape> {};

TEST_P(SearchQuestions, FirstTriesAndRuledOutAsTheReferenceSolver) {
  const Shape& s = GetParam();
  const RuleCase rules = s.Case();
  const int n = rules.GridSize();
  std::mt19937 rng(static_cast<unsigned>(11 * n + s.x + 2 * s.p + 4 * s.w + 8 * s.nc + 16 * s.knight + 32 * s.king +
                                         64 * s.nonconsecutive));
  const std::optional<Grid> full = testing::RandomGrid(rules, rng);
  ASSERT_TRUE(full);
  Geometry shape;
  shape.SetBoxSize(s.rows, s.cols);
  const RuleSet variants = testing::CoreRules(rules);
  GridSearch search;
  int checked = 0;
  std::vector<int> order(static_cast<std::size_t>(n) * n);
  std::iota(order.begin(), order.end(), 0);
  for (int repeat = 0; repeat < 3; ++repeat) {
    // The full grid emptied in a random order, up to the first puzzle with
    // a few solutions.
    std::shuffle(order.begin(), order.end(), rng);
    for (int tenths = 1; tenths < 10; ++tenths) {
      Grid puzzle = *full;
      for (int k = 0; k < tenths * n * n / 10; ++k) puzzle[order[k]] = 0;
      const std::vector<Grid> solutions = testing::Solutions(rules, puzzle, 200);
      if (solutions.size() < 2) continue;
      if (solutions.size() == 200) break;
      const std::vector<std::uint16_t> givens(puzzle.begin(), puzzle.end());
      const Grid& last = solutions.back();
      const std::vector<std::uint16_t> known(last.begin(), last.end());

      SearchQuestion first;
      first.givens = givens;
      first.firstTries = known;
      first.limit = 1;
      first.budget = 1'000'000;
      const SearchAnswer found = search.Run(shape, variants, first);
      EXPECT_EQ(found.solutions, 1);
      EXPECT_EQ(found.first, known) << "the solution tried first";

      // Every empty cell with its digit of the known solution ruled out.
      for (int cell = 0; cell < n * n; ++cell) {
        if (puzzle[cell] != 0) continue;
        const std::size_t others =
            std::count_if(solutions.begin(), solutions.end(), [&](const Grid& g) { return g[cell] != last[cell]; });
        const CellDigit out{cell, last[cell]};
        SearchQuestion ruled;
        ruled.givens = givens;
        ruled.ruledOut = {&out, 1};
        ruled.limit = 2;
        ruled.budget = 1'000'000;
        const SearchAnswer answer = search.Run(shape, variants, ruled);
        ASSERT_FALSE(answer.gaveUp);
        EXPECT_EQ(answer.solutions, static_cast<int>(std::min<std::size_t>(others, 2))) << "cell " << cell;
        if (answer.solutions > 0) {
          EXPECT_NE(answer.first[cell], last[cell]);
          EXPECT_NE(std::find(solutions.begin(), solutions.end(), Grid(answer.first.begin(), answer.first.end())),
                    solutions.end());
        }
        ++checked;
      }
      break;
    }
  }
  EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SearchQuestions,
                         ::testing::Values(Shape{3, 3}, Shape{2, 3}, Shape{2, 2}, Shape{4, 4}, Shape{3, 3, true},
                                           Shape{3, 3, false, true}, Shape{3, 3, false, false, true},
                                           Shape{3, 3, false, false, false, true}, Shape{2, 3, false, true},
                                           Shape{3, 3, true, true, true}, Shape{4, 4, true, false, true}, kKnight3x3,
                                           kKing3x3, kNonconsecutive3x3, kKnight2x3),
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
  Bench hard(3, 3);  // a forum-hardest puzzle: no search settles it without guessing
  hard.SetGrid("........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3");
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
