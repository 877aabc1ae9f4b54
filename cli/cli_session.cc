#include "cli_session.h"

#include <iostream>
#include <string>

#include "batch_session.h"
#include "cli_commands.h"
#include "session_setup.h"
#include "shell/headless_panel.h"
#include "shell/workbench.h"
#include "stop_signals.h"
#include "textio/puzzle_commands.h"

namespace quillion::cli {

namespace {

int RunSingle(const CliOptions& o, HeadlessPanel& panel, Workbench& wb, StandardOutput& out) {
  panel.SetLineSink([&out](const std::string& line) { out.Line(line); });
  const CliCommand& command = *o.command;
  if (command.readsPuzzle) {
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
  const SingleEnd end = command.single == nullptr ? SingleEnd::Unavailable : command.single(o, wb);
  if (end == SingleEnd::Unavailable) {
    out.Flush();
    std::cerr << "quillion-cli: the command '" << command.name << "' is not available in this version\n";
    return 2;
  }
  return end == SingleEnd::NoGrid ? 1 : 0;
}

}  // namespace

int RunSession(const CliOptions& options, StandardOutput& out) {
  // Events every 100 ms in every long loop: the rater's time budget is looked at there.
  const BellTicker ticker(SessionBell(), kBellTick);
  if (options.command->document != nullptr) return options.command->document(options, out);
  if (options.batch) return RunBatch(options, out);
  HeadlessPanel panel;
  Workbench wb(panel, options.seed.value_or(ClockSeed()));
  ApplyOptions(options, panel, wb);
  StopWhenAsked(panel, wb);
  return RunSingle(options, panel, wb, out);
}

}  // namespace quillion::cli
