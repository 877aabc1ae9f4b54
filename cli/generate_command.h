// The items of `quillion-cli generate`: one puzzle rated within the band each
// (grade/generate_puzzle.h).
#pragma once

#include <string_view>

#include "batch_runner.h"
#include "cli_options.h"
#include "grade/generate_puzzle.h"
#include "shell/headless_panel.h"
#include "shell/workbench.h"

namespace quillion::cli {

// One puzzle, drawn from the item's random stream. No grid under the rules,
// a failed solver run, and a band not reached within the attempts each end
// the run with a line on standard error and status 1. generate reads no text.
BatchResult GenerateLine(const CliOptions& options, HeadlessPanel& panel, Workbench& wb, std::string_view text);
// The same, each attempt and the givens left reported to onAttempt.
BatchResult GenerateReportingAttempts(const CliOptions& options, HeadlessPanel& panel, Workbench& wb,
                                      const ProgressFn& onAttempt);

// The batch line of what GeneratePuzzle made, or how the run ends (a stop,
// or the reason on standard error), for the band that options ask for.
BatchResult GeneratedResult(const CliOptions& options, const GeneratedPuzzle& made);

}  // namespace quillion::cli
