// The items of `quillion-cli generate`: one puzzle rated within the band each
// (grade/generate_puzzle.h).
#pragma once

#include "batch_runner.h"
#include "cli_options.h"
#include "shell/workbench.h"

namespace quillion::cli {

// One puzzle, drawn from the item's random stream. No grid under the rules,
// a failed solver run, and a band not reached within the attempts each end
// the run with a line on standard error and status 1.
BatchResult GenerateLine(const CliOptions& options, Workbench& wb);

}  // namespace quillion::cli
