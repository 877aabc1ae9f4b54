// Generate puzzle as a click on its button, through the panel: a puzzle of
// the level chosen that the reference solver finds unique, rated within the
// level by a rater of its own, placed as the new puzzle; a stop (Abort or
// Stop Reduce) at any point of the run, and a level never reached, leave the
// puzzle as it was with a line saying so; the button reads "Abort" only
// while the command runs.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "grade/generate_command.h"
#include "grade/rate_command.h"
#include "grade/rater.h"
#include "grade/rating_scale.h"
#include "shell/controls.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "support/reference_solver.h"
#include "support/sanitized_build.h"
#include "support/solver_fixtures.h"
#include "support/variant_puzzles.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

namespace quillion {
namespace {

const std::string kPuzzle = "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19";

struct Bench {
  HeadlessPanel panel;
  Workbench wb{panel, 7};
  Bench() {
    StartUp(wb);
    EXPECT_TRUE(PastePuzzle(wb, kPuzzle));
    panel.TakeLines();
  }
  void ChooseLevel(std::string_view level) {
    const auto choices = ChoicesOf(Control::ComboGenerateLevel);
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (choices[i] == level) panel.SetChoiceIndex(Control::ComboGenerateLevel, static_cast<int>(i));
    }
    ASSERT_EQ(choices[static_cast<std::size_t>(panel.ChoiceIndex(Control::ComboGenerateLevel))], level);
  }
};

testing::Grid GridOf(const std::vector<std::uint16_t>& cells) { return testing::Grid(cells.begin(), cells.end()); }

// The controls as the command found them, and nothing running.
void ExpectControlsBack(const Bench& b) {
  EXPECT_EQ(b.panel.Caption(Control::BGeneratePuzzle), kGeneratePuzzleCaption);
  EXPECT_TRUE(b.panel.IsEnabled(Control::SpinEditRow));
  EXPECT_TRUE(b.panel.IsEnabled(Control::SpinEditCol));
  EXPECT_FALSE(b.wb.IsBusy());
}

TEST(GenerateButtonTest, MakesAUniquePuzzleOfTheLevelAndPlacesIt) {
  for (const char* level : {"Easy", "Medium"}) {
    SCOPED_TRACE(level);
    Bench b;
    b.ChooseLevel(level);
    EXPECT_TRUE(ClickButton(b.wb, Control::BGeneratePuzzle));
    const std::vector<std::string> lines = b.panel.TakeLines();
    ASSERT_FALSE(lines.empty());
    std::smatch m;
    ASSERT_TRUE(std::regex_match(
        lines.back(), m,
        std::regex(R"(Generated puzzle: rating (\d\.\d) \((\w+)\), (\d+) givens, \d+ attempts, \d+ s\.)")))
        << lines.back();
    EXPECT_EQ(m[2].str(), level);

    // The new puzzle is the grid and its givens, and nothing else is placed.
    const Puzzle& pz = b.wb.puzzle;
    EXPECT_EQ(b.wb.givens, pz.grid);
    EXPECT_NE(OneLineForm(pz), OneLineForm(Bench().wb.puzzle));
    const testing::Grid givens = GridOf(pz.grid);
    EXPECT_EQ(std::stoi(m[3].str()),
              static_cast<int>(std::count_if(givens.begin(), givens.end(), [](int d) { return d != 0; })));
    EXPECT_EQ(testing::Solutions({3, 3}, givens, 2).size(), 1u) << OneLineForm(pz);

    // A rater of its own agrees on the rating and the level.
    HeadlessPanel panel;
    Workbench judge(panel, 1);
    StartUp(judge);
    Rater rater(judge);
    const Rating rating = rater.Rate(pz, {.lines = false});
    ASSERT_EQ(rating.verdict, RatingVerdict::Rated);
    EXPECT_EQ(RatingField(rating), m[1].str());
    EXPECT_EQ(LevelName(LevelOf(rating.rating)), level);
    ExpectControlsBack(b);
    EXPECT_TRUE(b.panel.IsEnabled(Control::BSATSolver));
  }
}

// The rules that the window has no switch for (kept in ruleFlags) and the
// irregular regions reach the attempts: the puzzle is unique under them.
TEST(GenerateButtonTest, RulesWithoutASwitchAndRegionsGoIntoTheAttempts) {
  Bench b;
  const testing::RuleCase rules = testing::Rules(3, 3, "RK");
  b.wb.regionLayout = testing::CoreRegions(rules);
  b.wb.SetRuleSwitches(testing::CoreRules(rules));
  b.ChooseLevel("Easy");
  EXPECT_TRUE(ClickButton(b.wb, Control::BGeneratePuzzle));
  const std::vector<std::string> lines = b.panel.TakeLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.back().starts_with("Generated puzzle: rating")) << lines.back();
  EXPECT_TRUE(b.wb.puzzle.HasRegions());
  EXPECT_EQ(testing::Solutions(rules, GridOf(b.wb.puzzle.grid), 2).size(), 1u) << OneLineForm(b.wb.puzzle);
}

