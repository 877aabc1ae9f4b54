// quillion-cli generate: puzzles that the reference solver finds unique and
// minimal (under the symmetry asked for), rated within the band as rate rates
// them, the same lines for a seed whatever the workers, the usage errors, the
// give-up when the band is never reached, and Ctrl+C.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/background_program.h"
#include "support/reference_solver.h"
#include "support/run_program.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

using namespace std::chrono_literals;
using testing::Cli;
using testing::LinesOf;
using testing::RuleCase;
using testing::RunProgram;

struct Line {
  std::string rating, level, puzzle;
};

Line Fields(const std::string& line) {
  const std::size_t a = line.find('\t'), b = line.find('\t', a + 1);
  return {line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)};
}

// Tenths of "4.2" or "7.7+".
int Tenths(const std::string& rating) { return std::stoi(rating) * 10 + (rating[rating.find('.') + 1] - '0'); }

// Unique, and every given (or, under 2-fold symmetry, every pair of givens
// opposite each other) is needed for it.
void ExpectUniqueAndMinimal(const RuleCase& rules, const std::string& puzzle, bool twofold) {
  const testing::Grid givens = testing::GridFromText(puzzle);
  ASSERT_EQ(testing::Solutions(rules, givens, 2).size(), 1u) << puzzle;
  const std::size_t cells = givens.size();
  for (std::size_t i = 0; i < cells; ++i) {
    if (givens[i] == 0) continue;
    testing::Grid fewer = givens;
    fewer[i] = 0;
    if (twofold) {
      ASSERT_NE(givens[cells - 1 - i], 0) << "not symmetric: " << puzzle;
      fewer[cells - 1 - i] = 0;
    }
    EXPECT_EQ(testing::Solutions(rules, fewer, 2).size(), 2u) << "cell " << i << " not needed: " << puzzle;
  }
}

TEST(CliGenerateTest, PuzzlesAreUniqueMinimalAndRatedWithinTheBand) {
  const struct {
    const char* band;
    const char* shape;  // box size and rules, for rate too
    RuleCase rules;
    int low, high;
    bool twofold;
  } cases[] = {
      {"--level easy", "", {}, 0, 14, false},
      {"--level MEDIUM", "", {}, 15, 24, false},
      {"--level Hard --symmetry 2fold", "", {}, 25, 37, true},
      {"--level expert", "", {}, 38, 49, false},
      {"--rating 5.0-9.9", "--x", {3, 3, true}, 50, 99, false},
      {"--level medium", "--box 2x3 --p", {2, 3, false, true}, 15, 24, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.band) + " " + c.shape);
    const auto result = RunProgram(Cli(std::string("generate --count 3 --seed 5 ") + c.band + " " + c.shape));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = LinesOf(result.out);
    ASSERT_EQ(lines.size(), 3u) << result.out;
    std::string puzzles;
    for (const std::string& text : lines) {
      const Line line = Fields(text);
      EXPECT_GE(Tenths(line.rating), c.low) << text;
      EXPECT_LE(Tenths(line.rating), c.high) << text;
      ExpectUniqueAndMinimal(c.rules, line.puzzle, c.twofold);
      puzzles += line.puzzle + "\n";
    }
    // rate --batch gives each puzzle the rating and level of its line.
    const auto rated = RunProgram(Cli(std::string("rate --batch ") + c.shape), puzzles);
    const std::vector<std::string> rateLines = LinesOf(rated.out);
    ASSERT_EQ(rateLines.size(), lines.size()) << rated.err;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Line made = Fields(lines[i]);
      EXPECT_EQ(rateLines[i].rfind(made.rating + "\t" + made.level + "\t", 0), 0u) << rateLines[i];
    }
  }
}

