// The puzzles of a batch: one per line of the input (lines starting with "#"
// skipped), or the puzzles of a document of several lines in a foreign
// format (an XML collection, an .sdk or .ss file, f-puzzles JSON laid out on
// several lines), whose box size and rules then hold for the whole batch.
//
// A line list keeps its text whole and its puzzle lines as places in it, so
// that a file of a million lines costs one copy of the text and a small
// entry a line, not a string each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli_options.h"
#include "model/puzzle_record.h"

namespace quillion::cli {

// A puzzle line of the input, or a puzzle of its document.
struct BatchItem {
  std::uint64_t number = 0;  // the input line number (from 1), or the document's puzzle: its random stream
  std::string_view text;     // valid as long as the BatchInput it came from
  // The puzzle of a document as its reader made it, with what its text line
  // cannot carry (notes, digits placed), for the commands that write
  // records; none for a line of the input.
  const PuzzleRecord* record = nullptr;
};

class BatchInput {
 public:
  std::size_t Count() const { return document_.empty() ? lines_.size() : document_.size(); }
  BatchItem Item(std::size_t k) const;

 private:
  friend bool ReadBatchItems(std::string text, CliOptions& options, BatchInput& input);

  // A text is at most kMaxPuzzleTextBytes (256 MB) long, so its places and
  // line numbers fit 32 bits.
  struct Line {
    std::uint32_t number = 0;
    std::uint32_t start = 0;
    std::uint32_t length = 0;
  };
  struct DocumentPuzzle {
    std::string text;  // a line that reads back as the record
    PuzzleRecord record;
  };

  std::string text_;
  std::vector<Line> lines_;               // a line list: its puzzle lines in text_
  std::vector<DocumentPuzzle> document_;  // a document: its puzzles
};

// Reads the items of the input text into input. A document sets the box
// size and rules in options; when they contradict --box or a rule flag, or
// the document cannot be read, one line goes to standard error and the
// result is false (a usage error).
bool ReadBatchItems(std::string text, CliOptions& options, BatchInput& input);

}  // namespace quillion::cli
