#include "textio/puzzle_commands.h"

#include <algorithm>

#include "shell/puzzle_change.h"
#include "shell/window_commands.h"
#include "textio/formats/format_detection.h"
#include "textio/formats/fpuzzles.h"
#include "textio/formats/record_tools.h"
#include "textio/printer.h"
#include "textio/puzzle_records.h"
#include "textio/reader.h"
#include "textio/text_input.h"
#include "textio/text_lines.h"

namespace quillion {

namespace {

void EnablePuzzleCommands(Workbench& wb) {
  wb.panel.SetEnabled(Control::BSATSolver, true);
  wb.panel.SetEnabled(Control::BReduceBasic, true);
  wb.panel.SetEnabled(Control::BReduceSAT, true);
}

// Control characters other than tabs and line breaks mark binary data, whose
// stray digits and dots would otherwise be read as givens.
bool HoldsControlCharacters(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return (byte < 0x20 && (byte < '\t' || byte > '\r')) || byte == 0x7f;
  });
}

constexpr char kBinaryNotice[] = "The text holds control characters: it is binary data, not a puzzle text.";

struct ReadOutcome {
  bool accepted = false;
  std::string notice;               // a line on what was ignored, or why the text is no puzzle text
  std::vector<std::string> report;  // a foreign format's lines: what it was read as, its notes, the collection
};

ReadContext ContextOf(Workbench& wb) {
  wb.SyncVariants();
  return {wb.puzzle.boxRows, wb.puzzle.boxCols, wb.puzzle.rules, false};
}

std::string BoxText(int rows, int cols) { return std::to_string(rows) + "x" + std::to_string(cols); }

// "Read as f-puzzles JSON: box size 3x3, rules X and P." or "Read as HoDoKu library line."
std::string ReadAsLine(const ReadDocument& document) {
  const PuzzleRecord& first = document.puzzles.front();
  std::string line = std::string("Read as ") + FormatSpecOf(document.format).title;
  if (first.statesShape) {
    const std::string rules = RulesText(first.rules);
    line += ": box size " + BoxText(first.boxRows, first.boxCols) + ", " +
            (rules.empty() ? "no variant rules" : "rules " + rules);
  }
  return line + ".";
}

std::string NoteLine(const PuzzleNote& note) {
  std::string key = note.first == "url" ? "URL" : note.first;
  if (!key.empty()) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return key + ": " + note.second;
}

std::string CollectionLine(const Workbench& wb) {
  return "Puzzle " + std::to_string(wb.collectionIndex + 1) + " of " + std::to_string(wb.collection.size()) + ".";
}

// Why a format's box size or rules contradict what the command line fixed;
// empty when they do not.
std::string ShapeConflict(const Workbench& wb, const ReadDocument& document) {
  const Workbench::ShapeLock& lock = wb.shapeLock;
  const PuzzleRecord& first = document.puzzles.front();
  const bool boxDiffers = lock.box && (lock.boxRows != first.boxRows || lock.boxCols != first.boxCols);
  const bool ruleMissing = !first.rules.Includes(lock.rules);
  if (!boxDiffers && !ruleMissing) return "";
  const std::string rules = RulesText(first.rules);
  return std::string("the ") + FormatSpecOf(document.format).title + " states box size " +
         BoxText(first.boxRows, first.boxCols) + " and " + (rules.empty() ? "no variant rules" : "the rules " + rules) +
         ", which the box size or rules given contradict";
}

// "Read under the rules X, which an earlier file set." when a text without
// rules of its own is read while rules that a file set are still on; empty
// otherwise. A rule switched off since is forgotten.
std::string CarriedRulesLine(Workbench& wb) {
  wb.SyncVariants();
  wb.rulesFromFile = wb.rulesFromFile & wb.puzzle.rules;
  if (wb.rulesFromFile.Empty()) return "";
  return "Read under the rules " + RulesText(wb.rulesFromFile) + ", which an earlier file set.";
}

// Sets the box size and the rule switches that the record states, as a user would.
void TakeShape(Workbench& wb, const PuzzleRecord& record) {
  if (wb.puzzle.boxRows != record.boxRows || wb.puzzle.boxCols != record.boxCols) {
    ChooseBoxSize(wb, record.boxRows, record.boxCols);
  }
  wb.SetRuleSwitches(record.rules);
  wb.rulesFromFile = wb.puzzle.rules;
}

