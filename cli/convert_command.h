// quillion-cli convert --to FORMAT: the puzzle, or the collection it reads
// (or with --batch every puzzle of the input), written in a foreign format;
// standard output holds only the converted document. A collection format
// (sdm, opensudoku, 1gsudoku) takes a collection or a batch into one
// document, a line format writes a line per puzzle of a batch, and a format
// of one puzzle refuses a collection without --batch (sdk and ss refuse
// --batch as a usage error). What the format leaves out (placed digits,
// candidates, notes) is named in one line on standard error.
#pragma once

#include <string>

#include "cli_options.h"
#include "standard_output.h"

namespace quillion::cli {

// The text of --to's help: the format names.
std::string ConvertFormatsHelp();

// What is wrong with --to for convert, or "".
std::string CheckConvertOptions(const CliOptions& options);

// Returns the exit status: 0 when everything was written, also without what
// the format leaves out; 2 for an input that could not be read, a collection
// that a format of one puzzle cannot take, or a puzzle whose box size or
// rules the format cannot hold (a line on standard error each; in batch mode
// the others are still written); 128 + the signal after a stop signal.
int RunConvert(const CliOptions& options, StandardOutput& out);

}  // namespace quillion::cli
