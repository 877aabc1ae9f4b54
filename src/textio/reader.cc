#include "textio/reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "textio/text_lines.h"

namespace quillion {

namespace {

bool IsSeparator(char ch) { return ch == ' ' || ch == '|'; }

// Calls f(piece) for every piece of SplitTokens without building a list, so
// that a line of millions of characters costs no more than one pass.
template <typename F>
void ForEachPiece(std::string_view text, F&& f) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsSeparator(text[i])) {
      f(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < text.size()) f(text.substr(start));
}

bool IsDecimal(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The decimal value of a string of at most four digits, or -1.
int SmallDecimal(std::string_view s) {
  if (!IsDecimal(s) || s.size() > 4) return -1;
  int value = 0;
  std::from_chars(s.data(), s.data() + s.size(), value);
  return value;
}

// Whether the piece is a cell token for grid size n: ".", the empty-cell
// underscores of the grid's width, "00", or the decimal text of 0..n with at
// most one leading zero.
bool IsAcceptedToken(std::string_view piece, int n) {
  if (piece == ".") return true;
  if (piece == "_") return n < 10;
  if (piece == "__") return n >= 10 && n < 100;
  if (piece == "___") return n >= 100;
  std::string_view digits = piece;
  if (digits.size() >= 2 && digits[0] == '0') digits.remove_prefix(1);  // one leading zero
  if (digits.size() >= 2 && digits[0] == '0') return false;             // never two
  const int value = SmallDecimal(digits);
  return value >= 0 && value <= n;
}

bool IsStopWord(std::string_view piece) {
  static constexpr std::array<std::string_view, 4> kStopWords = {"experiment:", "number", "task:", "puzzle"};
  return std::any_of(kStopWords.begin(), kStopWords.end(), [&](std::string_view word) {
    return word.size() == piece.size() && std::equal(word.begin(), word.end(), piece.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  });
}

std::string EachCharacterFollowedByBlank(std::string_view text) {
  std::string spaced;
  spaced.reserve(text.size() * 2);
  for (char ch : text) {
    spaced += ch;
    spaced += ' ';
  }
  return spaced;
}

// Whether the piece is a decimal number above n that may be a cell of a
// larger grid. Longer runs of digits are none: the one-line copy of a full
// grid that the printer writes under grids of fewer than ten digits is one.
bool IsAboveGridSize(std::string_view piece, int n) {
  if (!IsDecimal(piece)) return false;
  piece.remove_prefix(std::min(piece.find_first_not_of('0'), piece.size()));
  const int value = SmallDecimal(piece);
  return value > n && value <= kMaxGridSize;
}

// The cell tokens that the puzzle string keeps, each followed by a blank,
// and a blank after the tokens of each line. It keeps the first `keep` of
// them and only counts the rest: they are never placed, and a text as large
// as the memory allows costs no second copy.
class TokenSink {
 public:
  explicit TokenSink(std::int64_t keep) : keep_(keep) {}

  void Add(std::string_view token) {
    if (kept_ == keep_) {
      ++dropped_;
      return;
    }
    text_ += token;
    text_ += ' ';
    ++kept_;
    lineHasTokens_ = true;
  }
  void EndLine() {
    if (lineHasTokens_) text_ += ' ';
    lineHasTokens_ = false;
  }

  std::string& Text() { return text_; }
  std::int64_t Dropped() const { return dropped_; }

 private:
  std::int64_t keep_;
  std::int64_t kept_ = 0;
  std::int64_t dropped_ = 0;
  bool lineHasTokens_ = false;
  std::string text_;
};

// The cell tokens of one line into the sink, up to a stop word; counts the
// numbers above n that it skips.
void LineTokens(std::string_view line, int n, std::int64_t& aboveGridSize, TokenSink& sink) {
  bool stopped = false;
  ForEachPiece(line, [&](std::string_view piece) {
    if (stopped || piece.empty()) return;
    if (IsStopWord(piece)) {
      stopped = true;
      return;
    }
    if (!IsAcceptedToken(piece, n)) {
      if (IsAboveGridSize(piece, n)) ++aboveGridSize;
      return;
    }
    if (piece.find('_') != std::string_view::npos || piece == "00") piece = "0";
    sink.Add(piece);
  });
  sink.EndLine();
}

// Calls f(token) for every cell token of a puzzle string, in order; a dot is
// always a token of its own.
template <typename F>
void ForEachCellToken(std::string_view puzzleString, F&& f) {
  auto take = [&](std::string_view token) {
    if (!token.empty()) f(token);
  };
  ForEachPiece(puzzleString, [&](std::string_view piece) {
    std::size_t start = 0;
    for (std::size_t dot = piece.find('.'); dot != std::string_view::npos; dot = piece.find('.', start)) {
      take(piece.substr(start, dot - start));
      take(".");
      start = dot + 1;
    }
    take(piece.substr(start));
  });
}

// The digit of a cell token: 0 for an empty cell, -1 for no digit of 0..n.
int CellValue(std::string_view token, int n) {
  if (token == ".") return 0;
  const int value = SmallDecimal(token);
  return value <= n ? value : -1;
}

// Counts the cell tokens of the puzzle string that stand for a cell (in the
// one-line form every character is a token) and the dropped ones after
// them, and tells whether the tokens after the first cellCount repeat those
// before them exactly.
void SummariseTokens(std::string_view puzzleString, std::int64_t dropped, int n, int cellCount, ReadSummary& summary) {
  std::vector<int> values;
  ForEachCellToken(puzzleString, [&](std::string_view token) {
    const int value = CellValue(token, n);
    if (value < 0) return;
    if (summary.cellTokens++ < 2 * static_cast<std::int64_t>(cellCount)) values.push_back(value);
  });
  summary.cellTokens += dropped;
  summary.surplusRepeatsGrid = summary.cellTokens == 2 * static_cast<std::int64_t>(cellCount) &&
                               std::equal(values.begin(), values.begin() + cellCount, values.begin() + cellCount);
}

// The box size R x C (R <= C, both within the box-size controls' range, as
// square as can be) of a grid of side n, or 0 x 0 when there is none.
std::pair<int, int> BoxSizeOfSide(std::int64_t n) {
  if (n < 1 || n > kMaxGridSize) return {0, 0};
  const int side = static_cast<int>(n);
  for (int rows = static_cast<int>(std::sqrt(static_cast<double>(side))); rows >= 1; --rows) {
    if (side % rows == 0 && side / rows <= kMaxBoxSide) return {rows, side / rows};
  }
  return {0, 0};
}

// The line that the printer writes under a grid ("81 givens, 0
// candidates(pencilmarks)."): its counts are no cells, so a printout copied
// whole reads back as the grid alone.
bool IsStatusLine(std::string_view line) {
  constexpr std::string_view kEnd = "candidates(pencilmarks).";
  const std::size_t last = line.find_last_not_of(" \t");
  return last != std::string_view::npos && line.substr(0, last + 1).ends_with(kEnd);
}

// What ReadPuzzleTokens found besides the puzzle string.
struct TokenCounts {
  std::int64_t aboveGridSize = 0;
  std::int64_t dropped = 0;  // cell tokens past those that the string keeps
};

// The puzzle string of the lines (any range of them: a list, or TextLines
// of a whole text), walked twice and never copied.
template <typename Lines>
std::string ReadPuzzleTokens(const Lines& lines, const Puzzle& puzzle, TokenCounts& counts) {
  const int n = puzzle.gridSize;
  // Grids of fewer than ten digits may be written one character per cell:
  // short lines are read character by character, and a single line of
  // exactly one character per cell is taken as it stands.
  bool characterPerCell = false;
  if (n < 10) {
    const std::size_t shortLine = static_cast<std::size_t>(n + puzzle.boxRows + 3);
    std::size_t lineCount = 0;
    std::string_view onlyLine;
    characterPerCell = true;
    for (std::string_view line : lines) {
      if (IsStatusLine(line)) continue;
      onlyLine = line;
      characterPerCell = characterPerCell && line.size() <= shortLine;
      if (++lineCount > 1 && !characterPerCell) break;
    }
    if (!characterPerCell && lineCount == 1 && onlyLine.size() == static_cast<std::size_t>(puzzle.cellCount)) {
      counts.aboveGridSize =
          std::count_if(onlyLine.begin(), onlyLine.end(), [&](char ch) { return ch >= '0' + n + 1 && ch <= '9'; });
      return EachCharacterFollowedByBlank(onlyLine);
    }
  }
  // Twice the cells: the grid, and a copy of it that the printer may have written under it.
  TokenSink sink(2 * static_cast<std::int64_t>(puzzle.cellCount));
  for (std::string_view line : lines) {
    if (IsStatusLine(line)) continue;
    if (characterPerCell) {
      LineTokens(EachCharacterFollowedByBlank(line), n, counts.aboveGridSize, sink);
    } else {
      LineTokens(line, n, counts.aboveGridSize, sink);
    }
  }
  counts.dropped = sink.Dropped();
  return std::move(sink.Text());
}

template <typename Lines>
std::string ReadLines(const Lines& lines, const Puzzle& puzzle, ReadSummary* summary) {
  TokenCounts counts;
  std::string puzzleString = ReadPuzzleTokens(lines, puzzle, counts);
  if (summary != nullptr) {
    *summary = ReadSummary{};
    summary->aboveGridSize = counts.aboveGridSize;
    SummariseTokens(puzzleString, counts.dropped, puzzle.gridSize, puzzle.cellCount, *summary);
  }
  return puzzleString;
}

std::string Counted(std::int64_t count, const std::string& what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

}  // namespace

std::vector<std::string_view> SplitTokens(std::string_view text) {
  std::vector<std::string_view> pieces;
  ForEachPiece(text, [&](std::string_view piece) { pieces.push_back(piece); });
  return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::string_view line : TextLines(text)) lines.emplace_back(line);
  return lines;
}

std::string ReadPuzzleText(const std::vector<std::string>& lines, const Puzzle& puzzle, ReadSummary* summary) {
  return ReadLines(lines, puzzle, summary);
}

std::string ReadPuzzleTextOf(std::string_view text, const Puzzle& puzzle, ReadSummary* summary) {
  return ReadLines(TextLines(text), puzzle, summary);
}

bool ApplyPuzzleText(Puzzle& puzzle, std::string_view puzzleString) {
  const int n = puzzle.gridSize;
  std::vector<std::uint16_t> grid(puzzle.grid.size(), 0);
  int cell = 0;
  bool failed = false;
  ForEachCellToken(puzzleString, [&](std::string_view token) {
    if (failed || cell >= puzzle.cellCount) return;
    // Only the digits 1..N are placed; any other token rejects the text.
    const int value = CellValue(token, n);
    if (value < 0) {
      failed = true;
      return;
    }
    grid[cell++] = static_cast<std::uint16_t>(value);
  });
  if (failed || cell < puzzle.cellCount) return false;
  // Placing the digits in one go leaves the state that placing them one by
  // one would leave.
  puzzle.grid = std::move(grid);
  puzzle.RebuildCandidates();
  return true;
}

std::string IgnoredCellsNotice(const Puzzle& puzzle, const ReadSummary& summary) {
  const std::int64_t surplus =
      summary.surplusRepeatsGrid ? 0 : std::max<std::int64_t>(summary.cellTokens - puzzle.cellCount, 0);
  if (summary.aboveGridSize == 0 && surplus == 0) return "";
  std::string line = "Ignored ";
  if (summary.aboveGridSize > 0)
    line += Counted(summary.aboveGridSize, "number") + " above " + std::to_string(puzzle.gridSize);
  if (summary.aboveGridSize > 0 && surplus > 0) line += " and ";
  if (surplus > 0) line += Counted(surplus, "cell token") + " after the first " + std::to_string(puzzle.cellCount);
  line += ".";
  // The cells that the text holds, if it was meant for another grid.
  const std::int64_t cells = summary.cellTokens + summary.aboveGridSize;
  const auto side = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(cells))));
  if (side * side == cells && side != puzzle.gridSize) {
    if (const auto [rows, cols] = BoxSizeOfSide(side); rows > 0) {
      line += " With its " + std::to_string(cells) + " cells the text would fit box size " + std::to_string(rows) +
              "x" + std::to_string(cols) + ".";
    }
  }
  return line;
}

}  // namespace quillion
