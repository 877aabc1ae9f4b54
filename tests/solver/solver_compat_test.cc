// Any solver that keeps the output conventions serves: the bundled one, SAT4J
// and Debian's cadical program give the same verdicts on the same puzzles,
// with Find different solution, and every solution obeys the rules.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "shell/controls.h"
#include "solver/solve_command.h"
#include "solver_test_support.h"
#include "support/dimacs_solve.h"
#include "support/reference_solver.h"

namespace quillion {
namespace {

using testing::Bench;

struct CompatPuzzle {
  std::string name;
  testing::RuleCase rules;
  std::string cells;
};

// The pattern grid of R x C boxes with most cells emptied: several solutions.
std::string SparsePattern(int rows, int cols, int keepPercent) {
  const int n = rows * cols;
  std::mt19937 rng(5);
  std::string cells;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int digit = ((r % rows) * cols + r / rows + c) % n + 1;
      const bool keep = static_cast<int>(rng() % 100) < keepPercent;
      cells += n < 10 ? std::string(1, keep ? static_cast<char>('0' + digit) : '.')
                      : (keep ? std::to_string(digit) : ".") + " ";
    }
  }
  return cells;
}

std::vector<CompatPuzzle> Puzzles() {
  return {
      {"unique", {}, kUniquePuzzle},
      {"threeSolutions", {}, kThreeSolutions},
      {"unsolvable", {}, kNoSolution},
      {"sudokuX", {3, 3, true}, VariantPuzzleOf("x", 1).cells},
      {"sudokuW", {3, 3, false, false, true}, VariantPuzzleOf("w", 1).cells},
      {"sudokuP", {3, 3, false, true}, VariantPuzzleOf("p", 1).cells},
      {"nonConsecutiveUnique", {3, 3, false, false, false, true}, VariantPuzzleOf("nc", 0).cells},
      {"nonConsecutiveNearlyEmpty", {3, 3, false, false, false, true}, VariantPuzzleOf("nc", 2).cells},
      {"boxes2x3", {2, 3, false, true}, SparsePattern(2, 3, 30)},
      {"boxes4x4", {4, 4}, SparsePattern(4, 4, 45)},
  };
}

// What a solver made of one puzzle: the outcome of Solve and of each Find
// different solution (up to three), and the solutions.
struct Verdict {
  std::vector<SolveOutcome> outcomes;
  std::vector<std::vector<int>> solutions;
};

Verdict Solve(const std::string& command, const CompatPuzzle& puzzle) {
  Bench b(puzzle.rules.boxRows, puzzle.rules.boxCols);
  b.wb.solverCommand = command;
  b.SetVariants(puzzle.rules.x, puzzle.rules.p, puzzle.rules.w, puzzle.rules.nc);
  b.SetGrid(puzzle.cells);
  Verdict verdict;
  SolveOutcome outcome = BSATSolverClick(b.wb, SolveMode::Solve);
  for (int click = 0;; ++click) {
    verdict.outcomes.push_back(outcome);
    EXPECT_FALSE(b.wb.solverFailed) << command << ": " << b.wb.solverMessage;
    if (outcome != SolveOutcome::SolverModel || click == 3) break;
    verdict.solutions.push_back(GridOf(b.wb.puzzle));
    outcome = BAddSolutionClick(b.wb);
  }
  return verdict;
}

void ExpectSolutionsValid(const Verdict& verdict, const CompatPuzzle& puzzle, const std::string& solver) {
  const std::vector<int> givens = testing::ParseCells(puzzle.cells);
  std::set<std::vector<int>> distinct;
  for (const std::vector<int>& grid : verdict.solutions) {
    EXPECT_TRUE(testing::KeepsRules(puzzle.rules, grid)) << solver << " " << puzzle.name;
    for (std::size_t i = 0; i < grid.size(); ++i) {
      if (givens[i] != 0) {
        EXPECT_EQ(grid[i], givens[i]) << solver << " " << puzzle.name;
      }
    }
    EXPECT_TRUE(distinct.insert(grid).second) << solver << " " << puzzle.name << ": a solution came twice";
  }
}

class SolverCompatTest : public InScratchDirectory, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string Command() const {
    const std::string which = GetParam();
    return which == "sat4j" ? testing::Sat4jCommand() : testing::CadicalCommand();
  }
};

TEST_P(SolverCompatTest, SameVerdictsAsTheBundledSolver) {
  const std::string command = Command();
  if (command.empty()) GTEST_SKIP() << GetParam() << " is not installed (Debian packages sat4j and java, or cadical)";
  for (const CompatPuzzle& puzzle : Puzzles()) {
    const Verdict bundled = Solve(testing::QuillionSatPath(), puzzle);
    const Verdict other = Solve(command, puzzle);
    EXPECT_EQ(other.outcomes, bundled.outcomes) << puzzle.name;
    ExpectSolutionsValid(bundled, puzzle, "quillion-sat");
    ExpectSolutionsValid(other, puzzle, GetParam());
    if (bundled.outcomes.size() == 2 && bundled.outcomes[1] == SolveOutcome::SolverNoModel) {
      EXPECT_EQ(other.solutions, bundled.solutions) << puzzle.name << ": the unique solution";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Solvers, SolverCompatTest, ::testing::Values("sat4j", "cadical"),
                         [](const ::testing::TestParamInfo<const char*>& c) { return std::string(c.param); });

// The verdicts themselves, with the bundled solver.
using BundledVerdictTest = InScratchDirectory;

TEST_F(BundledVerdictTest, EachPuzzleHasItsKnownVerdict) {
  const std::vector<SolveOutcome> unique = {SolveOutcome::SolverModel, SolveOutcome::SolverNoModel};
  const std::vector<SolveOutcome> several = {SolveOutcome::SolverModel, SolveOutcome::SolverModel};
  for (const CompatPuzzle& puzzle : Puzzles()) {
    const Verdict v = Solve(testing::QuillionSatPath(), puzzle);
    if (puzzle.name == "unsolvable") {
      EXPECT_EQ(v.outcomes, std::vector<SolveOutcome>{SolveOutcome::SolverNoModel});
    } else if (puzzle.name == "threeSolutions") {
      EXPECT_EQ(v.solutions.size(), 3u);
    } else if (puzzle.name == "nonConsecutiveNearlyEmpty" || puzzle.name.starts_with("boxes")) {
      EXPECT_EQ(std::vector<SolveOutcome>(v.outcomes.begin(), v.outcomes.begin() + 2), several) << puzzle.name;
    } else {
      EXPECT_EQ(v.outcomes, unique) << puzzle.name;
    }
    ExpectSolutionsValid(v, puzzle, "quillion-sat");
  }
}

}  // namespace
}  // namespace quillion
