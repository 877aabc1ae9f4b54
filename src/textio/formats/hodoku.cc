#include "textio/formats/hodoku.h"

#include <algorithm>
#include <cctype>

#include "textio/formats/record_tools.h"

namespace quillion {

namespace {

constexpr char kTitle[] = "HoDoKu library line";

// The first five fields of the line (those that are read) and the rest as a sixth.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t colon = line.find(':'); colon != std::string_view::npos && fields.size() < 5;
       colon = line.find(':', start)) {
    fields.push_back(line.substr(start, colon - start));
    start = colon + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

// "0000" or "0901-1": four digits, maybe a variant number.
bool IsTechniqueCode(std::string_view field) {
  const std::size_t dash = field.find('-');
  if (field.substr(0, dash).size() != 4 || !IsDigits(field.substr(0, dash))) return false;
  return dash == std::string_view::npos || IsDigits(field.substr(dash + 1));
}

// The grid field into the record: 81 cells, or false.
bool ReadGrid(std::string_view field, PuzzleRecord& record) {
  int cell = 0;
  for (std::size_t i = 0; i < field.size(); ++i, ++cell) {
    if (cell == 81) return false;
    const bool placed = field[i] == '+';
    if (placed && ++i == field.size()) return false;
    const char ch = field[i];
    if (ch >= '1' && ch <= '9') {
      record.grid[static_cast<std::size_t>(cell)] = static_cast<std::uint16_t>(ch - '0');
      if (!placed) record.givens[static_cast<std::size_t>(cell)] = static_cast<std::uint16_t>(ch - '0');
    } else if (placed || (ch != '.' && ch != '0')) {
      return false;
    }
  }
  return cell == 81;
}

// The deleted candidates into the masks: "drc" triples, or false.
bool ReadDeleted(std::string_view field, std::vector<CandidateMask>& masks) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= field.size(); ++i) {
    if (i < field.size() && !IsBlank(field[i])) continue;
    const std::string_view triple = field.substr(start, i - start);
    start = i + 1;
    if (triple.empty()) continue;
    if (triple.size() != 3 || std::any_of(triple.begin(), triple.end(), [](char ch) { return ch < '1' || ch > '9'; })) {
      return false;
    }
    const int digit = triple[0] - '0';
    const int cell = (triple[1] - '1') * 9 + (triple[2] - '1');
    masks[static_cast<std::size_t>(cell)] &= ~(CandidateMask{1} << (digit - 1));
  }
  return true;
}

// The puzzle of one line, or nothing when the line is none.
std::optional<PuzzleRecord> PuzzleOfLine(std::string_view line, const ReadContext& context) {
  if (line.empty() || line.front() != ':') return std::nullopt;
  const std::vector<std::string_view> fields = Fields(line);
  if (fields.size() < 4 || !IsTechniqueCode(fields[1])) return std::nullopt;
  PuzzleRecord record = EmptyRecord(3, 3);
  record.boxRows = context.boxRows;
  record.boxCols = context.boxCols;
  record.rules = context.rules;
  if (!ReadGrid(fields[3], record)) return std::nullopt;
  std::vector<CandidateMask> masks = RebuiltCandidates(record);
  if (fields.size() > 4 && !ReadDeleted(fields[4], masks)) return std::nullopt;
  SetCandidates(record, std::move(masks));
  return record;
}

}  // namespace

std::optional<ReadDocument> ReadHodoku(std::string_view text, const ReadContext& context) {
  ReadDocument document{FormatId::Hodoku, {}, ""};
  bool firstLine = true;
  for (std::string_view raw : TextLines(text)) {
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    if (firstLine) {
      if (line.front() != ':') return std::nullopt;
      if (context.boxRows * context.boxCols != 9) {
        return ReadDocument{FormatId::Hodoku, {}, NineByNineNeeded(context, kTitle)};
      }
      firstLine = false;
    }
    std::optional<PuzzleRecord> record = PuzzleOfLine(line, context);
    if (!record) {
      if (document.puzzles.empty() && !context.named) return std::nullopt;
      return ReadDocument{FormatId::Hodoku,
                          {},
                          "The line \"" + OneLine(line.substr(0, 40)) + "\" is no " + kTitle +
                              ": it needs 81 cells in its third field."};
    }
    document.puzzles.push_back(std::move(*record));
  }
  if (firstLine) return std::nullopt;
  return document;
}

WrittenDocument WriteHodoku(const PuzzleRecord& record) {
  if (std::string refusal = ClassicRefusal(record, kTitle, 3, 3); !refusal.empty()) return {"", refusal};
  std::string line = ":0000:x:";
  for (std::size_t cell = 0; cell < 81; ++cell) {
    const int digit = record.grid[cell];
    if (digit == 0) {
      line += '.';
      continue;
    }
    if (record.givens[cell] != digit) line += '+';
    line += static_cast<char>('0' + digit);
  }
  line += ':';
  const std::vector<CandidateMask> rebuilt = RebuiltCandidates(record);
  const std::vector<CandidateMask> kept = CandidatesOf(record);
  std::string deleted;
  for (std::size_t cell = 0; cell < 81; ++cell) {
    for (int d = 1; d <= 9; ++d) {
      const CandidateMask bit = CandidateMask{1} << (d - 1);
      if ((rebuilt[cell] & bit) == 0 || (kept[cell] & bit) != 0) continue;
      if (!deleted.empty()) deleted += ' ';
      deleted += std::to_string(d * 100 + static_cast<int>(cell / 9 + 1) * 10 + static_cast<int>(cell % 9 + 1));
    }
  }
  return {line + deleted + "::\n", ""};
}

}  // namespace quillion
