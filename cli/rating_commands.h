// The batch lines of this project's own commands that rate puzzles, `rate`
// and `hint` (in single mode they are clicks on their buttons).
#pragma once

#include <string_view>

#include "batch_runner.h"
#include "cli_commands.h"
#include "cli_options.h"
#include "shell/headless_panel.h"
#include "shell/workbench.h"

namespace quillion::cli {

// Single mode: the click on Rate puzzle, with the ER/EP/ED line after it
// for --triple.
SingleEnd RateSingle(const CliOptions& options, Workbench& wb);

// Batch mode: the line of one puzzle text, its rating or its next step.
BatchResult RateLine(const CliOptions& options, HeadlessPanel& panel, Workbench& wb, std::string_view text);
BatchResult HintLine(const CliOptions& options, HeadlessPanel& panel, Workbench& wb, std::string_view text);

}  // namespace quillion::cli