// The click that stops the run comes at the n-th processing of events: at
// once, or later in a grid, a reduction or a rating.
TEST(GenerateButtonTest, AStopLeavesThePuzzleAsItWas) {
  for (const Control stop : {Control::BGeneratePuzzle, Control::BStop}) {
    for (const int n : {1, 2, 5, 20}) {
      SCOPED_TRACE(std::string(ControlName(stop)) + " at event pass " + std::to_string(n));
      Bench b;
      b.ChooseLevel("Expert");
      const std::vector<std::uint16_t> grid = b.wb.puzzle.grid;
      const std::vector<std::uint16_t> givens = b.wb.givens;
      const int candidates = b.wb.puzzle.candCount;
      bool clicked = false;
      b.panel.At(n, [&] {
        EXPECT_EQ(b.panel.Caption(Control::BGeneratePuzzle), kAbortCaption);
        EXPECT_FALSE(b.panel.IsEnabled(Control::SpinEditRow));
        ClickButton(b.wb, stop);
        clicked = true;
      });
      EXPECT_EQ(GeneratePuzzleClick(b.wb), GenerateClickOutcome::Stopped);
      ASSERT_TRUE(clicked) << "the run ended before the click";
      const std::vector<std::string> lines = b.panel.TakeLines();
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.back(), kGenerateStopped);
      EXPECT_EQ(b.wb.puzzle.grid, grid);
      EXPECT_EQ(b.wb.givens, givens);
      EXPECT_EQ(b.wb.puzzle.candCount, candidates);
      EXPECT_FALSE(b.wb.stopRequested);
      ExpectControlsBack(b);
    }
  }
}

// On a 36x36 grid a puzzle takes seconds: the first progress line (attempt,
// givens left, time) comes within two seconds, and Abort then ends the run
// within a fraction of a second.
TEST(GenerateButtonTest, AProgressLineComesWithinTwoSecondsAndAbortEndsTheRunAtOnce) {
  using Clock = std::chrono::steady_clock;
  Bench b;
  ChooseBoxSize(b.wb, 6, 6);
  b.panel.TakeLines();
  b.ChooseLevel("Expert");
  const std::regex progress(R"(Attempt 1 of 2000, \d+ givens left, 1 s\.)");
  const Clock::time_point start = Clock::now();
  Clock::time_point firstLine{}, click{};
  std::string line;
  b.panel.SetLineSink([&](const std::string& text) {
    if (firstLine == Clock::time_point{} && std::regex_match(text, progress)) {
      firstLine = Clock::now();
      line = text;
    }
  });
  b.panel.OnEveryEvent([&] {
    if (firstLine == Clock::time_point{} || click != Clock::time_point{}) return;
    click = Clock::now();
    ClickButton(b.wb, Control::BGeneratePuzzle);
  });
  EXPECT_EQ(GeneratePuzzleClick(b.wb), GenerateClickOutcome::Stopped);
  const Clock::time_point end = Clock::now();
  ASSERT_NE(firstLine, Clock::time_point{}) << "no progress line";
  EXPECT_LE(firstLine - start, std::chrono::seconds(2)) << line;
  ASSERT_NE(click, Clock::time_point{});
  EXPECT_LE(end - click, testing::kSanitizedBuild ? std::chrono::milliseconds(1500) : std::chrono::milliseconds(500));
  EXPECT_EQ(b.panel.TakeLines().back(), kGenerateStopped);
  ExpectControlsBack(b);
}

// 4x4 puzzles need singles alone: Extreme is never reached.
TEST(GenerateButtonTest, GivesUpWithALineAndKeepsThePuzzle) {
  Bench b;
  ChooseBoxSize(b.wb, 2, 2);
  ASSERT_TRUE(PastePuzzle(b.wb, "1.......2......."));
  b.panel.TakeLines();
  b.ChooseLevel("Extreme");
  const std::vector<std::uint16_t> grid = b.wb.puzzle.grid;
  EXPECT_TRUE(ClickButton(b.wb, Control::BGeneratePuzzle));
  const std::vector<std::string> lines = b.panel.TakeLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "No Extreme puzzle in 2000 attempts: giving up; the puzzle is as it was.");
  EXPECT_EQ(b.wb.puzzle.grid, grid);
  ExpectControlsBack(b);
}

// While another command runs the click does nothing.
TEST(GenerateButtonTest, DoesNothingWhileAnotherCommandRuns) {
  Bench b;
  const std::vector<std::uint16_t> grid = b.wb.puzzle.grid;
  b.panel.At(1, [&] { EXPECT_EQ(GeneratePuzzleClick(b.wb), GenerateClickOutcome::Ignored); });
  ClickButton(b.wb, Control::BRatePuzzle);
  EXPECT_GE(b.panel.EventPasses(), 1);
  EXPECT_EQ(b.wb.puzzle.grid, grid);
  EXPECT_EQ(b.panel.Caption(Control::BGeneratePuzzle), kGeneratePuzzleCaption);
}

}  // namespace
}  // namespace quillion