// Places the first puzzle of a foreign document (the collection keeps the rest).
ReadOutcome PlaceDocument(Workbench& wb, const ReadDocument& document) {
  if (!document.refusal.empty()) return {false, document.refusal, {}};
  const PuzzleRecord& first = document.puzzles.front();
  if (first.boxRows != wb.puzzle.boxRows || first.boxCols != wb.puzzle.boxCols) return {false, "", {}};
  PlaceRecord(wb, first);
  wb.collection.clear();
  wb.collectionIndex = 0;
  if (document.puzzles.size() > 1) wb.collection = document.puzzles;
  ReadOutcome outcome{true, "", {ReadAsLine(document)}};
  for (const PuzzleNote& note : first.notes) outcome.report.push_back(NoteLine(note));
  if (!wb.collection.empty()) outcome.report.push_back(CollectionLine(wb));
  return outcome;
}

// The puzzles of a text in blocks separated by blank lines, each block one
// whole puzzle for the box size set (as grids of 10x10 and more are kept,
// having no one-line collection format); none unless there are two or more
// and every block that holds cells is exactly one puzzle.
std::vector<PuzzleRecord> PuzzleBlocks(std::string_view text, const Puzzle& shape) {
  std::vector<PuzzleRecord> records;
  Puzzle scratch = shape;
  const auto takeBlock = [&](std::string_view block) {
    ReadSummary summary;
    const std::string puzzleString = ReadPuzzleTextOf(block, scratch, &summary);
    if (summary.cellTokens == 0) return true;  // a heading or a comment between the puzzles
    const bool whole = summary.cellTokens == scratch.cellCount && summary.aboveGridSize == 0;
    if (!whole || !ApplyPuzzleText(scratch, puzzleString)) return false;
    PuzzleRecord record;
    record.boxRows = scratch.boxRows;
    record.boxCols = scratch.boxCols;
    record.rules = scratch.rules;
    record.grid = record.givens = scratch.grid;
    records.push_back(std::move(record));
    return true;
  };
  const char* blockStart = nullptr;
  const char* blockEnd = nullptr;
  for (std::string_view line : TextLines(text)) {
    if (line.find_first_not_of(" \t") == std::string_view::npos) {
      if (blockStart != nullptr && !takeBlock(std::string_view(blockStart, blockEnd - blockStart))) return {};
      blockStart = nullptr;
      continue;
    }
    if (blockStart == nullptr) blockStart = line.data();
    blockEnd = line.data() + line.size();
  }
  if (blockStart != nullptr && !takeBlock(std::string_view(blockStart, blockEnd - blockStart))) return {};
  if (records.size() < 2) return {};
  return records;
}

// Reads the text into the puzzle: a marked foreign format (already read into
// marked), the puzzle text reader for the box size set, or else a format
// without marks. A rejected text leaves the puzzle, its candidates and the
// last puzzle string as they were.
ReadOutcome ReadText(Workbench& wb, std::string_view text, const std::optional<ReadDocument>& marked) {
  if (HoldsControlCharacters(text)) return {false, kBinaryNotice, {}};
  if (marked) return PlaceDocument(wb, *marked);
  wb.SyncVariants();
  ReadSummary summary;
  std::string puzzleString = ReadPuzzleTextOf(text, wb.puzzle, &summary);
  if (ApplyPuzzleText(wb.puzzle, puzzleString)) {
    wb.lastPuzzleString = std::move(puzzleString);
    wb.RecordGivens();
    wb.collection.clear();
    wb.collectionIndex = 0;
    // Cells beyond the grid may be the next puzzles, block after block.
    if (summary.cellTokens > wb.puzzle.cellCount && !summary.surplusRepeatsGrid) {
      wb.collection = PuzzleBlocks(text, wb.puzzle);
      if (!wb.collection.empty()) return {true, "", {CollectionLine(wb)}};
    }
    return {true, IgnoredCellsNotice(wb.puzzle, summary), {}};
  }
  if (const std::optional<ReadDocument> unmarked = ReadUnmarkedFormat(text, ContextOf(wb))) {
    return PlaceDocument(wb, *unmarked);
  }
  if (std::string json = FPuzzlesRejection(text); !json.empty()) return {false, std::move(json), {}};
  return {false, IgnoredCellsNotice(wb.puzzle, summary), {}};
}

// The rejection lines; the buttons keep their states, as the puzzle does.
void WriteRejection(Workbench& wb, const std::string& notice) {
  wb.Log("+-------------------------------------------------------+");
  wb.Log("| Cannot paste puzzle! Wrong format for this boxsize. |");
  wb.Log("+-------------------------------------------------------+");
  wb.Log("");
  if (!notice.empty()) {
    wb.Log(notice);
    wb.Log("");
  }
}

