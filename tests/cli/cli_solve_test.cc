#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/paths.h"
#include "support/run_program.h"

namespace quillion {
namespace {

using testing::RunProgram;

std::string Cli(const std::string& args) { return testing::BinaryPath("cli/quillion-cli") + " " + args; }

// Every puzzle of the collection with a known count of solutions gets the
// status that its count calls for; a unique solution is the one given.
TEST(CliSolveTest, BatchStatusMatchesTheKnownSolutionCounts) {
  std::ifstream in(testing::TestDataPath("9x9-solution-counts.txt"));
  ASSERT_TRUE(in) << "missing tests/data/9x9-solution-counts.txt";
  std::string input, line;
  std::vector<std::string> expected;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream fields(line);
    std::string puzzle, count, solution;
    std::getline(fields, puzzle, ':');
    std::getline(fields, count, ':');
    std::getline(fields, solution, ':');
    input += puzzle + "\n";
    expected.push_back(count == "0" ? "unsolvable" : count == "1" ? "unique\t" + solution : "multiple");
  }
  const auto result = RunProgram(Cli("solve --batch"), input);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::stringstream out(result.out);
  for (const std::string& want : expected) {
    ASSERT_TRUE(std::getline(out, line));
    if (want.rfind("unique", 0) == 0) {
      EXPECT_EQ(line, want);
    } else {
      EXPECT_EQ(line.substr(0, want.size() + 1), want + "\t");
    }
  }
  EXPECT_FALSE(std::getline(out, line)) << "one line per puzzle";
}

TEST(CliSolveTest, WithoutTheSolverTheTechniquesAloneDecide) {
  const auto result =
      RunProgram(Cli("solve --batch --no-sat --box 2x2"), ".234341221434321\n................\n1...\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "unique\t1234341221434321\nunsolved\t................\nrejected\t\n");
}

}  // namespace
}  // namespace quillion
