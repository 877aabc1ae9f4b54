// Solvers that misbehave, and stops in the middle of a run: each gives one
// clear report, nothing hangs, and no false claim of a solution is made.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "commands/command_table.h"
#include "shell/controls.h"
#include "solver/solve_command.h"
#include "solver/solver_run.h"
#include "solver/solver_thread.h"
#include "solver/stop_command.h"
#include "solver_test_support.h"

namespace quillion {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::Bench;
using testing::NormalisedLines;
using testing::ParseCells;
using testing::WriteScript;

const std::vector<std::string> kAnnounce = {"", "Invoking SAT-solver to finish solving process...", ""};
const std::vector<std::string> kFinish = {"T s total time.", ""};
const char kSolvedLine[] = "Puzzle solved! To check uniqueness use button \"Find different solution\".";

class SolverFaultTest : public InScratchDirectory {
 protected:
  // A fake solver: a shell script; "$SAT" runs the real one.
  std::string Solver(const std::string& body) {
    return WriteScript(scripts_, "solver" + std::to_string(++count_), "SAT='" + testing::QuillionSatPath() + "'\n" + body);
  }
  testing::TempDir scripts_;
  int count_ = 0;
};

struct FaultCase {
  const char* name;
  std::string script;
  bool solved;  // the real answer comes through
  std::string message;
};

class SolverFaultCases : public SolverFaultTest, public ::testing::WithParamInterface<FaultCase> {};

// The report: the grid (solved or unchanged), the success line only when a
// solution came back, then the failure message.
TEST_P(SolverFaultCases, ReportsTheFailure) {
  const FaultCase& c = GetParam();
  Bench b(3, 3);
  b.wb.solverCommand = c.script.empty() ? "quillion-no-such-solver" : Solver(c.script);
  b.SetGrid(kUniquePuzzle);
  const SolveOutcome outcome = BSATSolverClick(b.wb, SolveMode::Solve);
  EXPECT_TRUE(b.wb.solverFailed);
  EXPECT_EQ(b.wb.solverMessage, c.message);
  // Solved, or the puzzle with at most what part of an answer set.
  const std::vector<int> grid = GridOf(b.wb.puzzle), puzzle = ParseCells(kUniquePuzzle),
                         solution = ParseCells(kUniqueSolution);
  for (std::size_t i = 0; i < grid.size(); ++i) {
    EXPECT_TRUE(grid[i] == solution[i] || (!c.solved && grid[i] == puzzle[i])) << i;
  }
  std::vector<std::string> verdict = {"", c.message, ""};
  if (c.solved) verdict.insert(verdict.begin(), kSolvedLine);
  std::vector<std::string> lines = NormalisedLines(b.panel.Lines());
  std::erase(lines, "<solver time>");  // the real solver's timing line, when it ran
  EXPECT_EQ(lines, LinesOf({kAnnounce, {""}, Printed(b.wb.puzzle), verdict, kFinish}));
  EXPECT_EQ(outcome, c.solved ? SolveOutcome::SolverModel : SolveOutcome::SolverFailed);
  EXPECT_EQ(b.panel.IsEnabled(Control::BAddSolution), c.solved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolverFaultCases,
    ::testing::Values(
        FaultCase{"Missing", "", false, "ERROR: SAT-solver failed. Result is invald!"},
        FaultCase{"GarbageOnStandardOutput", "echo 'hello'; echo 'v x y z'; echo 's SATISFIABLE'", false,
                  "ERROR: SAT-solver gave no complete answer. Result is invalid!"},
        FaultCase{"MegabyteOnStandardErrorFirst",
                  "echo 'first complaint' >&2; head -c 1048576 /dev/zero | tr '\\0' x >&2; exec \"$SAT\" \"$@\"", true,
                  "first complaint. Result is invalid!"},
        FaultCase{"CrashOnASignal", "echo 'v -1 -2'; kill -SEGV $$", false,
                  "ERROR: SAT-solver was killed by signal 11 (Segmentation fault). Result is invalid!"},
        FaultCase{"ModelCutShort", "\"$SAT\" \"$@\" | head -c 300", false,
                  "ERROR: SAT-solver gave no complete answer. Result is invalid!"}),
    [](const ::testing::TestParamInfo<FaultCase>& c) { return std::string(c.param.name); });

TEST_F(SolverFaultTest, UnwritableFormulaFileRunsNoSolver) {
  std::filesystem::create_directory("cnf.txt");
  Bench b(3, 3);
  b.wb.solverCommand = Solver("touch ran");
  b.SetGrid(kUniquePuzzle);
  EXPECT_EQ(BSATSolverClick(b.wb, SolveMode::Solve), SolveOutcome::FormulaRefused);
  EXPECT_EQ(NormalisedLines(b.panel.Lines()),
            LinesOf({kAnnounce, {"ERROR: cannot write cnf.txt: Is a directory", ""}, kFinish}));
  EXPECT_FALSE(std::filesystem::exists("ran"));
  EXPECT_EQ(b.panel.Caption(Control::BSATSolver), "Solve puzzle");
}

struct StopCase {
  const char* name;
  Control button;  // clicked while the solver runs
};

class SolverStopTest : public SolverFaultTest, public ::testing::WithParamInterface<StopCase> {};

// A solver that never ends (and ignores SIGTERM) is stopped by Abort or Stop
// Reduce within half a second; the run reports the stop.
TEST_P(SolverStopTest, StopEndsTheRun) {
  Bench b(3, 3);
  b.wb.solverCommand = Solver("trap '' TERM; while :; do sleep 0.05; done");
  b.SetGrid(kUniquePuzzle);
  Clock::time_point clicked{};
  b.panel.OnEveryEvent([&] {
    if (b.wb.solverProgram.IsRunning() && clicked == Clock::time_point{}) {
      clicked = Clock::now();
      ClickButton(b.wb, GetParam().button);
    }
  });
  EXPECT_EQ(BSATSolverClick(b.wb, SolveMode::Solve), SolveOutcome::SolverAborted);
  EXPECT_LT(Clock::now() - clicked, 500ms);
  EXPECT_TRUE(b.wb.stopRequested);
  EXPECT_TRUE(b.wb.solverAborted);
  EXPECT_FALSE(b.wb.solverFailed);
  EXPECT_EQ(NormalisedLines(b.panel.Lines()),
            LinesOf({kAnnounce, {""}, Printed(b.wb.puzzle), {"SAT Solver aborted!", ""}, kFinish}));
  EXPECT_EQ(GridOf(b.wb.puzzle), ParseCells(kUniquePuzzle));
  EXPECT_EQ(b.panel.Caption(Control::BSATSolver), "Solve puzzle");
  EXPECT_TRUE(b.panel.IsEnabled(Control::SpinEditRow));

  // The partial answer is no solution to exclude.
  b.panel.TakeLines();
  EXPECT_EQ(BAddSolutionClick(b.wb), SolveOutcome::NothingToExclude);
  EXPECT_EQ(b.panel.Lines(), (std::vector<std::string>{"There is no complete solution to exclude!", ""}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, SolverStopTest,
                         ::testing::Values(StopCase{"Abort", Control::BSATSolver}, StopCase{"StopReduce", Control::BStop}),
                         [](const ::testing::TestParamInfo<StopCase>& c) { return std::string(c.param.name); });

TEST(StopCommandTest, WithNothingRunningOnlySetsTheFlags) {
  Bench b(3, 3);
  BStopClick(b.wb);
  EXPECT_TRUE(b.wb.stopRequested);
  EXPECT_TRUE(b.wb.solverAborted);
  EXPECT_TRUE(b.panel.Lines().empty());
}

TEST_F(SolverFaultTest, WaitReturnsAsSoonAsTheRunEnds) {
  RunningProgram program;
  const auto start = Clock::now();
  SolverThread thread({"true"}, program);
  EXPECT_TRUE(thread.WaitFor(10s));
  EXPECT_LT(Clock::now() - start, 5s);
  EXPECT_FALSE(thread.Verdict().failed);
}

TEST_F(SolverFaultTest, InvokeSolverKeepsEverythingAboveTheLimit) {
  Bench b(3, 3);
  b.SetGrid(kUniquePuzzle);
  b.wb.solutionLines = {"earlier"};
  const SolverInvocation over = InvokeSolver(b.wb, 10, true);
  EXPECT_FALSE(over.solverRan);
  EXPECT_GT(over.clauseCount, 10);
  EXPECT_FALSE(std::filesystem::exists("cnf.txt"));
  EXPECT_EQ(b.wb.solutionLines, std::vector<std::string>{"earlier"});
  EXPECT_TRUE(b.panel.Lines().empty());

  const SolverInvocation run = InvokeSolver(b.wb, 1073741823, true);
  EXPECT_TRUE(run.solverRan);
  EXPECT_EQ(run.clauseCount, over.clauseCount);
  EXPECT_EQ(b.panel.Lines().at(0), "Invoking SAT-solver...");
  EXPECT_EQ(b.wb.solutionLines.size(), 9u);

  // Without writeCnf the file on disk is solved as it is.
  std::filesystem::remove("cnf.txt");
  std::ofstream("cnf.txt") << "p cnf 729 2\n1 0\n-1 0\n";
  const SolverInvocation again = InvokeSolver(b.wb, 1073741823, false);
  EXPECT_TRUE(again.solverRan);
  EXPECT_TRUE(b.wb.solutionLines.empty());
  EXPECT_FALSE(b.wb.solverFailed);
}

}  // namespace
}  // namespace quillion
