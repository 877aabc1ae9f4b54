#include "textio/reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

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

// The cell tokens of one line, each followed by a blank, up to a stop word.
std::string LineTokens(std::string_view line, int n) {
  std::string tokens;
  bool stopped = false;
  ForEachPiece(line, [&](std::string_view piece) {
    if (stopped || piece.empty()) return;
    if (IsStopWord(piece)) {
      stopped = true;
      return;
    }
    if (!IsAcceptedToken(piece, n)) return;
    if (piece.find('_') != std::string_view::npos || piece == "00") piece = "0";
    tokens += piece;
    tokens += ' ';
  });
  return tokens;
}

}  // namespace

std::vector<std::string_view> SplitTokens(std::string_view text) {
  std::vector<std::string_view> pieces;
  ForEachPiece(text, [&](std::string_view piece) { pieces.push_back(piece); });
  return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string ReadPuzzleText(const std::vector<std::string>& lines, const Puzzle& puzzle) {
  const int n = puzzle.gridSize;
  // Grids of fewer than ten digits may be written one character per cell:
  // short lines are read character by character, and a single line of
  // exactly one character per cell is taken as it stands.
  bool characterPerCell = false;
  if (n < 10) {
    const std::size_t shortLine = static_cast<std::size_t>(n + puzzle.boxRows + 3);
    characterPerCell = std::all_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.size() <= shortLine; });
    if (!characterPerCell && lines.size() == 1 && lines[0].size() == static_cast<std::size_t>(puzzle.cellCount)) {
      return EachCharacterFollowedByBlank(lines[0]);
    }
  }
  std::string puzzleString;
  for (const std::string& line : lines) {
    std::string tokens = characterPerCell ? LineTokens(EachCharacterFollowedByBlank(line), n) : LineTokens(line, n);
    if (tokens.empty()) continue;
    puzzleString += tokens;
    puzzleString += ' ';
  }
  return puzzleString;
}

bool ApplyPuzzleText(Puzzle& puzzle, std::string_view puzzleString) {
  std::fill(puzzle.grid.begin(), puzzle.grid.end(), 0);
  const int n = puzzle.gridSize;
  int cell = 0;
  bool failed = false;
  auto take = [&](std::string_view token) {
    if (failed || token.empty() || cell >= puzzle.cellCount) return;
    if (token != "." && token != "0") {
      // Only the digits 1..N are placed; any other token rejects the text.
      const int value = SmallDecimal(token);
      if (value < 1 || value > n) {
        failed = true;
        return;
      }
      puzzle.grid[cell] = static_cast<std::uint16_t>(value);
    }
    ++cell;
  };
  ForEachPiece(puzzleString, [&](std::string_view piece) {
    // A dot is always a token of its own.
    std::size_t start = 0;
    for (std::size_t dot = piece.find('.'); dot != std::string_view::npos; dot = piece.find('.', start)) {
      take(piece.substr(start, dot - start));
      take(".");
      start = dot + 1;
    }
    take(piece.substr(start));
  });
  // Placing the digits read so far, in one go, leaves the state that placing
  // them one by one would leave, also when the text fails part-way.
  puzzle.RebuildCandidates();
  return !failed && cell == puzzle.cellCount;
}

}  // namespace quillion
