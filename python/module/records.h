// The puzzles of a text as records (what a file holds: box size, rules,
// grid, givens, candidates, notes) and records written in a format, for the
// module's read and convert. A text is read as quillion-cli reads its input
// (Paste's reader, the foreign formats, a collection whole).
#pragma once

#include <string>
#include <vector>

#include "cli_options.h"
#include "model/puzzle_record.h"

namespace quillion::python {

struct ReadRecords {
  std::vector<PuzzleRecord> records;  // one per puzzle; empty when the text was refused
  std::string reason;                 // why it was refused
};

// The puzzles of every text in turn, each text read on its own: one, or
// every one of a collection it holds. reason says why the first text
// refused is none, with "puzzle 3: " before it (counted from 0) when numbered.
ReadRecords ReadTexts(const cli::CliOptions& options, const std::vector<std::string>& texts, bool numbered);

struct Converted {
  std::string text;     // the document, or the lines of the records
  std::string refusal;  // why nothing was written
  std::string dropped;  // what the format leaves out, in one line, or ""
};

// The records in the options' --to format, as convert writes them: in one
// document (a format of one puzzle refuses more), or with --batch in a line
// format one line each.
Converted WriteRecords(const cli::CliOptions& options, const std::vector<PuzzleRecord>& records);

}  // namespace quillion::python
