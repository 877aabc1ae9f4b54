// Two runs of quillion-cli started together in one folder: batch runs keep
// their formulas apart, and single runs take turns on "cnf.txt".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "solver/solver_test_support.h"
#include "support/paths.h"
#include "support/run_program.h"

namespace quillion {
namespace {

using testing::Cli;

// A puzzle of tests/data/9x9-solution-counts.txt with one solution, other than kUniquePuzzle.
const std::string kOtherPuzzle = "2.6.3......1.65.7..471.8.5.5......29..8.194.6...42...1....428..6.93....5.7.....13";
const std::string kOtherSolution = "256734198891265374347198652514683729728519436963427581135942867689371245472856913";

class CliRunsTogetherTest : public ::testing::Test {
 protected:
  // A solver that takes its time, so that the two runs overlap; it leaves a
  // mark when it has started.
  std::string SlowSolver(const std::string& seconds) {
    return testing::WriteScript(
        dir_, "slow", "touch started; sleep " + seconds + "; exec '" + testing::QuillionSatPath() + "' \"$@\"");
  }
  // Runs the two commands in the folder, the second once a solver has started.
  void RunBoth(const std::string& first, const std::string& second) {
    const std::string script = testing::WriteScript(
        dir_, "both",
        "cd '" + dir_.Path().string() + "'\n" + first +
            " >a.out 2>a.err &\nwhile [ ! -e started ]; do sleep 0.01; done\n" + second + " >b.out 2>b.err\nwait");
    ASSERT_EQ(testing::RunProgram(script).exitCode, 0);
  }
  std::string Read(const std::string& name) const { return testing::ReadFile(dir_.File(name)); }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(dir_.File(name)) << text; }

  testing::TempDir dir_;
};

TEST_F(CliRunsTogetherTest, BatchRunsKeepTheirFormulasApart) {
  const std::string solver = SlowSolver("0.2");
  const std::string empty(81, '.');
  Write("a.txt", kUniquePuzzle + "\n" + kNoSolution + "\n" + kOtherPuzzle + "\n");
  Write("b.txt", kOtherPuzzle + "\n" + empty + "\n" + kUniquePuzzle + "\n");
  const std::string command = Cli("solve --batch --methods none --solver " + solver);
  RunBoth(command + " a.txt", command + " b.txt");
  EXPECT_EQ(Read("a.out"),
            "unique\t" + kUniqueSolution + "\nunsolvable\t" + kNoSolution + "\nunique\t" + kOtherSolution + "\n");
  const std::string first = "unique\t" + kOtherSolution + "\nmultiple\t";
  EXPECT_EQ(Read("b.out").substr(0, first.size()), first);  // any grid of the empty puzzle
  EXPECT_TRUE(Read("b.out").ends_with("\nunique\t" + kUniqueSolution + "\n"));
  EXPECT_EQ(Read("a.err") + Read("b.err"), "");
  EXPECT_FALSE(std::filesystem::exists(dir_.File("cnf.txt"))) << "batch runs write no formula into the folder";
}

// Every batch command that runs the solver keeps its formula private.
TEST_F(CliRunsTogetherTest, GridCreationInBatchWritesNoFormulaIntoTheFolder) {
  const auto result =
      testing::RunProgram("cd '" + dir_.Path().string() + "' && " + Cli("default-grid --batch --x --count 2"));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 2) << result.out;
  EXPECT_FALSE(std::filesystem::exists(dir_.File("cnf.txt")));
}

TEST_F(CliRunsTogetherTest, SingleRunsTakeTurnsOnTheFormulaFile) {
  const std::string solver = SlowSolver("0.5");
  Write("a.txt", kUniquePuzzle);
  Write("b.txt", kOtherPuzzle);
  const std::string command = Cli("solve --methods none --solver " + solver);
  RunBoth(command + " a.txt", command + " b.txt");
  const std::string solved = "Puzzle solved! To check uniqueness use button \"Find different solution\".\n";
  EXPECT_NE(Read("a.out").find("\n" + kUniqueSolution + "\n"), std::string::npos) << Read("a.out");
  EXPECT_NE(Read("a.out").find(solved), std::string::npos) << Read("a.out");
  EXPECT_NE(Read("b.out").find("\nAnother run is using cnf.txt, waiting for it to end...\n"), std::string::npos)
      << Read("b.out");
  EXPECT_NE(Read("b.out").find("\n" + kOtherSolution + "\n"), std::string::npos) << Read("b.out");
  EXPECT_NE(Read("b.out").find(solved), std::string::npos) << Read("b.out");
  EXPECT_EQ(Read("a.err") + Read("b.err"), "");
}

}  // namespace
}  // namespace quillion
