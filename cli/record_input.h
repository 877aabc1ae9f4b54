// The puzzles of quillion-cli's input as records, for the commands that
// write them in another form (convert, pdf) rather than work on them.
#pragma once

#include <cstdint>
#include <vector>

#include "cli_options.h"
#include "model/puzzle_record.h"
#include "standard_output.h"

namespace quillion::cli {

struct InputRecord {
  std::uint64_t number = 0;  // the input line, or the puzzle of a document, from 1
  PuzzleRecord record;
};

// Reads FILE (standard input when empty) as Load (Paste) reads it, with the
// options' controls: its puzzle, and with wholeCollection every puzzle of a
// collection that it holds. False after a line on standard error when
// nothing was read (an unreadable input, a rejected text, a format that
// contradicts --box or a rule flag).
bool ReadInputRecords(const CliOptions& options, bool wholeCollection, std::vector<InputRecord>& records);

// With --batch: every puzzle of the input (batch_input.h), each line read as
// Paste reads it, each puzzle of a document as its reader made it (with its
// notes, as a collection read whole). A puzzle that is rejected is named on
// standard error ("line N: why", after what out holds) and left out, and
// rejected is set. False when the input itself cannot be read or its
// document is refused.
bool ReadBatchRecords(const CliOptions& options, StandardOutput& out, std::vector<InputRecord>& records,
                      bool& rejected);

}  // namespace quillion::cli
