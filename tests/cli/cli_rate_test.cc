// `quillion-cli rate` and `hint`: the rated steps and the summary line, the
// batch lines of every verdict with two workers, the hint's line, and their
// own help.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/reference_solver.h"
#include "support/run_program.h"

namespace quillion {
namespace {

using testing::Cli;
using testing::LinesOf;
using testing::RunProgram;

// A puzzle of the SE-rated sample whose hardest step was checked by hand
// (SE: 2.5, a direct hidden triple).
const std::string kDirectTriple = "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19";

TEST(CliRateTest, PrintsTheStepsWithTheirValuesThenTheSummary) {
  const auto result = RunProgram(Cli("rate"), kDirectTriple + "\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<std::string> lines = LinesOf(result.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(std::regex_match(lines.back(),
                               std::regex(R"(Rating 2\.5 \(Hard\), score \d+, deciding step: Direct Hidden Triple)")))
      << lines.back();
  // The steps follow the paste's status line, each with its value in front.
  const auto status = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("candidates(pencilmarks)") != std::string::npos;
  });
  ASSERT_NE(status, lines.end());
  int steps = 0;
  for (auto it = status + 2; it + 1 < lines.end(); ++it, ++steps) {
    EXPECT_TRUE(std::regex_match(*it, std::regex(R"(\d+\.\d  \S.*)"))) << *it;
  }
  EXPECT_EQ(steps, 81 - 27);  // one placement per step: singles and direct hidden subsets
}

