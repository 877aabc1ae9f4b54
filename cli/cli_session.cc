#include "cli_session.h"

#include <iostream>
#include <string>

#include "batch_session.h"
#include "commands/command_table.h"
#include "convert_command.h"
#include "pdf_command.h"
#include "session_setup.h"
#include "shell/headless_panel.h"
#include "shell/workbench.h"
#include "stop_signals.h"
#include "textio/puzzle_commands.h"

namespace quillion::cli {

namespace {

// Runs the command on the puzzle in hand. False when it is not available.
bool RunCommand(const CliOptions& o, Workbench& wb) {
  if (o.command == "print") return true;
  if (!ClickButton(wb, ButtonOf(o.command))) return false;
  if (o.command == "solve") {
    // A stop (Ctrl+C, SIGTERM) ends the clicks too.
    for (int k = 0;
         k < o.different && wb.panel.IsEnabled(Control::BAddSolution) && !wb.stopRequested && !StopRequested(); ++k) {
      ClickButton(wb, Control::BAddSolution);
    }
  }
  return true;
}

int RunSingle(const CliOptions& o, HeadlessPanel& panel, Workbench& wb, StandardOutput& out) {
  panel.SetLineSink([&out](const std::string& line) { out.Line(line); });
  if (ReadsPuzzle(o.command)) {
    bool read = false;
    {
      const InputPhase reading;
      std::string text;
      if (!ReadInput(o.file, text)) return 2;
      read = o.file.empty() ? PastePuzzle(wb, text) : LoadPuzzleText(wb, o.file, text);
    }
    if (StopSignal() != 0) return SignalStatus(StopSignal());  // it came as the reading ended
    if (!read) {
      out.Flush();
      if (!wb.shapeConflict.empty()) std::cerr << "quillion-cli: " << wb.shapeConflict << '\n';
      return 2;
    }
  }
  if (!RunCommand(o, wb)) {
    out.Flush();
    std::cerr << "quillion-cli: the command '" << o.command << "' is not available in this version\n";
    return 2;
  }
  return 0;
}

}  // namespace

int RunSession(const CliOptions& options, StandardOutput& out) {
  // Events every 100 ms in every long loop: the rater's time budget is looked at there.
  const BellTicker ticker(SessionBell(), kBellTick);
  if (options.command == "convert") return RunConvert(options, out);
  if (options.command == "pdf") return RunPdf(options, out);
  if (options.batch) return RunBatch(options, out);
  HeadlessPanel panel;
  Workbench wb(panel, options.seed.value_or(ClockSeed()));
  ApplyOptions(options, panel, wb);
  StopWhenAsked(panel, wb);
  return RunSingle(options, panel, wb, out);
}

}  // namespace quillion::cli
