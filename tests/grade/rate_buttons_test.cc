// Rate puzzle and Hint as clicks on their buttons, through the panel: the
// lines in the pane, the hint's cells for the grid view, nothing applied; the
// plain lines of a solved position, one without a solution and one the
// techniques cannot advance; "Abort" on the running command's button, the
// stops, and the other commands waiting meanwhile.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/edit_commands.h"
#include "grade/hint_command.h"
#include "grade/rate_command.h"
#include "shell/controls.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "textio/puzzle_commands.h"

namespace quillion {
namespace {

// Rated 2.5 by SE: singles, direct hidden pairs and one direct hidden triple.
const std::string kPuzzle = "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19";
const std::string kSolution = "574268193832915764691437528753624981126789345948351276319876452485192637267543819";

struct Bench {
  HeadlessPanel panel;
  Workbench wb{panel, 1};
  Bench() {
    StartUp(wb);
    panel.TakeLines();
  }
  void Paste(const std::string& text) {
    EXPECT_TRUE(PastePuzzle(wb, text));
    panel.TakeLines();
  }
};

TEST(RateButtonsTest, RatePuzzleLogsTheStepsAndTheSummaryAndAppliesNothing) {
  Bench b;
  b.Paste(kPuzzle);
  const auto grid = b.wb.puzzle.grid;
  const int candidates = b.wb.puzzle.candCount;
  EXPECT_TRUE(ClickButton(b.wb, Control::BRatePuzzle));
  const std::vector<std::string> lines = b.panel.TakeLines();
  ASSERT_EQ(lines.size(), 81u - 27u + 1u);  // one placement a step, then the summary
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_TRUE(std::regex_match(lines[i], std::regex(R"(\d\.\d  \S.*)"))) << lines[i];
  }
  EXPECT_TRUE(std::regex_match(lines.back(),
                               std::regex(R"(Rating 2\.5 \(Hard\), score \d+, deciding step: Direct Hidden Triple)")))
      << lines.back();
  EXPECT_EQ(b.wb.puzzle.grid, grid);
  EXPECT_EQ(b.wb.puzzle.candCount, candidates);
  EXPECT_EQ(b.panel.Caption(Control::BRatePuzzle), "Rate puzzle");
  EXPECT_FALSE(b.wb.IsBusy());
}

TEST(RateButtonsTest, PuzzlesWithoutOneSolutionAreNotRated) {
  const struct {
    std::string puzzle;
    std::string_view line;
  } cases[] = {
      {"11" + std::string(79, '.'), kNoSolutionNotRated},
      {std::string(81, '.'), kSeveralSolutionsNotRated},
  };
  for (const auto& c : cases) {
    Bench b;
    b.Paste(c.puzzle);
    ClickButton(b.wb, Control::BRatePuzzle);
    EXPECT_EQ(b.panel.TakeLines(), std::vector<std::string>{std::string(c.line)}) << c.puzzle;
  }
}

// The hint from a position reached by hand: the rater's first step from it,
// with its cells for the grid view while the grid stays as it is.
TEST(RateButtonsTest, HintLogsTheNextStepAndMarksItsCells) {
  Bench b;
  b.Paste(kPuzzle);
  // Three digits of the solution placed by hand.
  for (int cell : {2, 3, 5}) EXPECT_TRUE(EditCell(b.wb, cell, kSolution[cell] - '0'));
  const auto grid = b.wb.puzzle.grid;
  const int candidates = b.wb.puzzle.candCount;

  Rater rater(b.wb);
  const Rater::Hint expected = rater.NextStep(b.wb.puzzle);
  ASSERT_EQ(expected.outcome, Rater::HintOutcome::Step);

  EXPECT_TRUE(ClickButton(b.wb, Control::BHint));
  EXPECT_EQ(b.panel.TakeLines(), std::vector<std::string>{expected.step.line});
  EXPECT_EQ(b.wb.puzzle.grid, grid);
  EXPECT_EQ(b.wb.puzzle.candCount, candidates);
  const StepCells* cells = b.wb.HintCells();
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->changed, expected.step.cells.changed);
  EXPECT_EQ(cells->causes, expected.step.cells.causes);
  EXPECT_FALSE(cells->changed.empty());
  EXPECT_EQ(b.panel.Caption(Control::BHint), "Hint");

  // Another digit: the marked cells belong to the grid before it.
  EXPECT_TRUE(EditCell(b.wb, 6, kSolution[6] - '0'));
  EXPECT_EQ(b.wb.HintCells(), nullptr);
}

