// Batch mode of the grid commands, one item at a time (cli_commands.h):
// `random-grid`, `default-grid` and `few-clues` make one grid per item,
// `shuffle` one shuffled line per input line. Lines are in one-line form.
#pragma once

#include <string_view>

#include "batch_runner.h"
#include "cli_options.h"
#include "shell/headless_panel.h"
#include "shell/workbench.h"

namespace quillion::cli {

// One grid of the command; the grid commands read no text. A refusal of the
// switches comes back as refused, with the command's lines as error; a stop
// as stopped, without a line; no grid under the rules in force as failed and
// last, with the command's reason as error and no line. random-grid takes its
// grid from the grid source (generate/grid_source.h), whose reason names the
// rules.
BatchResult RandomGridLine(const CliOptions& options, HeadlessPanel& panel, Workbench& wb, std::string_view text);
BatchResult DefaultGridLine(const CliOptions& options, HeadlessPanel& panel, Workbench& wb, std::string_view text);
BatchResult FewCluesLine(const CliOptions& options, HeadlessPanel& panel, Workbench& wb, std::string_view text);

// The puzzle line shuffled ("rejected" for a line that is no puzzle).
BatchResult ShuffleLine(const CliOptions& options, HeadlessPanel& panel, Workbench& wb, std::string_view text);

}  // namespace quillion::cli
