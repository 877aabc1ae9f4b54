// quillion-cli default-grid, few-clues, random-grid and shuffle: the lines of
// the window commands, batch lines that the reference rule check accepts,
// and the same output for the same seed.
#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/paths.h"
#include "support/reference_solver.h"
#include "support/run_program.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

using testing::Cli;
using testing::LinesOf;
using testing::RuleCase;
using testing::RunProgram;

// Every line a full grid that keeps the rules, each a different one.
void ExpectDistinctValidGrids(const std::vector<std::string>& lines, const RuleCase& rules) {
  for (const std::string& line : lines) {
    const std::vector<int> grid = testing::ParseCells(line);
    ASSERT_EQ(grid.size(), static_cast<std::size_t>(rules.GridSize() * rules.GridSize())) << line;
    EXPECT_TRUE(testing::KeepsRules(rules, grid)) << line;
  }
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
}

TEST(CliGridTest, SingleModePrintsTheLinesOfTheWindow) {
  const auto grid = RunProgram(Cli("default-grid --box 2x3"));
  EXPECT_EQ(grid.exitCode, 0);
  EXPECT_EQ(grid.out,
            " +-------+-------+\n"
            " | 1 2 3 | 4 5 6 |\n"
            " | 4 5 6 | 1 2 3 |\n"
            " +-------+-------+\n"
            " | 2 3 4 | 5 6 1 |\n"
            " | 5 6 1 | 2 3 4 |\n"
            " +-------+-------+\n"
            " | 3 4 5 | 6 1 2 |\n"
            " | 6 1 2 | 3 4 5 |\n"
            " +-------+-------+\n"
            "\n"
            "123456456123234561561234345612612345\n"
            "\n");

  const auto fewClues = RunProgram(Cli("few-clues --box 2x3 --no-outline"));
  EXPECT_EQ(fewClues.exitCode, 0);
  EXPECT_NE(fewClues.out.find("\n12.........32.........34.........345\n\n9 givens, 88 candidates(pencilmarks).\n\n"),
            std::string::npos)
      << fewClues.out;

  const auto refused = RunProgram(Cli("random-grid --nc"));
  EXPECT_EQ(refused.exitCode, 0);
  EXPECT_EQ(refused.out, "\nRandom Grid generation not implemented for SudokuX, SudokuP, SudokuW and NC+\n\n");

  const auto random = RunProgram(Cli("random-grid --seed 4 --box 2x2"));
  const auto lines = LinesOf(random.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_TRUE(lines.back().ends_with(" s total time.")) << random.out;
}

TEST(CliGridTest, RandomGridBatchGivesDistinctValidGridsAndRepeatsWithItsSeed) {
  const struct {
    const char* box;
    RuleCase rules;
    int count;
  } cases[] = {{"2x2", {2, 2}, 40}, {"3x3", {3, 3}, 12}, {"3x4", {3, 4}, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    const std::string args =
        std::string("random-grid --batch --seed 7 --box ") + c.box + " --count " + std::to_string(c.count);
    const auto first = RunProgram(Cli(args));
    EXPECT_EQ(first.exitCode, 0) << first.err;
    const auto lines = LinesOf(first.out);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(c.count));
    ExpectDistinctValidGrids(lines, c.rules);
    EXPECT_EQ(RunProgram(Cli(args)).out, first.out);
    EXPECT_NE(RunProgram(Cli(args + " --seed 8")).out, first.out);
  }
}

TEST(CliGridTest, DefaultGridAndFewCluesBatch) {
  const std::string pattern = "123456789456789123789123456234567891567891234891234567345678912678912345912345678";
  EXPECT_EQ(RunProgram(Cli("default-grid --batch --count 2")).out, pattern + "\n" + pattern + "\n");
  testing::TempDir dir;  // the solver's "cnf.txt" goes here
  const auto withX = RunProgram("cd " + dir.Path().string() + " && " + Cli("default-grid --batch --x"));
  EXPECT_EQ(withX.exitCode, 0) << withX.err;
  const auto lines = LinesOf(withX.out);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 9), "123456789");
  EXPECT_TRUE(testing::KeepsRules({3, 3, true}, testing::ParseCells(lines[0])));

  const auto fewClues = RunProgram(Cli("few-clues --batch --box 2x3"));
  EXPECT_EQ(fewClues.out, "12.........32.........34.........345\n");
}

