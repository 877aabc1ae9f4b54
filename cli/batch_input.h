// The puzzles of a batch: one per line of the input (lines starting with "#"
// skipped), or the puzzles of a document of several lines in a foreign
// format (an XML collection, an .sdk or .ss file, f-puzzles JSON laid out on
// several lines), whose box size and rules then hold for the whole batch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli_options.h"
#include "model/puzzle_record.h"

namespace quillion::cli {

// A puzzle line of the input, or the place of a grid to make.
struct BatchItem {
  std::uint64_t number = 0;  // the input line number (from 1), the document's puzzle, or the grid's: its random stream
  std::string text;
  // The puzzle of a document as its reader made it, with what its text line
  // cannot carry (notes, digits placed), for the commands that write
  // records; none for a line of the input.
  std::optional<PuzzleRecord> record;
};

// Reads the items of the input text into items. A document sets the box
// size and rules in options; when they contradict --box or a rule flag, or
// the document cannot be read, one line goes to standard error and the
// result is false (a usage error).
bool ReadBatchItems(const std::string& text, CliOptions& options, std::vector<BatchItem>& items);

}  // namespace quillion::cli
