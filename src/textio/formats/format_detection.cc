#include "textio/formats/format_detection.h"

#include <algorithm>
#include <cctype>

#include "textio/formats/candidate_grid.h"
#include "textio/formats/dropped.h"
#include "textio/formats/fpuzzles.h"
#include "textio/formats/hodoku.h"
#include "textio/formats/letters.h"
#include "textio/formats/line.h"
#include "textio/formats/record_tools.h"
#include "textio/formats/sdk.h"
#include "textio/formats/sdm.h"
#include "textio/formats/simple_sudoku.h"
#include "textio/formats/sukaku.h"
#include "textio/formats/xml_collections.h"

namespace quillion {

namespace {

using Reader = std::optional<ReadDocument> (*)(std::string_view, const ReadContext&);

struct FormatReader {
  FormatId format;
  Reader read;
  bool marked;  // stage 1; else stage 3
};

// Every format's reader; each stage tries its own in this order: the surest
// marks first.
constexpr FormatReader kReaders[] = {
    {FormatId::FPuzzles, ReadFPuzzles, true},
    {FormatId::OpenSudoku, ReadOpenSudoku, true},
    {FormatId::OneGravity, ReadOneGravity, true},
    {FormatId::FPuzzlesLink, ReadFPuzzlesLink, true},
    {FormatId::Hodoku, ReadHodoku, true},
    {FormatId::Line, ReadLine, true},
    {FormatId::Sdk, ReadSdk, true},
    {FormatId::SimpleSudoku, ReadSimpleSudoku, true},
    {FormatId::Sdm, ReadSdm, false},
    {FormatId::Sukaku, ReadSukaku, false},
    {FormatId::Candidates, ReadCandidateGrid, false},
    {FormatId::Letters, ReadLetters, false},
};

std::optional<ReadDocument> ReadStage(bool marked, std::string_view text, const ReadContext& context) {
  for (const FormatReader& reader : kReaders) {
    if (reader.marked != marked) continue;
    if (std::optional<ReadDocument> document = reader.read(text, context)) return document;
  }
  return std::nullopt;
}

Reader ReaderOf(FormatId format) {
  return std::find_if(std::begin(kReaders), std::end(kReaders),
                      [format](const FormatReader& reader) { return reader.format == format; })
      ->read;
}

// The format whose own extension the file has ("puzzle.SDK" -> Sdk).
std::optional<FormatId> FormatOfExtension(std::string_view fileName) {
  const std::size_t dot = fileName.find_last_of('.');
  if (dot == std::string_view::npos || fileName.find('/', dot) != std::string_view::npos) return std::nullopt;
  std::string extension(fileName.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); });
  for (const FormatId format :
       {FormatId::Sdk, FormatId::Sdm, FormatId::SimpleSudoku, FormatId::OpenSudoku, FormatId::OneGravity}) {
    if (extension == FormatSpecOf(format).extension) return format;
  }
  return std::nullopt;
}

// The records in the format, without the checks that WriteFormat makes first.
WrittenDocument WriteRecords(FormatId format, const std::vector<PuzzleRecord>& records, Layout layout) {
  const PuzzleRecord& record = records.front();
  switch (format) {
    case FormatId::Sdk:
      return WriteSdk(record);
    case FormatId::Sdm:
      return WriteSdm(records);
    case FormatId::SimpleSudoku:
      return WriteSimpleSudoku(record);
    case FormatId::Sukaku:
      return WriteSukaku(record);
    case FormatId::Candidates:
      return WriteCandidateGrid(record, layout);
    case FormatId::Hodoku:
      return WriteHodoku(record);
    case FormatId::OpenSudoku:
      return WriteOpenSudoku(records);
    case FormatId::OneGravity:
      return WriteOneGravity(records);
    case FormatId::FPuzzles:
      return WriteFPuzzles(record);
    case FormatId::FPuzzlesLink:
      return WriteFPuzzlesLink(record);
    case FormatId::Letters:
      return WriteLetters(record, layout);
    case FormatId::Line:
      return WriteLine(record);
  }
  return {"", "Unknown format."};
}

bool KeepsGivens(const PuzzleRecord& written, const PuzzleRecord& readBack) {
  for (std::size_t cell = 0; cell < written.givens.size(); ++cell) {
    if (written.givens[cell] != 0 && readBack.givens[cell] != written.givens[cell]) return false;
  }
  return true;
}

// Reads the text written back with the format's own reader, as a file of its
// name would be read, and records in written.dropped what the records lose.
// A text that does not give back every puzzle with its box size, rules and
// givens is never handed out: it becomes a refusal.
void CheckReadBack(FormatId format, const std::vector<PuzzleRecord>& records, WrittenDocument& written) {
  const PuzzleRecord& first = records.front();
  const ReadContext context{first.boxRows, first.boxCols, first.rules, true};
  const std::optional<ReadDocument> read = ReaderOf(format)(written.text, context);
  bool same = read && read->refusal.empty() && read->puzzles.size() == records.size();
  for (std::size_t k = 0; same && k < records.size(); ++k) {
    const PuzzleRecord& back = read->puzzles[k];
    same = back.boxRows == records[k].boxRows && back.boxCols == records[k].boxCols && back.rules == records[k].rules &&
           back.regions == records[k].regions && back.extraRegions == records[k].extraRegions &&
           KeepsGivens(records[k], back);
    if (same) written.dropped.Add(DroppedBetween(records[k], back));
  }
  if (!same) {
    written = {"",
               std::string(FormatSpecOf(format).title) + " does not read back as the puzzle written: nothing written."};
  }
}

}  // namespace

std::optional<ReadDocument> ReadMarkedFormat(std::string_view text, std::string_view fileName,
                                             const ReadContext& context) {
  if (const std::optional<FormatId> named = FormatOfExtension(fileName)) {
    ReadContext namedContext = context;
    namedContext.named = true;
    return ReaderOf(*named)(text, namedContext);
  }
  return ReadStage(true, text, context);
}

std::optional<ReadDocument> ReadUnmarkedFormat(std::string_view text, const ReadContext& context) {
  return ReadStage(false, text, context);
}

WrittenDocument WriteFormat(FormatId format, const std::vector<PuzzleRecord>& records, Layout layout) {
  const FormatSpec& spec = FormatSpecOf(format);
  if (layout == Layout::Line && !spec.line) {
    return {"", std::string(spec.title) + " writes a document of several lines: no line of its own per puzzle."};
  }
  if (records.empty()) return {"", "There is no puzzle to write."};
  if (!spec.collection && records.size() > 1) {
    return {"", std::string(spec.title) + " holds one puzzle: a collection is written as sdm, opensudoku or 1gsudoku."};
  }
  const bool regions =
      std::any_of(records.begin(), records.end(), [](const PuzzleRecord& record) { return !record.regions.IsBoxes(); });
  if (regions && !spec.regions) return {"", CannotHold(spec.title, "irregular regions")};
  WrittenDocument written = WriteRecords(format, records, layout);
  if (written.refusal.empty()) CheckReadBack(format, records, written);
  return written;
}

}  // namespace quillion