// Where no grid exists under the rules in force, the batch prints no line and
// says why once, whatever the count, with the solver in this process and with
// the bundled program; single mode says it in the pane's words.
TEST(CliGridTest, DefaultGridBatchWithoutAnyGridExitsWithOne) {
  testing::TempDir dir;  // the single run's "cnf.txt" goes here
  const std::string reason = "Could not find a valid grid, eventually it does not exist!";
  const std::vector<std::string> cases = {"--nc --box 2x2 --count 3", "--nc --p --box 2x3",
                                          "--nc --box 2x2 --count 2 --jobs 2 --solver " + testing::QuillionSatPath()};
  for (const std::string& args : cases) {
    SCOPED_TRACE(args);
    const auto result = RunProgram(Cli("default-grid --batch " + args));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "quillion-cli: " + reason + "\n");
  }
  const auto single = RunProgram("cd " + dir.Path().string() + " && " + Cli("default-grid --nc --box 2x2"));
  EXPECT_EQ(single.exitCode, 0);
  const auto lines = LinesOf(single.out);
  EXPECT_NE(std::find(lines.begin(), lines.end(), reason), lines.end()) << single.out;
}

TEST(CliGridTest, BatchRefusalsExitWithTwo) {
  const auto result = RunProgram(Cli("few-clues --batch --x"));
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(result.err.starts_with("quillion-cli: ") && result.err.find("not implemented") != std::string::npos)
      << result.err;
}

// random-grid --batch makes grids under every rule set in force, the same
// for a seed whatever the number of workers.
TEST(CliGridTest, RandomGridBatchKeepsEveryRuleSet) {
  const struct {
    const char* args;
    RuleCase rules;
  } cases[] = {{"--box 3x3 --x", {3, 3, true}},
               {"--box 2x3 --p", {2, 3, false, true}},
               {"--box 3x3 --w", {3, 3, false, false, true}},
               {"--box 3x3 --nc", {3, 3, false, false, false, true}},
               {"--box 3x3 --x --p --nc", {3, 3, true, true, false, true}},
               {"--box 4x4 --x", {4, 4, true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const std::string args = std::string("random-grid --batch --seed 3 --count 4 ") + c.args;
    const auto one = RunProgram(Cli(args + " --jobs 1"));
    EXPECT_EQ(one.exitCode, 0) << one.err;
    const auto lines = LinesOf(one.out);
    EXPECT_EQ(lines.size(), 4u);
    ExpectDistinctValidGrids(lines, c.rules);
    EXPECT_EQ(RunProgram(Cli(args + " --jobs 3")).out, one.out);
  }
}

// Where no grid exists under the rules in force, random-grid --batch ends as
// default-grid --batch does: no line, the reason once on standard error,
// status 1.
TEST(CliGridTest, RandomGridBatchWithoutAnyGridExitsWithOne) {
  const struct {
    const char* args;
    const char* reason;
  } cases[] = {{"--nc --box 2x2 --count 3", "no grid exists for 2x2 boxes with NC+"},
               {"--nc --p --box 2x3 --count 2 --jobs 2", "no grid exists for 2x3 boxes with SudokuP and NC+"},
               {"--w --nc --box 3x3", "no grid exists for 3x3 boxes with SudokuW and NC+"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const auto result = RunProgram(Cli(std::string("random-grid --batch --seed 1 ") + c.args));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("quillion-cli: ") + c.reason + "\n");
  }
}

TEST(CliGridTest, ShuffleBatchShufflesEveryLineAndRepeatsWithItsSeed) {
  const std::string grid = "123456789456789123789123456234567891567891234891234567345678912678912345912345678";
  const std::string puzzle = "1234.....4...............56234.....................56734...............5.....5678";
  const std::string input = "# grids\n" + grid + "\nnot a puzzle\n" + puzzle + "\n";
  const auto first = RunProgram(Cli("shuffle --batch --seed 3"), input);
  EXPECT_EQ(first.exitCode, 0);
  const auto lines = LinesOf(first.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0], grid);
  EXPECT_TRUE(testing::KeepsRules({3, 3}, testing::ParseCells(lines[0])));
  EXPECT_EQ(lines[1], "rejected");
  EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), '.'), std::count(puzzle.begin(), puzzle.end(), '.'));
  EXPECT_EQ(RunProgram(Cli("shuffle --batch --seed 3"), input).out, first.out);

  // Single mode: the lines of Paste, then the shuffled grid.
  const auto single = RunProgram(Cli("shuffle --seed 3 --no-outline"), grid);
  EXPECT_EQ(single.exitCode, 0);
  const auto printed = LinesOf(single.out);
  ASSERT_EQ(printed.size(), 27u);
  EXPECT_EQ(printed[13], "81 givens, 0 candidates(pencilmarks).");
  EXPECT_TRUE(testing::KeepsRules({3, 3}, testing::ParseCells(printed[25])));
}

}  // namespace
}  // namespace quillion
