#include "grade/generate_command.h"

#include <chrono>
#include <optional>
#include <span>

#include "grade/rating_scale.h"
#include "shell/abort_caption.h"
#include "shell/controls.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "textio/printer.h"

namespace quillion {

namespace {

using Clock = std::chrono::steady_clock;

std::string Seconds(Clock::duration elapsed) {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
}

// The progress lines in the user's pane (grade/generate_progress.h), written
// when one is due, at a report or whenever events run (a rating or a
// uniqueness question reports nothing while it runs).
class ProgressLines {
 public:
  ProgressLines(Workbench& user, int attempts) : user_(user), progress_(attempts) {}
  void Report(int attempt, int givens) {
    progress_.Report(attempt, givens);
    WriteWhenDue();
  }
  void WriteWhenDue() {
    if (const std::optional<std::string> line = progress_.LineWhenDue()) user_.Log(*line);
  }

 private:
  Workbench& user_;
  GenerateProgress progress_;
};

// The panel of the attempts' workbench: the user's settings copied in, the
// lines of the reductions kept out of the pane, the progress lines written
// when due, and the user's events and stop requests passed on.
class AttemptPanel final : public HeadlessPanel {
 public:
  AttemptPanel(Workbench& user, ProgressLines& progress) : user_(user), progress_(progress) {}
  void ProcessEvents() override {
    TakeLines();
    progress_.WriteWhenDue();
    user_.ProcessEvents();
    if (user_.stopRequested && attempts != nullptr) attempts->stopRequested = true;
  }
  Workbench* attempts = nullptr;

 private:
  Workbench& user_;
  ProgressLines& progress_;
};

// The box size, the rules, the methods and size limits and the symmetry the
// user set. The reduction runs to its end and writes no steps; it solves in
// this process, so no formula file is written into the user's folder.
void CopySettings(const Workbench& user, Workbench& attempts) {
  StartUp(attempts);
  ChooseBoxSize(attempts, user.puzzle.boxRows, user.puzzle.boxCols);
  for (const ControlSpec& spec : AllControls()) {
    switch (spec.kind) {
      case ControlKind::CheckBox:
      case ControlKind::RadioButton:
        attempts.panel.SetChecked(spec.id, user.panel.IsChecked(spec.id));
        break;
      case ControlKind::SpinEdit:
        if (spec.id == Control::SpinEditRow || spec.id == Control::SpinEditCol) break;
        attempts.panel.SetSpinMaximum(spec.id, user.panel.SpinMaximum(spec.id));
        attempts.panel.SetSpinValue(spec.id, user.panel.SpinValue(spec.id));
        break;
      default:
        break;
    }
  }
  attempts.panel.SetChecked(Control::CheckSingleStep, false);
  attempts.panel.SetChecked(Control::CheckVerbose, false);
  // The rules without a window control, and the regions, are no controls.
  attempts.ruleFlags = user.ruleFlags;
  attempts.regionLayout = user.regionLayout;
  attempts.extraRegions = user.extraRegions;
  attempts.embeddedSolver = true;
  attempts.SyncVariants();
}

}  // namespace

std::string GaveUpLine(std::string_view level, int attempts) {
  return "No " + std::string(level) + " puzzle in " + std::to_string(attempts) +
         " attempts: giving up; the puzzle is as it was.";
}

GenerateClickOutcome GeneratePuzzleClick(Workbench& wb, int attempts) {
  const bool stopClick = wb.panel.Caption(Control::BGeneratePuzzle) == kAbortCaption;
  if (!StartsAbortableCommand(wb, Control::BGeneratePuzzle, kGeneratePuzzleCaption)) {
    return stopClick ? GenerateClickOutcome::StopRequest : GenerateClickOutcome::Ignored;
  }
  const AbortCaptionScope abortCaption(wb.panel, Control::BGeneratePuzzle);
  Workbench::BusyScope busy(wb);
  const std::span<const std::string_view> levels = ChoicesOf(Control::ComboGenerateLevel);
  const std::string level(levels[static_cast<std::size_t>(wb.panel.ChoiceIndex(Control::ComboGenerateLevel))]);
  wb.Log("Generating a puzzle of level " + level + ".");
  wb.ProcessEvents();  // the window shows the command running at once

  const Clock::time_point start = Clock::now();
  ProgressLines progress(wb, attempts);
  AttemptPanel panel(wb, progress);
  Workbench attemptsWb(panel, wb.Rng()());
  panel.attempts = &attemptsWb;
  CopySettings(wb, attemptsWb);
  attemptsWb.ListenTo(wb.Bell());
  Rater rater(attemptsWb);
  const auto report = [&](int attempt, int givens) {
    panel.TakeLines();
    progress.Report(attempt, givens);
  };
  GeneratedPuzzle made;
  if (!wb.stopRequested) made = GeneratePuzzle(attemptsWb, rater, *LevelBand(level), attempts, report);
  // A stop that came after the attempts last let events run still counts.
  if (wb.stopRequested) made.outcome = GenerateOutcome::Stopped;
  wb.stopRequested = false;

  switch (made.outcome) {
    case GenerateOutcome::Made:
      break;
    case GenerateOutcome::Stopped:
      wb.Log(kGenerateStopped);
      return GenerateClickOutcome::Stopped;
    case GenerateOutcome::GaveUp:
      wb.Log(GaveUpLine(level, made.attempts));
      return GenerateClickOutcome::GaveUp;
    case GenerateOutcome::NoGrid:
      wb.Log(made.reason);
      return GenerateClickOutcome::NoGrid;
    case GenerateOutcome::Failed:
      wb.Log(made.reason);
      return GenerateClickOutcome::Failed;
  }
  wb.puzzle.grid = made.puzzle.grid;
  wb.puzzle.RebuildCandidates();
  wb.RecordGivens();
  PrintCurrentPuzzle(wb);
  wb.Log("Generated puzzle: rating " + RatingField(made.rating) + " (" +
         std::string(LevelName(LevelOf(made.rating.rating))) + "), " + std::to_string(GivensOf(wb.puzzle)) +
         " givens, " + std::to_string(made.attempts) + " attempts, " + Seconds(Clock::now() - start) + " s.");
  for (Control button : {Control::BSATSolver, Control::BReduceBasic, Control::BReduceSAT}) {
    wb.panel.SetEnabled(button, true);
  }
  return GenerateClickOutcome::Made;
}

}  // namespace quillion
