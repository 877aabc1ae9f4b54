#include "convert_command.h"

#include <csignal>
#include <iostream>

#include "record_input.h"
#include "stop_signals.h"
#include "textio/formats/dropped.h"
#include "textio/formats/format_detection.h"

namespace quillion::cli {

namespace {

void PrintError(const std::string& line) { std::cerr << "quillion-cli: " << line << '\n'; }

// The names of the collection formats, "sdm, opensudoku" and then the last
// after `last` (" or 1gsudoku").
std::string CollectionFormatNames(const std::string& last) {
  std::vector<std::string> names;
  for (const FormatSpec& spec : AllFormats()) {
    if (spec.collection) names.emplace_back(spec.name);
  }
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == names.size() ? last : ", ") + names[i];
  }
  return text;
}

// The line on what the records written lose in the format, when they lose anything.
void ReportDropped(FormatId format, const Dropped& dropped, std::size_t puzzles, StandardOutput& out) {
  const std::string line = DroppedLine(FormatSpecOf(format).title, dropped, static_cast<int>(puzzles));
  if (line.empty()) return;
  out.Flush();
  PrintError(line);
}

std::vector<PuzzleRecord> RecordsOf(std::vector<InputRecord>& inputs) {
  std::vector<PuzzleRecord> records;
  for (InputRecord& input : inputs) records.push_back(std::move(input.record));
  return records;
}

// The input whole: a collection goes into a collection format, and a format
// of one puzzle refuses it rather than write its first puzzle alone.
int ConvertOne(const CliOptions& o, FormatId format, StandardOutput& out) {
  std::vector<InputRecord> inputs;
  if (!ReadInputRecords(o, true, inputs)) return 2;
  const FormatSpec& spec = FormatSpecOf(format);
  if (inputs.size() > 1 && !spec.collection) {
    PrintError("The input is a collection of " + std::to_string(inputs.size()) + " puzzles, and " + spec.title +
               " holds one: with --batch, convert writes " +
               (spec.line ? "a line for each." : "a collection as " + CollectionFormatNames(" or ") + "."));
    return 2;
  }
  const std::vector<PuzzleRecord> records = RecordsOf(inputs);
  const WrittenDocument written = WriteFormat(format, records, Layout::Document);
  if (!written.refusal.empty()) {
    PrintError(written.refusal);
    return 2;
  }
  out.Write(written.text);
  ReportDropped(format, written.dropped, records.size(), out);
  return 0;
}

int ConvertBatch(const CliOptions& o, FormatId format, StandardOutput& out) {
  std::vector<InputRecord> inputs;
  bool rejected = false;
  if (!ReadBatchRecords(o, out, inputs, rejected)) return 2;
  int status = rejected ? 2 : 0;
  if (FormatSpecOf(format).collection) {
    if (inputs.empty()) return status;
    const std::vector<PuzzleRecord> records = RecordsOf(inputs);
    const WrittenDocument document = WriteFormat(format, records, Layout::Document);
    if (!document.refusal.empty()) {
      PrintError(document.refusal);
      return 2;
    }
    out.Write(document.text);
    ReportDropped(format, document.dropped, records.size(), out);
    return status;
  }
  // One line per puzzle, and at the end one line on what they lose.
  Dropped dropped;
  std::size_t written = 0;
  for (const InputRecord& input : inputs) {
    const WrittenDocument line = WriteFormat(format, {input.record}, Layout::Line);
    if (!line.refusal.empty()) {
      out.Flush();
      PrintError("line " + std::to_string(input.number) + ": " + line.refusal);
      status = 2;
      continue;
    }
    out.Write(line.text);
    dropped.Add(line.dropped);
    ++written;
  }
  ReportDropped(format, dropped, written, out);
  return status;
}

}  // namespace

std::string ConvertFormatsHelp() {
  std::string names;
  for (const FormatSpec& spec : AllFormats()) names += (names.empty() ? "" : ", ") + std::string(spec.name);
  return "With convert: the format to write, one of " + names;
}

std::string CheckConvertOptions(const CliOptions& o) {
  if (o.to.empty()) return "convert needs --to FORMAT";
  const std::optional<FormatId> format = FormatNamed(o.to);
  if (!format) return "unknown format '" + o.to + "'";
  const FormatSpec& spec = FormatSpecOf(*format);
  if (o.batch && !spec.collection && !spec.line) {
    return std::string(spec.title) + " holds one puzzle a document: --batch writes " + CollectionFormatNames(", ") +
           " or a line format";
  }
  return "";
}

int RunConvert(const CliOptions& o, StandardOutput& out) {
  const FormatId format = *FormatNamed(o.to);
  const int status = o.batch ? ConvertBatch(o, format, out) : ConvertOne(o, format, out);
  const int signal = StopSignal();
  return signal != 0 && signal != SIGPIPE ? SignalStatus(signal) : status;
}

}  // namespace quillion::cli
