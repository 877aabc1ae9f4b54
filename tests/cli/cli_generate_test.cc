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
#include "support/sanitized_build.h"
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

// At 9x9 an attempt is a minimal reduction, above it a thinning by the
// techniques of the level; either way a seed gives the same lines. The
// sanitizers' build makes fewer of the larger puzzles.
TEST(CliGenerateTest, SameSeedSameLinesWhateverTheWorkers) {
  const std::size_t larger = testing::kSanitizedBuild ? 2 : 4;
  const struct {
    std::string args;
    std::size_t count;
  } cases[] = {
      {"--level hard", 5},
      {"--level hard --box 4x4 --symmetry 2fold", larger},
      {"--level extreme --box 3x4", larger},
  };
  for (const auto& c : cases) {
    const std::string args = "generate --count " + std::to_string(c.count) + " --seed 11 " + c.args;
    SCOPED_TRACE(args);
    const auto one = RunProgram(Cli(args + " --jobs 1"));
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(LinesOf(one.out).size(), c.count);
    EXPECT_EQ(RunProgram(Cli(args + " --jobs 3")).out, one.out);
    std::string other = args;
    other.replace(other.find("--seed 11"), 9, "--seed 12");
    EXPECT_NE(RunProgram(Cli(other)).out, one.out);
  }
}

// Up to 9x9 and without NC+ every attempt is the minimal reduction of
// reduce-sat --batch, as before the other shapes were thinned by the
// techniques: with a band that takes every rating, the first attempt's puzzle
// is the line's, the same puzzles as the build before made.
TEST(CliGenerateTest, NineByNineAndSmallerKeepTheirPuzzles) {
  const struct {
    const char* args;
    const char* puzzles[2];
  } cases[] = {
      {"--seed 1",
       {"7....2596......1..6..5.13.4.....57.9.....3..2...716...9.6......1.46....38.7.2..6.",
        "....4...5.6.....7...217.8....5......8..65.....4......1...7...4...73.1.8.5...82.36"}},
      {"--seed 2 --symmetry 2fold",
       {"..2...5.......912894..85....2....9.7...396...6.4....3....43..851689.......5...7..",
        "91..5.......793.8......2..78.2.7.4....9...6....6.4.8.25..4......7.986.......2..18"}},
      {"--seed 3 --x",
       {"7.3.9.4....1..........5.....7....2......8..6......5....65.7..4..2.6............9.",
        "..5...3..3....7....8.1.......15.........4.5...74....2.........4..9...7....24....."}},
      {"--seed 4 --box 2x3 --p", {".6......1..4..6.....51.3...5.1......", ".2.16.3............6...5..4.3....2.."}},
      {"--seed 6 --w",
       {"8......9.2.......1.5.8......6........................7.....85......96.3..36......",
        "..............5.....4.712..65.....34...............7.....7.4....8....6..32..8...5"}},
      {"--seed 5 --box 2x4",
       {"....3....5....12..2..65.....2.8....1.76.8.4.......6...3..234....",
        ".2..6.8..1..74..2......7...4.5.1...7......683.....1..8..3......."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const auto result = RunProgram(Cli(std::string("generate --rating 0.0-99.9 --count 2 ") + c.args));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = LinesOf(result.out);
    ASSERT_EQ(lines.size(), 2u) << result.out;
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(Fields(lines[i]).puzzle, c.puzzles[i]);
  }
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
