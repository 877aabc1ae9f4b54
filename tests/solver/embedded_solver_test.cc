// The solver in this process: it answers as the bundled solver does (the
// same batch lines and the same text-pane lines for the same puzzles, over
// shapes from 1x1 to 5x5 and every variant), its models are checked like
// any answer, and a stop ends its search.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "cnf/cnf_encoder.h"
#include "search/embedded_solver.h"
#include "search/solver_messages.h"
#include "solver/answer_check.h"
#include "solver/batch_solve.h"
#include "solver/solve_command.h"
#include "solver/solver_run.h"
#include "solver_test_support.h"
#include "support/reference_solver.h"

namespace quillion {
namespace {

using testing::Bench;
using testing::Grid;
using testing::RuleCase;

std::string Text(const Grid& grid, int n) {
  std::string text;
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (n >= 10 && i > 0) text += ' ';
    text += grid[i] == 0 ? "." : std::to_string(grid[i]);
  }
  return text;
}

// The grid of the model in the instance, per cell the last true digit.
Grid ModelGrid(const EmbeddedSolver& solver, int n) {
  Grid grid(static_cast<std::size_t>(n) * n, 0);
  for (int cell = 0; cell < n * n; ++cell) {
    for (int d = 1; d <= n; ++d) {
      if (solver.Value(n * cell + d)) grid[cell] = d;
    }
  }
  return grid;
}

TEST(EmbeddedSolverTest, StopEndsTheSearchAndTheInstanceGoesOn) {
  Bench b(3, 3);
  b.SetGrid(std::string(81, '.'));
  EmbeddedSolver solver;
  solver.Reset();
  EmitClauses(b.wb.puzzle, solver);
  EXPECT_EQ(solver.Solve([] { return true; }), EmbeddedSolver::Result::Stopped);
  ASSERT_EQ(solver.Solve(), EmbeddedSolver::Result::Satisfiable);
  EXPECT_TRUE(testing::KeepsRules({}, ModelGrid(solver, 9)));
  // Blocking clauses are kept for the check of later models; plain clauses are not.
  const std::vector<int> block = {-1, -10};
  solver.AddBlockingClause(block);
  solver.AddClause(block);
  EXPECT_EQ(solver.BlockingClauses(), std::vector<std::vector<int>>{block});
  solver.Assume(1);
  solver.Assume(10);
  EXPECT_EQ(solver.Solve(), EmbeddedSolver::Result::Unsatisfiable);
  EXPECT_EQ(solver.Solve(), EmbeddedSolver::Result::Satisfiable) << "assumptions hold for one solve only";
}

// A model that repeats an excluded solution fails the check, as an external
// answer does.
// A formula of a million clauses and more: a stop ends its loading (Solve
// then answers Stopped until the next Load), and a solve of it, which runs
// on a thread of its own, ends within the next poll of its stop and gives
// the formula up (CaDiCaL may be in a step that does not look at its
// terminator for a second); the solver goes on with the next formula.
TEST(EmbeddedSolverTest, StopEndsTheLoadingAndTheSolveOfALargeFormula) {
  Bench large(7, 7);
  large.SetGrid(testing::OneLineText(testing::SparseGrid(7)));
  ASSERT_GT(CountClauses(large.wb.puzzle, AtMostOneForm::Compact), 1'000'000);
  EmbeddedSolver solver;
  int asked = 0;
  solver.Load(large.wb.puzzle, false, AtMostOneForm::Compact, [&asked] { return ++asked == 2; });
  EXPECT_TRUE(solver.LoadStopped());
  EXPECT_EQ(asked, 2);  // and no more: the rest of the clauses stayed out
  EXPECT_EQ(solver.Solve(), EmbeddedSolver::Result::Stopped);

  solver.Load(large.wb.puzzle, false, AtMostOneForm::Compact);
  ASSERT_FALSE(solver.LoadStopped());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(solver.Solve([] { return true; }), EmbeddedSolver::Result::Stopped);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_FALSE(solver.HasFormula());

  Bench small(3, 3);
  small.SetGrid(std::string(81, '.'));
  solver.Load(small.wb.puzzle, false);
  ASSERT_EQ(solver.Solve([] { return false; }), EmbeddedSolver::Result::Satisfiable);
  EXPECT_TRUE(testing::KeepsRules({}, ModelGrid(solver, 9)));
}

TEST(EmbeddedSolverTest, ModelsAreCheckedAgainstTheBlockingClauses) {
  Bench b(3, 3);
  b.wb.embeddedSolver = true;
  b.SetGrid(kThreeSolutions);
  ASSERT_TRUE(WriteFormulaFile(b.wb).written);
  ASSERT_EQ(RunSolverOnFormula(b.wb), AnswerKind::Model);
  const std::vector<std::uint16_t> first = b.wb.puzzle.grid;
  ASSERT_EQ(BlockSolution(b.wb).status, BlockingStatus::Added);
  EXPECT_EQ(AnswerFault(b.wb).message, kAnswerExcludedMessage);
  ASSERT_EQ(RunSolverOnFormula(b.wb), AnswerKind::Model);
  EXPECT_NE(b.wb.puzzle.grid, first);
  EXPECT_EQ(AnswerFault(b.wb).message, "");
}

// Solve and Find different solution, clicked until no solution is left, write
// the same lines with either solver (the bundled solver's timing line aside).
TEST(EmbeddedSolverTest, SolveCommandWritesTheSameLinesWithEitherSolver) {
  testing::TempDir dir;
  auto run = [&](bool embedded) {
    Bench b(3, 3);
    b.wb.formulaFile = dir.File("cnf.txt");
    b.wb.embeddedSolver = embedded;
    b.SetGrid(kThreeSolutions);
    BSATSolverClick(b.wb, SolveMode::Solve);
    for (int k = 0; k < 4; ++k) BAddSolutionClick(b.wb);
    std::vector<std::string> lines;
    for (const std::string& line : testing::NormalisedLines(b.panel.Lines())) {
      if (line != "<solver time>") lines.push_back(line);
    }
    return lines;
  };
  const std::vector<std::string> external = run(false);
  EXPECT_EQ(run(true), external);
  EXPECT_EQ(std::count(external.begin(), external.end(), "This is a different solution! "), 2);
  EXPECT_EQ(std::count(external.begin(), external.end(), "There is no other solution!"), 2);
}

class BothSolversTest : public ::testing::TestWithParam<Shape> {};

// For puzzles with one, several and no solutions: the same batch line from
// either solver, with the techniques off (the solver does everything) and
// on (it gets the pruned formula), and the status that the reference solver
// calls for. A `multiple` line carries any solution found: both say
// `multiple`, and the grid in the line is one that the reference check
// takes for a solution of the puzzle.
TEST_P(BothSolversTest, SameBatchLines) {
  const Shape& s = GetParam();
  const RuleCase rules{s.rows, s.cols, s.x, s.p, s.w, s.nc};
  const int n = rules.GridSize();
  std::mt19937 rng(static_cast<unsigned>(n * 16 + s.x + 2 * s.p + 4 * s.w + 8 * s.nc));
  std::vector<Grid> puzzles;
  if (const std::optional<Grid> full = testing::RandomGrid(rules, rng)) {
    Grid few = *full, many = *full;
    for (int cell = 0; cell < n * n; ++cell) {
      if (rng() % 5 == 0) few[cell] = 0;   // most likely one solution
      if (rng() % 5 != 0) many[cell] = 0;  // most likely several
    }
    Grid broken = few;  // a given changed: no solution (when n > 1)
    for (int cell = 0; cell < n * n; ++cell) {
      if (broken[cell] != 0) {
        broken[cell] = broken[cell] % n + 1;
        break;
      }
    }
    puzzles = {few, many, broken, Grid(static_cast<std::size_t>(n) * n, 0)};
  } else {
    puzzles = {Grid(static_cast<std::size_t>(n) * n, 0)};  // the rules allow no grid at all
  }
  testing::TempDir dir;
  for (const Grid& puzzle : puzzles) {
    const std::string text = Text(puzzle, n);
    SCOPED_TRACE(text);
    const std::size_t solutions = testing::Solutions(rules, puzzle, 2).size();
    for (bool techniques : {false, true}) {
      std::string lines[2];
      for (bool embedded : {false, true}) {
        Bench b(s.rows, s.cols);
        b.SetVariants(s.x, s.p, s.w, s.nc);
        b.wb.formulaFile = dir.File("cnf.txt");
        b.wb.embeddedSolver = embedded;
        for (Control method : {Control::CheckHiddenSingles, Control::CheckNakedSingles,
                               Control::CheckBlockLineInteraction, Control::CheckHiddenTuple}) {
          b.panel.SetChecked(method, techniques);
        }
        const BatchSolveResult result = SolveBatchPuzzle(b.wb, text);
        EXPECT_EQ(result.error, "");
        lines[embedded] = BatchLine(result);
      }
      const std::string status = lines[1].substr(0, lines[1].find('\t'));
      if (status == "multiple") {
        EXPECT_EQ(lines[0].substr(0, lines[0].find('\t')), status);
        const Grid grid = testing::ParseCells(lines[1].substr(lines[1].find('\t') + 1));
        EXPECT_TRUE(testing::SolvesPuzzle(rules, puzzle, grid)) << lines[1];
      } else {
        EXPECT_EQ(lines[1], lines[0]) << (techniques ? "techniques on" : "techniques off");
      }
      EXPECT_EQ(status, solutions == 0 ? "unsolvable" : solutions == 1 ? "unique" : "multiple");
    }
  }
}

class CompactFormTest : public ::testing::TestWithParam<Shape> {};

// Every solution of the compact formula, enumerated with blocking clauses up
// to three: as many as the reference solver finds, each a grid of the rules
// that keeps the givens; and the compact form counts under half the clauses
// of an empty grid from 4x4 boxes on.
TEST_P(CompactFormTest, SameSolutionsAsTheReference) {
  const Shape& s = GetParam();
  const RuleCase rules{s.rows, s.cols, s.x, s.p, s.w, s.nc};
  const int n = rules.GridSize();
  std::mt19937 rng(static_cast<unsigned>(n * 16 + s.x + 2 * s.p + 4 * s.w + 8 * s.nc + 1));
  std::vector<Grid> puzzles = {Grid(static_cast<std::size_t>(n) * n, 0)};
  if (const std::optional<Grid> full = testing::RandomGrid(rules, rng)) {
    for (int keep : {4, 2, 1}) {  // of five cells: mostly one solution, several, many
      Grid puzzle = *full;
      for (int& cell : puzzle) {
        if (static_cast<int>(rng() % 5) >= keep) cell = 0;
      }
      puzzles.push_back(puzzle);
    }
    Grid broken = puzzles[1];  // a given changed: no solution (when n > 1)
    for (int& cell : broken) {
      if (cell != 0) {
        cell = cell % n + 1;
        break;
      }
    }
    puzzles.push_back(broken);
  }
  for (const Grid& puzzle : puzzles) {
    SCOPED_TRACE(Text(puzzle, n));
    Bench b(s.rows, s.cols);
    b.SetVariants(s.x, s.p, s.w, s.nc);
    for (std::size_t i = 0; i < puzzle.size(); ++i) b.wb.puzzle.grid[i] = static_cast<std::uint16_t>(puzzle[i]);
    b.wb.puzzle.RebuildCandidates();
    const std::size_t want = testing::Solutions(rules, puzzle, 3).size();
    EmbeddedSolver solver;
    solver.Load(b.wb.puzzle, false, AtMostOneForm::Compact);
    std::vector<Grid> found;
    const std::vector<BigInteger> admitted = AdmittedDigits(b.wb.puzzle);  // NC+ leaves the others free
    while (found.size() < 3 && solver.Solve() == EmbeddedSolver::Result::Satisfiable) {
      Grid grid(puzzle.size(), 0);
      for (int cell = 0; cell < n * n; ++cell) {
        for (int d = 1; d <= n; ++d) {
          if (BigTest(admitted[cell], d - 1) && solver.Value(n * cell + d)) grid[cell] = d;
        }
      }
      EXPECT_TRUE(testing::KeepsRules(rules, grid));
      for (std::size_t i = 0; i < puzzle.size(); ++i) {
        if (puzzle[i] != 0) {
          EXPECT_EQ(grid[i], puzzle[i]);
        }
      }
      EXPECT_EQ(std::count(found.begin(), found.end(), grid), 0);
      found.push_back(grid);
      std::vector<int> block;
      for (int cell = 0; cell < n * n; ++cell) block.push_back(-(n * cell + grid[cell]));
      solver.AddBlockingClause(block);
    }
    EXPECT_EQ(found.size(), want);
    const std::int64_t pairwise = CountClauses(b.wb.puzzle);
    const std::int64_t compact = CountClauses(b.wb.puzzle, AtMostOneForm::Compact);
    EXPECT_LE(compact, pairwise);
    if (n >= 16 && puzzle == puzzles.front()) {
      EXPECT_LT(compact * 2, pairwise);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CompactFormTest,
                         ::testing::Values(Shape{1, 1}, Shape{2, 2}, Shape{2, 3}, Shape{3, 3}, Shape{4, 4}, Shape{5, 5},
                                           Shape{3, 3, true}, Shape{2, 3, false, true}, Shape{3, 3, false, false, true},
                                           Shape{3, 3, false, false, false, true}, Shape{4, 4, true, false, true}),
                         ShapeName);

INSTANTIATE_TEST_SUITE_P(Shapes, BothSolversTest,
                         ::testing::Values(Shape{1, 1}, Shape{1, 2}, Shape{2, 1}, Shape{2, 2}, Shape{2, 3}, Shape{3, 2},
                                           Shape{3, 3}, Shape{4, 4}, Shape{5, 5}, Shape{3, 3, true}, Shape{2, 2, true},
                                           Shape{2, 3, false, true}, Shape{3, 3, false, true},
                                           Shape{3, 3, false, false, true}, Shape{2, 2, false, false, true},
                                           Shape{2, 2, false, false, false, true},
                                           Shape{3, 3, false, false, false, true}, Shape{3, 3, true, true},
                                           Shape{4, 4, true, false, true}),
                         ShapeName);

}  // namespace
}  // namespace quillion