TEST(CliGenerateTest, SameSeedSameLinesWhateverTheWorkers) {
  const std::string args = "generate --count 5 --seed 11 --level hard";
  const auto one = RunProgram(Cli(args + " --jobs 1"));
  ASSERT_EQ(one.exitCode, 0) << one.err;
  EXPECT_EQ(LinesOf(one.out).size(), 5u);
  EXPECT_EQ(RunProgram(Cli(args + " --jobs 2")).out, one.out);
  EXPECT_EQ(RunProgram(Cli(args + " --jobs 3")).out, one.out);
  EXPECT_NE(RunProgram(Cli("generate --count 5 --seed 12 --level hard")).out, one.out);
}

TEST(CliGenerateTest, UsageErrors) {
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"generate", "generate needs --level LEVEL or --rating MIN-MAX"},
      {"generate --level easy --rating 1.0-2.0", "generate takes --level or --rating, not both"},
      {"generate --level simple", "unknown level 'simple' (levels: Easy, Medium, Hard, Expert, Extreme)"},
      {"generate --rating 5-3",
       "--rating must be MIN-MAX, two ratings such as 3.8-4.9 with MIN at most MAX, not '5-3'"},
      {"generate --rating 4.25-5",
       "--rating must be MIN-MAX, two ratings such as 3.8-4.9 with MIN at most MAX, not '4.25-5'"},
      {"generate --rating 4", "--rating must be MIN-MAX, two ratings such as 3.8-4.9 with MIN at most MAX, not '4'"},
      {"generate --level easy --batch", "generate takes no --batch (quillion-cli generate --help lists its options)"},
      {"generate --level easy --methods fish",
       "generate takes no --methods (quillion-cli generate --help lists its options)"},
      {"generate --level easy puzzle.txt", "generate reads no FILE (got 'puzzle.txt')"},
      {"generate --level easy --count 0", "--count must be a whole number from 1 to 2147483647, not '0'"},
      {"rate --level easy", "rate takes no --level (quillion-cli rate --help lists its options)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const auto result = RunProgram(Cli(c.args));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("quillion-cli: ") + c.message + "\n");
  }
  const auto help = RunProgram(Cli("generate --help"));
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--level LEVEL"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("--rating MIN-MAX"), std::string::npos) << help.out;
  EXPECT_NE(RunProgram(Cli("--help")).out.find("  generate"), std::string::npos);
}

// 4x4 puzzles are all easy: a band above them ends the run after the
// documented number of attempts, with one line and status 1.
TEST(CliGenerateTest, GivesUpWhenTheBandIsNeverReached) {
  const auto result = RunProgram(Cli("generate --box 2x2 --level extreme --count 3 --seed 1 --jobs 2"));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "quillion-cli: no puzzle of level Extreme in 2000 attempts: giving up\n");
  const auto range = RunProgram(Cli("generate --box 2x2 --rating 6.0-9.9 --seed 1"));
  EXPECT_EQ(range.exitCode, 1);
  EXPECT_EQ(range.err, "quillion-cli: no puzzle of rating 6.0-9.9 in 2000 attempts: giving up\n");
}

// Ctrl+C ends a run like any other batch: the lines so far, one line on
// standard error, status 130.
TEST(CliGenerateTest, CtrlCEndsTheRun) {
  testing::TempDir dir;
  const std::string out = dir.File("out"), err = dir.File("err");
  testing::BackgroundProgram cli("exec " + Cli("generate --box 2x2 --level easy --count 1000000 --seed 3 --jobs 1") +
                                 " >'" + out + "' 2>'" + err + "'");
  ASSERT_TRUE(testing::WaitUntil([&] { return !testing::ReadFile(out).empty(); }, 120s));
  cli.Signal(SIGINT);
  ASSERT_TRUE(cli.WaitForExit(120s));
  EXPECT_EQ(cli.ExitCode(), 130);
  EXPECT_TRUE(std::regex_match(testing::ReadFile(err),
                               std::regex("quillion-cli: stopped by Ctrl\\+C: \\d+ of 1000000 puzzles printed\n")))
      << testing::ReadFile(err);
  const std::string text = testing::ReadFile(out);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
}

}  // namespace
}  // namespace quillion
