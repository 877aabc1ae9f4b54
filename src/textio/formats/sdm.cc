#include "textio/formats/sdm.h"

#include "textio/formats/record_tools.h"

namespace quillion {

namespace {

constexpr char kTitle[] = "SudoCue .sdm collection";

// The puzzle of one line, or nothing when the line holds none.
std::optional<PuzzleRecord> PuzzleOfLine(std::string_view line, const ReadContext& context) {
  if (line.size() < 81 || (line.size() > 81 && !IsBlank(line[81]))) return std::nullopt;
  PuzzleRecord record = RecordFor(context);
  // At another box size the line is only recognised: the document is refused
  // below, and the grid has no room for 81 cells.
  const bool nineByNine = record.grid.size() == 81;
  for (int cell = 0; cell < 81; ++cell) {
    const char ch = line[static_cast<std::size_t>(cell)];
    if (ch >= '1' && ch <= '9') {
      if (nineByNine) PlaceGiven(record, cell, ch - '0');
    } else if (ch != '.' && ch != '0') {
      return std::nullopt;
    }
  }
  return record;
}

}  // namespace

std::optional<ReadDocument> ReadSdm(std::string_view text, const ReadContext& given) {
  // An .sdm file (named by its extension) read at another box size sets
  // 3x3 boxes and no rules, as an .sdk file does; lines without the name
  // are read for the box size set.
  const bool setsShape = given.named && (given.boxRows != 3 || given.boxCols != 3);
  const ReadContext context = setsShape ? ReadContext{3, 3, RuleSet{}, true} : given;
  ReadDocument document{FormatId::Sdm, {}, ""};
  for (std::string_view raw : TextLines(text)) {
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    std::optional<PuzzleRecord> record = PuzzleOfLine(line, context);
    if (!record) {
      if (!context.named) return std::nullopt;
      return ReadDocument{FormatId::Sdm,
                          {},
                          "The text is no " + std::string(kTitle) + ": the line \"" + OneLine(line.substr(0, 40)) +
                              "\" is no puzzle of 81 cells."};
    }
    record->statesShape = setsShape;
    document.puzzles.push_back(std::move(*record));
  }
  if (document.puzzles.size() < (context.named ? 1u : 2u)) {
    if (!context.named) return std::nullopt;
    return ReadDocument{FormatId::Sdm, {}, "The text is no " + std::string(kTitle) + ": it holds no puzzle line."};
  }
  if (std::string refusal = NineByNineNeeded(context, kTitle); !refusal.empty())
    return ReadDocument{FormatId::Sdm, {}, refusal};
  return document;
}

std::string NineByNineLine(const PuzzleRecord& record, char empty) {
  std::string line;
  for (std::uint16_t digit : record.givens) line += digit == 0 ? empty : static_cast<char>('0' + digit);
  return line;
}

WrittenDocument WriteSdm(const std::vector<PuzzleRecord>& records) {
  WrittenDocument document;
  for (const PuzzleRecord& record : records) {
    if (std::string refusal = ClassicRefusal(record, kTitle, 3, 3); !refusal.empty()) return {"", refusal};
    document.text += NineByNineLine(record) + "\n";
  }
  return document;
}

}  // namespace quillion
