// The run functions of the commands that work on a puzzle in a session of
// the workbench as the window's buttons do: print, solve, check,
// reduce-basic and reduce-sat (cli_commands.h). In single mode a command
// clicks its button (print only loads); in batch mode each puzzle line gives
// one result line.
#pragma once

#include <string_view>

#include "batch_runner.h"
#include "cli_commands.h"
#include "cli_options.h"
#include "shell/headless_panel.h"
#include "shell/workbench.h"

namespace quillion::cli {

// Single mode of print: Load or Paste only, which the session did.
SingleEnd LoadOnly(const CliOptions& options, Workbench& wb);

// Single mode: a click on the command's button; Unavailable when it starts
// nothing.
SingleEnd ClickItsButton(const CliOptions& options, Workbench& wb);

// Single mode of random-grid: Random Grid, NoGrid when the rules in force
// allow none.
SingleEnd RandomGridOnce(const CliOptions& options, Workbench& wb);

// Single mode of solve: Solve puzzle, then Find different solution
// --different times while it is enabled and no stop came.
SingleEnd SolveAndFindDifferent(const CliOptions& options, Workbench& wb);

// Batch lines: the puzzle in one-line form ("rejected" for a text that is no
// puzzle), the solve's status and grid, valid or invalid, and the givens
// and the reduced puzzle of the command's button.
BatchResult PrintLine(const CliOptions& options, HeadlessPanel& panel, Workbench& wb, std::string_view text);
BatchResult SolveLine(const CliOptions& options, HeadlessPanel& panel, Workbench& wb, std::string_view text);
BatchResult CheckLine(const CliOptions& options, HeadlessPanel& panel, Workbench& wb, std::string_view text);
BatchResult ReduceLine(const CliOptions& options, HeadlessPanel& panel, Workbench& wb, std::string_view text);

}  // namespace quillion::cli
