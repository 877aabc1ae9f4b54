// One run of quillion-cli: a headless workbench set up from the options, the
// puzzle read from the file or standard input, the command run, and its lines
// printed.
#pragma once

#include "cli_options.h"

namespace quillion::cli {

// Returns the exit status: 0 when the command ran; 1 in batch mode when any
// solver run failed; 2 for an unreadable input, a rejected puzzle text or a
// command that is not available.
int RunSession(const CliOptions& options);

}  // namespace quillion::cli
