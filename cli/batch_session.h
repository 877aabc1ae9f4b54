// Batch mode of quillion-cli (--batch): one result line per puzzle line (or
// per grid made), the puzzles solved on --jobs workers at once, each with a
// session of its own, the lines printed in input order.
#pragma once

#include "cli_options.h"

namespace quillion::cli {

// Returns the exit status: 0 when the command ran; 1 when any solver run
// failed; 2 for an unreadable input, a refused command or a folder that could
// not be made.
int RunBatch(const CliOptions& options);

}  // namespace quillion::cli
