// Setting up a headless session of quillion-cli: the controls as the options
// say, a stop (Ctrl+C, SIGTERM, a failed write) as Stop Reduce, and the
// puzzle input.
#pragma once

#include <string>

#include "cli_options.h"
#include "shell/controls.h"
#include "shell/headless_panel.h"
#include "shell/workbench.h"

namespace quillion::cli {

// Sets the controls as the options say, as a user would before the command.
// In batch mode the solver is the one in this process unless --solver names
// a program.
void ApplyOptions(const CliOptions& options, HeadlessPanel& panel, Workbench& wb);

// Sets the box size and rule switches back to the options' when a puzzle
// of a batch set its own (a format that states them).
void RestoreShape(const CliOptions& options, HeadlessPanel& panel, Workbench& wb);

// Every stop (stop_signals.h) acts as a click on Stop Reduce in this session:
// the running command ends as it would on that click. Looked at whenever the
// session processes events, and clicked again whenever the workbench no
// longer holds the request, until the run ends; the workbench listens to
// SessionBell, so that its long loops process events as soon as one comes.
void StopWhenAsked(HeadlessPanel& panel, Workbench& wb);

// The file, or standard input when it is empty; on failure writes one line
// to standard error ("quillion-cli: Cannot read FILE: why").
bool ReadInput(const std::string& file, std::string& text);

}  // namespace quillion::cli
