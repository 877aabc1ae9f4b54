#include "textio/formats/letters.h"

#include <algorithm>

#include "textio/formats/record_tools.h"

namespace quillion {

namespace {

constexpr char kTitle[] = "letter grid";

// The value of a cell character: 0 empty, 1..35, or -1.
int CellValue(char ch) {
  if (ch == '.' || ch == '0') return 0;
  if (ch >= '1' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 10;
  return -1;
}

char CellCharacter(int value) {
  if (value == 0) return '.';
  return value <= 9 ? static_cast<char>('0' + value) : static_cast<char>('A' + value - 10);
}

bool IsRuleLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char ch) {
    return IsBlank(ch) || ch == '-' || ch == '+' || ch == '*' || ch == '=' || ch == '|';
  });
}

// The cell characters of a line, or false when a piece between blanks is
// longer than one character (a number, a word) or cells would hold more than
// most (no grid of the size).
bool LineCells(std::string_view line, std::string& cells, std::size_t most) {
  const bool blanks = std::any_of(line.begin(), line.end(), [](char ch) { return ch == ' ' || ch == '\t'; });
  std::size_t pieceLength = 0;
  for (char ch : line) {
    if (IsBlank(ch) || (blanks && ch == '|')) {
      pieceLength = 0;
      continue;
    }
    if (ch == '|') continue;
    if ((blanks && ++pieceLength > 1) || cells.size() == most) return false;
    cells += ch;
  }
  return true;
}

}  // namespace

std::optional<ReadDocument> ReadLetters(std::string_view text, const ReadContext& context) {
  const int n = context.boxRows * context.boxCols;
  if (n < kMinLetterGrid || n > kMaxLetterGrid) return std::nullopt;
  std::string cells;
  for (std::string_view line : TextLines(text)) {
    if (IsRuleLine(line)) continue;
    if (!LineCells(line, cells, static_cast<std::size_t>(n * n))) return std::nullopt;
  }
  if (cells.size() != static_cast<std::size_t>(n * n)) return std::nullopt;
  PuzzleRecord record = RecordFor(context);
  for (std::size_t cell = 0; cell < cells.size(); ++cell) {
    const int value = CellValue(cells[cell]);
    if (value < 0 || value > n) return std::nullopt;
    if (value > 0) PlaceGiven(record, static_cast<int>(cell), value);
  }
  return ReadDocument{FormatId::Letters, {std::move(record)}, ""};
}

WrittenDocument WriteLetters(const PuzzleRecord& record, Layout layout) {
  const int n = record.GridSize();
  if (n < kMinLetterGrid || n > kMaxLetterGrid) {
    return {"", CannotHold(kTitle, std::to_string(n) + "x" + std::to_string(n) + " grids (only 16x16 to 35x35)")};
  }
  if (!record.rules.Empty()) return {"", CannotHold(kTitle, "the rules " + RulesText(record.rules))};
  std::string text;
  for (int cell = 0; cell < n * n; ++cell) {
    text += CellCharacter(record.givens[static_cast<std::size_t>(cell)]);
    if (layout == Layout::Document ? cell % n == n - 1 : cell == n * n - 1) text += '\n';
  }
  return {text, ""};
}

}  // namespace quillion
