#include "records.h"

#include "session_setup.h"
#include "shell/headless_panel.h"
#include "shell/workbench.h"
#include "textio/formats/dropped.h"
#include "textio/formats/format_detection.h"
#include "textio/puzzle_commands.h"
#include "textio/puzzle_records.h"

namespace quillion::python {

namespace {

std::string Reason(const Workbench& wb, std::string_view text) {
  return wb.shapeConflict.empty() ? RejectionReason(wb.puzzle, text) : wb.shapeConflict;
}

// The puzzles of the text, appended to records; false when it is refused.
bool ReadInto(const cli::CliOptions& options, HeadlessPanel& panel, Workbench& wb, const std::string& text,
              std::vector<PuzzleRecord>& records) {
  cli::RestoreShape(options, panel, wb);
  const bool read = PastePuzzle(wb, text);
  panel.TakeLines();
  if (!read) return false;
  if (wb.collection.empty()) {
    records.push_back(CurrentRecord(wb));
  } else {
    records.insert(records.end(), wb.collection.begin(), wb.collection.end());
  }
  return true;
}

}  // namespace

ReadRecords ReadTexts(const cli::CliOptions& options, const std::vector<std::string>& texts, bool numbered) {
  HeadlessPanel panel;
  Workbench wb(panel, ClockSeed());
  cli::ApplyOptions(options, panel, wb);
  ReadRecords read;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!ReadInto(options, panel, wb, texts[i], read.records)) {
      read.records.clear();
      read.reason = (numbered ? "puzzle " + std::to_string(i) + ": " : std::string()) + Reason(wb, texts[i]);
      return read;
    }
  }
  return read;
}

Converted WriteRecords(const cli::CliOptions& options, const std::vector<PuzzleRecord>& records) {
  const FormatId format = *FormatNamed(options.to);
  const FormatSpec& spec = FormatSpecOf(format);
  Converted converted;
  if (records.empty()) return converted;  // an empty list: nothing to write, as convert --batch of no lines
  if (!options.batch || spec.collection) {
    if (records.size() > 1 && !spec.collection) {
      converted.refusal = "the text holds " + std::to_string(records.size()) + " puzzles, and " + spec.title +
                          " holds one: convert a list of them to a line format";
      return converted;
    }
    const WrittenDocument written = WriteFormat(format, records, Layout::Document);
    converted.refusal = written.refusal;
    converted.text = written.text;
    converted.dropped = DroppedLine(spec.title, written.dropped, static_cast<int>(records.size()));
    return converted;
  }
  Dropped dropped;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const WrittenDocument line = WriteFormat(format, {records[i]}, Layout::Line);
    if (!line.refusal.empty()) {
      converted.refusal = "puzzle " + std::to_string(i) + ": " + line.refusal;
      converted.text.clear();
      return converted;
    }
    converted.text += line.text;
    dropped.Add(line.dropped);
  }
  converted.dropped = DroppedLine(spec.title, dropped, static_cast<int>(records.size()));
  return converted;
}

}  // namespace quillion::python
