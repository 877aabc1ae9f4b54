#include "record_input.h"

#include <iostream>

#include "batch_input.h"
#include "session_setup.h"
#include "shell/headless_panel.h"
#include "shell/workbench.h"
#include "stop_signals.h"
#include "textio/puzzle_commands.h"
#include "textio/puzzle_records.h"

namespace quillion::cli {

namespace {

void PrintError(const std::string& line) { std::cerr << "quillion-cli: " << line << '\n'; }

// Why the puzzle could not be read: the shape conflict, the line after the
// rejection that the pane shows, or else what the reader missed in the text.
void ReportUnread(HeadlessPanel& panel, Workbench& wb, const std::string& where, std::string_view text) {
  if (!wb.shapeConflict.empty()) {
    PrintError(where + wb.shapeConflict);
    return;
  }
  std::string why;
  for (const std::string& line : panel.TakeLines()) {
    if (line.empty() || line.front() == '+' || line.front() == '|') continue;
    if (line.back() == ':' && why.empty()) continue;  // the file's name
    why += (why.empty() ? "" : " ") + line;
  }
  PrintError(where + (why.empty() ? RejectionReason(wb.puzzle, text) : why));
}

}  // namespace

bool ReadInputRecords(const CliOptions& o, bool wholeCollection, std::vector<InputRecord>& records) {
  HeadlessPanel panel;
  Workbench wb(panel, ClockSeed());
  ApplyOptions(o, panel, wb);
  {
    const InputPhase reading;
    std::string text;
    if (!ReadInput(o.file, text)) return false;
    if (!(o.file.empty() ? PastePuzzle(wb, text) : LoadPuzzleText(wb, o.file, text))) {
      ReportUnread(panel, wb, "", text);
      return false;
    }
  }
  if (!wholeCollection || wb.collection.empty()) {
    records.push_back({1, CurrentRecord(wb)});
    return true;
  }
  std::uint64_t number = 0;
  for (const PuzzleRecord& record : wb.collection) records.push_back({++number, record});
  return true;
}

bool ReadBatchRecords(const CliOptions& options, StandardOutput& out, std::vector<InputRecord>& records,
                      bool& rejected) {
  CliOptions o = options;  // a document that states its box size and rules sets them
  BatchInput items;
  {
    const InputPhase reading;
    std::string text;
    if (!ReadInput(o.file, text) || !ReadBatchItems(std::move(text), o, items)) return false;
  }
  HeadlessPanel panel;
  Workbench wb(panel, ClockSeed());
  ApplyOptions(o, panel, wb);
  for (std::size_t k = 0; k < items.Count(); ++k) {
    if (StopRequested()) break;
    const BatchItem item = items.Item(k);
    if (item.record) {
      records.push_back({item.number, *item.record});
      continue;
    }
    RestoreShape(o, panel, wb);
    if (!PastePuzzle(wb, item.text)) {
      out.Flush();
      ReportUnread(panel, wb, "line " + std::to_string(item.number) + ": ", item.text);
      rejected = true;
      continue;
    }
    panel.TakeLines();
    records.push_back({item.number, CurrentRecord(wb)});
  }
  return true;
}

}  // namespace quillion::cli
