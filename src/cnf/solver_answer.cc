#include "cnf/solver_answer.h"

#include <cctype>
#include <cstdint>

namespace quillion {

namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return false;
  for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < word.size() &&
           std::tolower(static_cast<unsigned char>(text[i + k])) == std::tolower(static_cast<unsigned char>(word[k]))) {
      ++k;
    }
    if (k == word.size()) return true;
  }
  return false;
}

// The line without its first two characters (empty when it is shorter).
std::string_view AfterTwo(std::string_view line) { return line.size() > 2 ? line.substr(2) : std::string_view(); }

}  // namespace

bool ParseInt(std::string_view text, int& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  std::int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    if (v > std::int64_t{1} << 31) return false;
  }
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return false;
  value = static_cast<int>(v);
  return true;
}

std::string SolutionLine(const std::vector<int>& row) {
  const std::size_t n = row.size();
  const std::size_t width = n < 10 ? 2 : n < 100 ? 3 : 4;
  std::string line;
  line.reserve(n * width);
  for (int digit : row) {
    const std::string text = std::to_string(digit);
    line.append(width > text.size() ? width - text.size() : 0, ' ');
    line += text;
  }
  return line;
}

namespace {

// The digits of a model (0: none) into the grid and the solution lines.
AnswerKind TakeDigitTable(Workbench& wb, const std::vector<int>& table) {
  Puzzle& p = wb.puzzle;
  const int n = p.gridSize;
  wb.solutionLines.clear();
  bool complete = true;
  std::vector<int> row(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int digit = table[r * n + c];
      row[c] = digit;
      if (digit != 0) p.grid[r * n + c] = static_cast<std::uint16_t>(digit);
      complete &= digit != 0;
    }
    wb.solutionLines.push_back(SolutionLine(row));
  }
  return complete ? AnswerKind::Model : AnswerKind::Incomplete;
}

}  // namespace

AnswerKind ReadSolverAnswer(Workbench& wb, std::string_view output) {
  Puzzle& p = wb.puzzle;
  const int n = p.gridSize;
  wb.solutionLines.clear();

  // The model text is kept as the pieces of the "v" lines; reading them one
  // after the other is joining them with a blank.
  std::vector<std::string_view> modelParts;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string_view::npos) end = output.size();
    std::string_view line = output.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line[0] == 's' && ContainsIgnoringCase(line, "UNSATISFIABLE")) return AnswerKind::Unsatisfiable;
    if (line[0] == 'c' && ContainsIgnoringCase(line, "Total wall clock time")) wb.Log(AfterTwo(line));
    if (line[0] == 'v') modelParts.push_back(AfterTwo(line));
  }

  std::vector<int> table(static_cast<std::size_t>(p.cellCount), 0);
  const std::int64_t varCount = p.varCount;
  const bool admittedKnown = wb.formulaDigits.size() == static_cast<std::size_t>(p.cellCount);
  for (std::string_view part : modelParts) {
    ForEachPiece(part, [&](std::string_view piece) {
      int v = 0;
      if (!ParseInt(piece, v) || v < 1 || v > varCount) return;
      const int digit = (v - 1) % n + 1;
      const int cell = (v - 1) / n;
      if (admittedKnown && !BigTest(wb.formulaDigits[cell], digit - 1)) return;
      table[cell] = digit;
    });
  }
  return TakeDigitTable(wb, table);
}

AnswerKind ReadModel(Workbench& wb, const std::function<bool(int var)>& isTrue) {
  Puzzle& p = wb.puzzle;
  const int n = p.gridSize;
  const bool admittedKnown = wb.formulaDigits.size() == static_cast<std::size_t>(p.cellCount);
  std::vector<int> table(static_cast<std::size_t>(p.cellCount), 0);
  for (int cell = 0; cell < p.cellCount; ++cell) {
    // Ascending, so that a later digit wins as a later literal of the text does.
    auto take = [&](int d) {
      if (isTrue(n * cell + d + 1)) table[cell] = d + 1;
    };
    if (admittedKnown) {
      ForEachBit(wb.formulaDigits[cell], take);
    } else {
      for (int d = 0; d < n; ++d) take(d);
    }
  }
  return TakeDigitTable(wb, table);
}

}  // namespace quillion
