#include "batch_input.h"

#include <iostream>
#include <limits>

#include "textio/formats/format_detection.h"
#include "textio/formats/record_tools.h"
#include "textio/reader.h"
#include "textio/text_input.h"

namespace quillion::cli {

namespace {

// A line that reads back as the record for its box size and rules: the
// candidate grid where it keeps candidates, else the one-line form.
std::string ItemText(const PuzzleRecord& record) {
  if (!record.candidates.empty()) {
    const WrittenDocument line = WriteFormat(FormatId::Candidates, {record}, Layout::Line);
    if (line.refusal.empty()) return line.text;
  }
  const bool compact = record.GridSize() < 10;
  std::string text;
  for (std::size_t cell = 0; cell < record.grid.size(); ++cell) {
    if (!compact && cell > 0) text += ' ';
    text += record.grid[cell] == 0 ? "." : std::to_string(record.grid[cell]);
  }
  return text;
}

std::size_t PuzzleLines(std::string_view text) {
  std::size_t lines = 0;
  for (std::string_view line : TextLines(text)) {
    line = Trimmed(line);
    if (!line.empty() && line.front() != '#') ++lines;
  }
  return lines;
}

}  // namespace

BatchItem BatchInput::Item(std::size_t k) const {
  if (!document_.empty()) return {k + 1, document_[k].text, &document_[k].record};
  const Line& line = lines_[k];
  return {line.number, std::string_view(text_).substr(line.start, line.length), nullptr};
}

bool ReadBatchItems(std::string text, CliOptions& o, BatchInput& input) {
  input = BatchInput();
  const ReadContext context{o.boxRows, o.boxCols, o.rules, false};
  const std::optional<ReadDocument> document = ReadMarkedFormat(text, o.file, context);
  // The line formats are read line by line, each line on its own; only JSON
  // laid out on several lines is one document of them.
  const bool wholeDocument =
      document && (!FormatSpecOf(document->format).line ||
                   (document->format == FormatId::FPuzzles && document->refusal.empty() && PuzzleLines(text) > 1));
  if (wholeDocument) {
    if (!document->refusal.empty()) {
      std::cerr << "quillion-cli: " << document->refusal << '\n';
      return false;
    }
    const PuzzleRecord& first = document->puzzles.front();
    if (first.statesShape) {
      if ((o.boxGiven && (o.boxRows != first.boxRows || o.boxCols != first.boxCols)) ||
          !first.rules.Includes(o.rules)) {
        const std::string rules = RulesText(first.rules);
        std::cerr << "quillion-cli: the " << FormatSpecOf(document->format).title << " states box size "
                  << first.boxRows << "x" << first.boxCols << " and "
                  << (rules.empty() ? "no variant rules" : "the rules " + rules)
                  << ", which the box size or rules given contradict\n";
        return false;
      }
      o.boxRows = first.boxRows;
      o.boxCols = first.boxCols;
      o.rules = first.rules;
    }
    for (const PuzzleRecord& record : document->puzzles) input.document_.push_back({ItemText(record), record});
    return true;
  }
  input.text_ = std::move(text);
  const std::string_view all = input.text_;
  static_assert(kMaxPuzzleTextBytes <= std::numeric_limits<std::uint32_t>::max());
  std::uint32_t number = 0;
  for (const std::string_view line : TextLines(all)) {
    ++number;
    if (!line.empty() && line.front() != '#') {
      input.lines_.push_back(
          {number, static_cast<std::uint32_t>(line.data() - all.data()), static_cast<std::uint32_t>(line.size())});
    }
  }
  return true;
}

}  // namespace quillion::cli