TEST(RateButtonsTest, HintPlainLines) {
  std::string wrong = kPuzzle;
  wrong[2] = '9';  // the solution has 4 there
  const struct {
    std::string position;
    std::string_view line;
  } cases[] = {
      {kSolution, kHintSolved},
      {wrong, kHintNoSolution},
      {std::string(81, '.'), kHintStuck},
  };
  for (const auto& c : cases) {
    Bench b;
    b.Paste(c.position);
    ClickButton(b.wb, Control::BHint);
    EXPECT_EQ(b.panel.TakeLines(), std::vector<std::string>{std::string(c.line)}) << c.position;
    EXPECT_EQ(b.wb.HintCells(), nullptr);
  }
}

// While it runs the command's button reads "Abort" and the box size is
// disabled; a click on it or on Stop Reduce stops it, and everything is put
// back.
TEST(RateButtonsTest, AbortAndStopReduceStopTheCommand) {
  const struct {
    Control command;
    Control stop;
    std::string_view caption;
    std::string_view stopped;
  } cases[] = {
      {Control::BRatePuzzle, Control::BRatePuzzle, kRatePuzzleCaption, kRatingStopped},
      {Control::BRatePuzzle, Control::BStop, kRatePuzzleCaption, kRatingStopped},
      {Control::BHint, Control::BHint, kHintCaption, kHintStopped},
      {Control::BHint, Control::BStop, kHintCaption, kHintStopped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ControlName(c.command)) + " stopped by " + std::string(ControlName(c.stop)));
    Bench b;
    b.Paste(kPuzzle);
    bool looked = false;
    b.panel.At(1, [&] {
      looked = true;
      EXPECT_EQ(b.panel.Caption(c.command), kAbortCaption);
      EXPECT_TRUE(b.panel.IsEnabled(c.command));
      EXPECT_FALSE(b.panel.IsEnabled(Control::SpinEditRow));
      EXPECT_FALSE(b.panel.IsEnabled(Control::SpinEditCol));
      EXPECT_TRUE(ClickButton(b.wb, c.stop));
    });
    ClickButton(b.wb, c.command);
    EXPECT_TRUE(looked);
    EXPECT_EQ(b.panel.TakeLines(), std::vector<std::string>{std::string(c.stopped)});
    EXPECT_EQ(b.panel.Caption(c.command), c.caption);
    EXPECT_TRUE(b.panel.IsEnabled(Control::SpinEditRow));
    EXPECT_TRUE(b.panel.IsEnabled(Control::SpinEditCol));
    EXPECT_FALSE(b.wb.stopRequested);
    EXPECT_FALSE(b.wb.IsBusy());

    // The next click runs to its end.
    ClickButton(b.wb, c.command);
    EXPECT_NE(b.panel.TakeLines().back(), c.stopped);
  }
}

// Clicks on the puzzle's commands while a rating runs do nothing; so do Rate
// puzzle and Hint while another command runs.
TEST(RateButtonsTest, OtherCommandsWaitWhileTheRatingRuns) {
  Bench b;
  b.Paste(kPuzzle);
  const auto grid = b.wb.puzzle.grid;
  b.panel.At(1, [&] {
    for (Control c :
         {Control::BSATSolver, Control::BReduceBasic, Control::BDefault, Control::BPermute, Control::BHint}) {
      ClickButton(b.wb, c);
    }
    EXPECT_EQ(b.wb.puzzle.grid, grid);
  });
  ClickButton(b.wb, Control::BRatePuzzle);
  const std::vector<std::string> lines = b.panel.TakeLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.back().starts_with("Rating 2.5 (Hard)")) << lines.back();
  EXPECT_EQ(b.panel.Caption(Control::BSATSolver), "Solve puzzle");
  EXPECT_EQ(b.panel.Caption(Control::BHint), "Hint");

  b.panel.At(b.panel.EventPasses() + 1, [&] {
    const std::size_t before = b.panel.Lines().size();
    ClickButton(b.wb, Control::BRatePuzzle);
    ClickButton(b.wb, Control::BHint);
    EXPECT_EQ(b.panel.Lines().size(), before);
    ClickButton(b.wb, Control::BStop);
  });
  b.panel.SetChecked(Control::CheckSATSolver, false);
  b.panel.SetChecked(Control::CheckVerbose, true);  // events between the passes
  ClickButton(b.wb, Control::BSATSolver);
  EXPECT_EQ(b.panel.Caption(Control::BRatePuzzle), "Rate puzzle");
}

}  // namespace
}  // namespace quillion
