// Batch mode of the grid commands: `random-grid`, `default-grid` and
// `few-clues` make --count grids, one line each; `shuffle` writes one
// shuffled line per input line. Lines are in one-line form.
#pragma once

#include <string>

#include "cli_options.h"
#include "shell/headless_panel.h"
#include "shell/workbench.h"

namespace quillion::cli {

// The commands that create grids without reading a puzzle.
bool CreatesGrid(const std::string& command);

// Runs a creating command options.count times; random grids come out
// different from each other. Returns the exit status: 2 when the command
// refuses the switches, 1 when a solver run failed.
int RunCreateBatch(const CliOptions& options, HeadlessPanel& panel, Workbench& wb);

// Shuffles every puzzle line of text ("rejected" for a line that is no puzzle).
int RunShuffleBatch(const std::string& text, HeadlessPanel& panel, Workbench& wb);

}  // namespace quillion::cli
