// quillion-cli pdf --output FILE: the puzzle of FILE, every puzzle of a
// collection, or with --batch every puzzle of the input, as a PDF booklet
// (print/booklet.h). The booklet is drawn by QtGui on its offscreen
// platform, so no display is needed; the other commands never start Qt.
#pragma once

#include "cli_options.h"
#include "standard_output.h"

namespace quillion::cli {

// Returns the exit status: 0 when the booklet was written; 1 when the file
// cannot be written (its name stands for no regular file, a full disk: a
// line on standard error, and an old file stays as it was); 2 when no puzzle
// was read or a grid is above 36x36; 128 + the signal after a stop signal
// (nothing written, or the whole file when it came during the write).
int RunPdf(const CliOptions& options, StandardOutput& out);

}  // namespace quillion::cli
