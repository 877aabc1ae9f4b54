// The lock on the formula file: while another program holds it, a run says so
// in one line and waits with Stop and Abort live; holders on one workbench
// nest. (Two programs in one folder: tests/cli/cli_runs_together_test.cc.)
#include <gtest/gtest.h>

#include <filesystem>

#include "cnf/formula_lock.h"
#include "commands/command_table.h"
#include "solver/solve_command.h"
#include "solver_test_support.h"

namespace quillion {
namespace {

using testing::Bench;
using testing::NormalisedLines;
using testing::ParseCells;

const char kWaiting[] = "Another run is using cnf.txt, waiting for it to end...";
const std::vector<std::string> kAnnounce = {"", "Invoking SAT-solver to finish solving process...", "", kWaiting};
const std::vector<std::string> kFinish = {"T s total time.", ""};

bool Waiting(const HeadlessPanel& panel) { return !panel.Lines().empty() && panel.Lines().back() == kWaiting; }

TEST(FormulaLockTest, HoldersOfOneLockNestOthersWait) {
  testing::TempDir dir;
  const std::string path = dir.File("cnf.txt");
  FormulaLock mine, other;
  ASSERT_TRUE(mine.TryAcquire(path));
  EXPECT_TRUE(mine.TryAcquire(path));
  EXPECT_FALSE(other.TryAcquire(path));
  mine.Release();
  EXPECT_FALSE(other.TryAcquire(path)) << "the outer holder still holds it";
  mine.Release();
  EXPECT_TRUE(other.TryAcquire(path));
  EXPECT_FALSE(mine.TryAcquire(path));
  other.Release();
}

using FormulaLockWaitTest = InScratchDirectory;

TEST_F(FormulaLockWaitTest, RunWaitsUntilTheFileIsFree) {
  FormulaLock otherProgram;
  ASSERT_TRUE(otherProgram.TryAcquire("cnf.txt"));
  Bench b(3, 3);
  b.SetGrid(kUniquePuzzle);
  // Events go on while the solver runs, with the waiting line still the last:
  // count only those before the release.
  int waits = 0;
  b.panel.OnEveryEvent([&] {
    if (waits < 3 && Waiting(b.panel) && ++waits == 3) otherProgram.Release();
  });
  EXPECT_EQ(BSATSolverClick(b.wb, SolveMode::Solve), SolveOutcome::SolverModel);
  EXPECT_EQ(waits, 3);
  EXPECT_EQ(GridOf(b.wb.puzzle), ParseCells(kUniqueSolution));
  EXPECT_EQ(NormalisedLines(b.panel.Lines()),
            LinesOf({kAnnounce,
                     {"<solver time>", ""},
                     Printed(b.wb.puzzle),
                     {"Puzzle solved! To check uniqueness use button \"Find different solution\".", ""},
                     kFinish}));
}

TEST_F(FormulaLockWaitTest, AbortEndsTheWaitWithoutTouchingTheFile) {
  FormulaLock otherProgram;
  ASSERT_TRUE(otherProgram.TryAcquire("cnf.txt"));
  Bench b(3, 3);
  b.SetGrid(kUniquePuzzle);
  b.panel.OnEveryEvent([&] {
    if (Waiting(b.panel) && b.panel.Caption(Control::BSATSolver) == "Abort") {
      ClickButton(b.wb, Control::BSATSolver);
    }
  });
  EXPECT_EQ(BSATSolverClick(b.wb, SolveMode::Solve), SolveOutcome::SolverAborted);
  EXPECT_EQ(GridOf(b.wb.puzzle), ParseCells(kUniquePuzzle));
  EXPECT_EQ(NormalisedLines(b.panel.Lines()),
            LinesOf({kAnnounce, {""}, Printed(b.wb.puzzle), {"SAT Solver aborted!", ""}, kFinish}));
  EXPECT_EQ(std::filesystem::file_size("cnf.txt"), 0u);
  EXPECT_EQ(b.panel.Caption(Control::BSATSolver), "Solve puzzle");
}

// A stop request left from an earlier command does not end the wait of Find
// different solution; the blocking clause goes in once the file is free.
TEST_F(FormulaLockWaitTest, FindDifferentSolutionWaitsDespiteAnEarlierStop) {
  Bench b(3, 3);
  b.SetGrid(kThreeSolutions);
  ASSERT_EQ(BSATSolverClick(b.wb, SolveMode::Solve), SolveOutcome::SolverModel);
  const std::vector<int> first = GridOf(b.wb.puzzle);
  b.wb.stopRequested = true;
  FormulaLock otherProgram;
  ASSERT_TRUE(otherProgram.TryAcquire("cnf.txt"));
  b.panel.TakeLines();
  int waits = 0;
  b.panel.OnEveryEvent([&] {
    if (waits < 2 && Waiting(b.panel) && ++waits == 2) otherProgram.Release();
  });
  EXPECT_EQ(BAddSolutionClick(b.wb), SolveOutcome::SolverModel);
  EXPECT_EQ(b.panel.Lines().front(), kWaiting);
  EXPECT_NE(GridOf(b.wb.puzzle), first);
}

}  // namespace
}  // namespace quillion