TEST(CliRateTest, BatchLinesForEveryVerdict) {
  const std::string noSolution = "11" + std::string(79, '.');
  const std::string several = std::string(81, '.');
  const auto result = RunProgram(Cli("rate --batch --jobs 2"),
                                 kDirectTriple + "\n" + noSolution + "\n# a comment\n" + several + "\nnonsense\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<std::string> lines = LinesOf(result.out);
  ASSERT_EQ(lines.size(), 4u) << result.out;
  EXPECT_TRUE(std::regex_match(lines[0], std::regex("2\\.5\tHard\t\\d+\tDirect Hidden Triple\t" + kDirectTriple)))
      << lines[0];
  EXPECT_EQ(lines[1], "unsolvable\t" + noSolution);
  EXPECT_EQ(lines[2], "multiple\t" + several);
  EXPECT_EQ(lines[3], "rejected\tnonsense");
  // Standard error says why the line was rejected, by its number in the input.
  EXPECT_EQ(result.err.rfind("quillion-cli: line 5 rejected: ", 0), 0u) << result.err;
}

// --triple adds one line after the summary, and a field before the puzzle
// of a rated batch line (the others keep theirs); the lines before it are
// those without it. SE 1.2.1.3 gives this puzzle of diabolical.txt
// 7.2/7.1/6.6: its first step is a chain.
TEST(CliRateTest, TripleLineAndField) {
  const std::string chainFirst = "...8..7......7..194.7..265.1....9....24.3.97....6....1.539..1.484..6......2..5...";
  const auto plain = RunProgram(Cli("rate"), chainFirst + "\n");
  const auto single = RunProgram(Cli("rate --triple"), chainFirst + "\n");
  ASSERT_EQ(single.exitCode, 0) << single.err;
  EXPECT_EQ(single.out, plain.out + "ER/EP/ED 7.2/7.1/6.6\n");

  const std::string several = std::string(81, '.');
  const auto batch = RunProgram(Cli("rate --batch --triple --jobs 2"), chainFirst + "\n" + several + "\n");
  ASSERT_EQ(batch.exitCode, 0) << batch.err;
  const std::vector<std::string> lines = LinesOf(batch.out);
  ASSERT_EQ(lines.size(), 2u) << batch.out;
  EXPECT_TRUE(std::regex_match(lines[0], std::regex("7\\.2\tExtreme\t\\d+\tAIC\t7\\.2/7\\.1/6\\.6\t" + chainFirst)))
      << lines[0];
  EXPECT_EQ(lines[1], "multiple\t" + several);
}

// A nearly empty 169x169 grid: its formula passes 40 million clauses even in
// the compact form, so whether it has one solution is not settled, at once.
TEST(CliRateTest, APuzzleWhoseSolutionsAreNotCountedIsNotRated) {
  const std::string puzzle = testing::OneLineText(testing::SparseGrid(13));
  const auto batch = RunProgram(Cli("rate --batch --box 13x13"), puzzle + "\n");
  ASSERT_EQ(batch.exitCode, 0) << batch.err;
  EXPECT_EQ(batch.out, "unsettled\t" + puzzle + "\n");
  const auto single = RunProgram(Cli("rate --box 13x13"), puzzle + "\n");
  ASSERT_EQ(single.exitCode, 0) << single.err;
  EXPECT_EQ(LinesOf(single.out).back(), "Whether the puzzle has one solution was not settled: not rated.");
}

TEST(CliRateTest, NestedForcingChainIsNotMarked) {
  // The second puzzle of the hard list: no forcing chain of singles finishes
  // it; refutations nested in an assumption do (SE 1.2.1.3: 9.5).
  const std::string hard = "7.8...3.....2.1...5.........4.....263...8.......1...9..9.6....4....7.5...........";
  const auto result = RunProgram(Cli("rate --batch"), hard + "\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(std::regex_match(result.out, std::regex("9\\.5\tExtreme\t\\d+\tNested Forcing Chain\t" + hard + "\n")))
      << result.out;
}

TEST(CliRateTest, HintIsTheFirstRatedStep) {
  const auto rated = RunProgram(Cli("rate"), kDirectTriple + "\n");
  const auto hint = RunProgram(Cli("hint"), kDirectTriple + "\n");
  ASSERT_EQ(hint.exitCode, 0) << hint.err;
  const std::vector<std::string> rateLines = LinesOf(rated.out), hintLines = LinesOf(hint.out);
  const auto status = std::find_if(rateLines.begin(), rateLines.end(), [](const std::string& l) {
    return l.find("candidates(pencilmarks)") != std::string::npos;
  });
  ASSERT_LT(status + 2, rateLines.end());
  const std::string firstStep = (status + 2)->substr((status + 2)->find("  ") + 2);
  EXPECT_EQ(hintLines.back(), firstStep);

  const auto batch = RunProgram(Cli("hint --batch"), kDirectTriple + "\n" + std::string(81, '.') + "\n");
  EXPECT_EQ(batch.out, firstStep + "\nThe techniques cannot advance from this position.\n");
}

// The hint works from the candidates the text holds. A Sukaku string of the
// puzzle whose empty cells hold every digit reads as the plain puzzle (the
// reader strikes the digits that filled cells see) and gets its hint; with
// the solution's 4 gone from r1c3 the hint names that cell, in single and
// batch mode.
TEST(CliRateTest, HintTakesTheCandidatesOfTheText) {
  // Nine places a cell; a filled cell holds its one digit at its place.
  std::string sukaku;
  for (char c : kDirectTriple) {
    std::string cell = c == '.' ? "123456789" : "000000000";
    if (c != '.') cell[static_cast<std::size_t>(c - '1')] = c;
    sukaku += cell;
  }
  std::string lost = sukaku;
  lost[2 * 9 + 3] = '0';  // r1c3: its 4
  const auto plain = RunProgram(Cli("hint"), kDirectTriple + "\n");
  const auto whole = RunProgram(Cli("hint"), sukaku + "\n");
  const auto without4 = RunProgram(Cli("hint"), lost + "\n");
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  EXPECT_EQ(LinesOf(whole.out).back(), LinesOf(plain.out).back());
  const std::string named = "The candidates shown have lost a solution digit in r1c3.";
  EXPECT_EQ(LinesOf(without4.out).back(), named) << without4.out;
  const auto batch = RunProgram(Cli("hint --batch"), sukaku + "\n" + lost + "\n");
  EXPECT_EQ(batch.out, LinesOf(plain.out).back() + "\n" + named + "\n");
}

TEST(CliRateTest, HelpSaysWhatTheLinesMean) {
  const auto rate = RunProgram(Cli("rate --help"));
  EXPECT_EQ(rate.exitCode, 0);
  EXPECT_NE(rate.out.find("Rating 4.2 (Expert), score 1234, deciding step: XY-Wing"), std::string::npos) << rate.out;
  EXPECT_NE(rate.out.find("RATING<TAB>LEVEL<TAB>SCORE<TAB>TECHNIQUE<TAB>PUZZLE"), std::string::npos) << rate.out;
  const auto hint = RunProgram(Cli("hint --help"));
  EXPECT_EQ(hint.exitCode, 0);
  EXPECT_NE(hint.out.find("Nothing is applied."), std::string::npos) << hint.out;
}

TEST(CliRateTest, OwnMethodsAreSwitchNames) {
  const auto result = RunProgram(Cli("solve --no-sat --methods hidden-singles,xy-wing,colouring,finned-fish,aic"),
                                 kDirectTriple + "\n");
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

}  // namespace
}  // namespace quillion