void PrintAccepted(Workbench& wb, const ReadOutcome& outcome) {
  PrintCurrentPuzzle(wb);
  wb.Log(StatusLine(wb.puzzle));
  if (!outcome.notice.empty()) wb.Log(outcome.notice);
  for (const std::string& line : outcome.report) wb.Log(line);
  wb.Log("");
  EnablePuzzleCommands(wb);
}

// Load and Paste alike: the text (of the file at path, when it is given).
// A format that states its box size and rules sets them first, as a user
// would, so that the undo history keeps the former puzzle with its box size.
bool BringIn(Workbench& wb, std::string_view text, const std::string* path) {
  text = WithoutByteOrderMark(text);
  wb.shapeConflict.clear();
  std::optional<ReadDocument> marked;
  if (!HoldsControlCharacters(text)) marked = ReadMarkedFormat(text, path ? *path : std::string(), ContextOf(wb));
  if (marked && marked->refusal.empty() && marked->puzzles.front().statesShape) {
    wb.shapeConflict = ShapeConflict(wb, *marked);
    if (!wb.shapeConflict.empty()) return false;
    TakeShape(wb, marked->puzzles.front());
  }
  const PuzzleChangeScope change(wb);
  ReadOutcome outcome = ReadText(wb, text, marked);
  if (path) wb.Log(*path + ":");
  if (!outcome.accepted) {
    WriteRejection(wb, outcome.notice);
    return false;
  }
  const bool ownRules = marked && marked->refusal.empty() && marked->puzzles.front().statesShape;
  if (const std::string carried = ownRules ? "" : CarriedRulesLine(wb); !carried.empty()) {
    outcome.report.push_back(carried);
  }
  wb.Log("");
  PrintAccepted(wb, outcome);
  return true;
}

}  // namespace

bool LoadPuzzleFile(Workbench& wb, const std::string& path) {
  if (wb.IsBusy()) return false;
  const TextInput input = ReadTextFile(path);
  if (!input.read) {
    const PuzzleChangeScope change(wb);
    wb.Log("Cannot read " + path + ": " + input.error);
    return false;
  }
  return LoadPuzzleText(wb, path, input.text);
}

bool LoadPuzzleText(Workbench& wb, const std::string& path, std::string_view text) {
  if (wb.IsBusy()) return false;
  return BringIn(wb, text, &path);
}

bool PastePuzzle(Workbench& wb, std::string_view text) {
  if (wb.IsBusy()) return false;
  return BringIn(wb, text, nullptr);
}

bool StepCollection(Workbench& wb, int step) {
  const int target = wb.collectionIndex + step;
  if (wb.IsBusy() || target < 0 || target >= static_cast<int>(wb.collection.size())) return false;
  const PuzzleRecord& record = wb.collection[static_cast<std::size_t>(target)];
  if (record.statesShape) TakeShape(wb, record);
  const PuzzleChangeScope change(wb);
  if (record.boxRows != wb.puzzle.boxRows || record.boxCols != wb.puzzle.boxCols) return false;
  PlaceRecord(wb, record);
  wb.collectionIndex = target;
  wb.Log("");
  PrintAccepted(wb, {true, "", {CollectionLine(wb)}});
  return true;
}

std::string RejectionReason(const Puzzle& puzzle, std::string_view text) {
  text = WithoutByteOrderMark(text);
  if (HoldsControlCharacters(text)) return kBinaryNotice;
  const ReadContext context{puzzle.boxRows, puzzle.boxCols, puzzle.rules, false};
  if (const std::optional<ReadDocument> marked = ReadMarkedFormat(text, "", context);
      marked && !marked->refusal.empty()) {
    return marked->refusal;
  }
  if (std::string json = FPuzzlesRejection(text); !json.empty()) return json;
  ReadSummary summary;
  ReadPuzzleTextOf(text, puzzle, &summary);
  std::string reason = "Wrong format for this boxsize";
  if (summary.cellTokens < puzzle.cellCount) {
    reason += ": " + std::to_string(summary.cellTokens) + " cells where " + std::to_string(puzzle.boxRows) + "x" +
              std::to_string(puzzle.boxCols) + " boxes need " + std::to_string(puzzle.cellCount);
  }
  reason += ".";
  if (const std::string notice = IgnoredCellsNotice(puzzle, summary); !notice.empty()) reason += " " + notice;
  return reason;
}

void ShowActivePuzzle(Workbench& wb) {
  PrintCurrentPuzzle(wb);
  wb.Log(StatusLine(wb.puzzle));
  wb.Log("");
}

}  // namespace quillion
