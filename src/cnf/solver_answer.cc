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

// The digits of a model (0: none) as the cells' digits and the solution lines.
void TakeDigitTable(SolverAnswer& answer, int n, std::vector<int> table) {
  answer.solutionLines.clear();
  bool complete = true;
  std::vector<int> row(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      row[c] = table[r * n + c];
      complete &= row[c] != 0;
    }
    answer.solutionLines.push_back(SolutionLine(row));
  }
  answer.digits = std::move(table);
  answer.kind = complete ? AnswerKind::Model : AnswerKind::Incomplete;
}

}  // namespace

SolverAnswer ReadAnswerText(std::string_view output, int gridSize, std::span<const BigInteger> admitted) {
  const int n = gridSize;
  const int cellCount = n * n;
  SolverAnswer answer;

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
    if (line[0] == 's' && ContainsIgnoringCase(line, "UNSATISFIABLE")) {
      answer.kind = AnswerKind::Unsatisfiable;
      return answer;
    }
    if (line[0] == 'c' && ContainsIgnoringCase(line, "Total wall clock time")) {
      answer.timingLines.emplace_back(AfterTwo(line));
    }
    if (line[0] == 'v') modelParts.push_back(AfterTwo(line));
  }

  std::vector<int> table(static_cast<std::size_t>(cellCount), 0);
  const std::int64_t varCount = std::int64_t{cellCount} * n;
  const bool admittedKnown = admitted.size() == static_cast<std::size_t>(cellCount);
  for (std::string_view part : modelParts) {
    ForEachPiece(part, [&](std::string_view piece) {
      int v = 0;
      if (!ParseInt(piece, v) || v < 1 || v > varCount) return;
      const int digit = (v - 1) % n + 1;
      const int cell = (v - 1) / n;
      if (admittedKnown && !BigTest(admitted[cell], digit - 1)) return;
      table[cell] = digit;
    });
  }
  TakeDigitTable(answer, n, std::move(table));
  return answer;
}

SolverAnswer ReadModelValues(int gridSize, std::span<const BigInteger> admitted,
                             const std::function<bool(int var)>& isTrue) {
  const int n = gridSize;
  const int cellCount = n * n;
  const bool admittedKnown = admitted.size() == static_cast<std::size_t>(cellCount);
  std::vector<int> table(static_cast<std::size_t>(cellCount), 0);
  for (int cell = 0; cell < cellCount; ++cell) {
    // Ascending, so that a later digit wins as a later literal of the text does.
    auto take = [&](int d) {
      if (isTrue(n * cell + d + 1)) table[cell] = d + 1;
    };
    if (admittedKnown) {
      ForEachBit(admitted[cell], take);
    } else {
      for (int d = 0; d < n; ++d) take(d);
    }
  }
  SolverAnswer answer;
  TakeDigitTable(answer, n, std::move(table));
  return answer;
}

}  // namespace quillion
