#include "textio/formats/simple_sudoku.h"

#include <algorithm>
#include <bit>

#include "textio/formats/record_tools.h"

namespace quillion {

namespace {

constexpr char kTitle[] = "Simple Sudoku .ss";

bool IsFrameLine(std::string_view line) {
  return line.size() >= 3 && line.front() == '*' && line.back() == '*' &&
         std::all_of(line.begin() + 1, line.end() - 1, [](char ch) { return ch == '-'; });
}

// A rule line between bands: "|---+---+---|".
bool IsRuleLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char ch) { return ch == '|' || ch == '-' || ch == '+'; });
}

// The pieces of a row between the bars and blanks.
std::vector<std::string_view> Pieces(std::string_view row) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= row.size(); ++i) {
    if (i < row.size() && row[i] != '|' && !IsBlank(row[i])) continue;
    if (i > start) pieces.push_back(row.substr(start, i - start));
    start = i + 1;
  }
  return pieces;
}

bool IsDigitGroup(std::string_view piece) {
  return std::all_of(piece.begin(), piece.end(), [](char ch) { return ch >= '1' && ch <= '9'; });
}

// The cells of nine boxed rows ("|.3.|4..|...|"), or nothing.
std::optional<PuzzleRecord> BoxedGrid(const std::vector<std::string_view>& rows) {
  PuzzleRecord record = EmptyRecord(3, 3);
  for (int r = 0; r < 9; ++r) {
    std::string cells;
    for (std::string_view piece : Pieces(rows[static_cast<std::size_t>(r)])) cells += piece;
    if (cells.size() != 9) return std::nullopt;
    for (int c = 0; c < 9; ++c) {
      const char ch = cells[static_cast<std::size_t>(c)];
      if (ch >= '1' && ch <= '9') {
        PlaceGiven(record, r * 9 + c, ch - '0');
      } else if (ch != '.' && ch != '0') {
        return std::nullopt;
      }
    }
  }
  return record;
}

// The candidates of nine candidate-grid rows, nine groups each, or nothing.
std::optional<PuzzleRecord> CandidateGrid(const std::vector<std::string_view>& rows) {
  PuzzleRecord record = EmptyRecord(3, 3);
  std::vector<CandidateMask> masks(81, 0);
  for (int r = 0; r < 9; ++r) {
    const std::vector<std::string_view> groups = Pieces(rows[static_cast<std::size_t>(r)]);
    if (groups.size() != 9) return std::nullopt;
    for (int c = 0; c < 9; ++c) {
      const std::string_view group = groups[static_cast<std::size_t>(c)];
      if (!IsDigitGroup(group)) return std::nullopt;
      for (char ch : group) masks[static_cast<std::size_t>(r * 9 + c)] |= CandidateMask{1} << (ch - '1');
    }
  }
  for (int cell = 0; cell < 81; ++cell) {
    const CandidateMask mask = masks[static_cast<std::size_t>(cell)];
    if (std::popcount(mask) == 1) PlaceGiven(record, cell, std::countr_zero(mask) + 1);
  }
  SetCandidates(record, std::move(masks));
  return record;
}

std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

std::string BoxedText(const PuzzleRecord& record) {
  const std::string frame = "*-----------*\n";
  std::string text = frame;
  for (int r = 0; r < 9; ++r) {
    if (r == 3 || r == 6) text += "|---+---+---|\n";
    for (int c = 0; c < 9; ++c) {
      if (c % 3 == 0) text += '|';
      const int digit = record.givens[static_cast<std::size_t>(r * 9 + c)];
      text += digit == 0 ? '.' : static_cast<char>('0' + digit);
    }
    text += "|\n";
  }
  return text + frame;
}

std::string CandidateText(const std::vector<CandidateMask>& masks) {
  std::vector<std::string> groups(81);
  std::size_t longest = 1;
  for (std::size_t cell = 0; cell < 81; ++cell) {
    for (int d = 1; d <= 9; ++d) {
      if ((masks[cell] >> (d - 1)) & 1u) groups[cell] += static_cast<char>('0' + d);
    }
    longest = std::max(longest, groups[cell].size());
  }
  const std::size_t width = longest + 2;
  const std::string band(1 + 3 * width, '-');
  std::string frame(3 * band.size() + 5, '-');
  frame.front() = '*';
  frame[frame.size() - 2] = '*';
  frame.back() = '\n';
  std::string text = frame;
  for (int r = 0; r < 9; ++r) {
    if (r == 3 || r == 6) {
      for (const char* joint : {"|", "+", "+"}) text.append(joint).append(band);
      text += "|\n";
    }
    for (int c = 0; c < 9; ++c) {
      if (c % 3 == 0) text += "| ";
      text += Padded(groups[static_cast<std::size_t>(r * 9 + c)], width);
    }
    text += "|\n";
  }
  return text + frame;
}

}  // namespace

std::optional<ReadDocument> ReadSimpleSudoku(std::string_view text, const ReadContext& context) {
  // A frame line starts with "*": a text without one needs no walk of its lines.
  if (!context.named && text.find('*') == std::string_view::npos) return std::nullopt;
  bool framed = false;
  std::vector<std::string_view> rows;
  for (std::string_view raw : TextLines(text)) {
    const std::string_view line = Trimmed(raw);
    if (IsFrameLine(line)) {
      framed = true;
    } else if (!line.empty() && line.front() == '|' && !IsRuleLine(line) && rows.size() < 10) {
      rows.push_back(line);  // a tenth row is kept only to tell that there are more than nine
    }
  }
  if (!framed && !context.named) return std::nullopt;
  std::optional<PuzzleRecord> record;
  if (rows.size() == 9) record = BoxedGrid(rows);
  if (rows.size() == 9 && !record) record = CandidateGrid(rows);
  if (!record) {
    return ReadDocument{
        FormatId::SimpleSudoku,
        {},
        "The text is no " + std::string(kTitle) + " grid: it needs nine rows of nine cells between \"|\"."};
  }
  record->statesShape = true;
  return ReadDocument{FormatId::SimpleSudoku, {std::move(*record)}, ""};
}

WrittenDocument WriteSimpleSudoku(const PuzzleRecord& record) {
  if (std::string refusal = ClassicRefusal(record, kTitle, 3, 3); !refusal.empty()) return {"", refusal};
  // A puzzle as its givens; a position (digits placed, candidates struck
  // out) as the candidate grid.
  if (!HoldsEliminations(record) && !HoldsPlacedDigits(record)) return {BoxedText(record), ""};
  const std::vector<CandidateMask> masks = WrittenCandidates(record);
  if (std::find(masks.begin(), masks.end(), CandidateMask{0}) != masks.end()) {
    return {"", CannotHold(kTitle, "a cell without candidates")};
  }
  return {CandidateText(masks), ""};
}

}  // namespace quillion
