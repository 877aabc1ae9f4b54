#include "cnf/blocking_clause.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "cnf/file_rewrite.h"
#include "cnf/solver_answer.h"

namespace quillion {

namespace {

// The clause text "-a -b ... -z  0" (every literal followed by a blank, then
// " 0"), " 0" for no literals.
std::string ClauseText(const std::vector<int>& literals) {
  std::string clause;
  for (int literal : literals) {
    clause += std::to_string(literal);
    clause += ' ';
  }
  return clause + " 0";
}

// "p cnf V C" with C one higher: every piece but the last, each followed by a
// blank, then the last piece's number plus one.
std::optional<std::string> RaisedProblemLine(std::string_view line) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ' ' || line[i] == '|') {
      pieces.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < line.size()) pieces.push_back(line.substr(start));
  if (pieces.empty() || pieces.front() != "p") return std::nullopt;
  long long count = 0;
  std::istringstream last{std::string(pieces.back())};
  if (!(last >> count) || !last.eof() || count < 0) return std::nullopt;
  std::string raised;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    raised += pieces[i];
    raised += ' ';
  }
  return raised + std::to_string(count + 1);
}

BlockingClauseResult FileError(const std::string& path, const std::string& why) {
  return {BlockingStatus::FileError, "ERROR: cannot add the blocking clause to " + path + ": " + why};
}

}  // namespace

std::optional<std::vector<int>> BlockingLiterals(const std::vector<std::string>& lines, int n) {
  std::vector<int> literals;
  if (lines.empty()) return literals;
  if (n < 1 || lines.size() != static_cast<std::size_t>(n)) return std::nullopt;
  for (int r = 0; r < n; ++r) {
    int c = 0;
    bool ok = true;
    ForEachPiece(lines[r], [&](std::string_view piece) {
      int digit = 0;
      if (!ParseInt(piece, digit) || digit < 1 || digit > n || c >= n) {
        ok = false;
        return;
      }
      literals.push_back(-VarNumber(n, r, c, digit));
      ++c;
    });
    if (!ok || c != n) return std::nullopt;
  }
  return literals;
}

BlockingClauseResult AddBlockingClause(const std::vector<std::string>& solutionLines, int gridSize,
                                       const std::string& path) {
  const std::optional<std::vector<int>> literals = BlockingLiterals(solutionLines, gridSize);
  if (!literals) return {BlockingStatus::NoCompleteSolution, {}};
  const std::string clause = ClauseText(*literals);

  std::string text;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileError(path, std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    text = std::move(content).str();
  }

  // The problem line is the third line.
  std::size_t lineStart = 0;
  for (int i = 0; i < 2 && lineStart != std::string::npos; ++i) {
    lineStart = text.find('\n', lineStart);
    if (lineStart != std::string::npos) ++lineStart;
  }
  if (lineStart == std::string::npos || lineStart >= text.size()) return FileError(path, "it holds no problem line");
  std::size_t lineEnd = text.find('\n', lineStart);
  if (lineEnd == std::string::npos) lineEnd = text.size();
  std::size_t bodyEnd = lineEnd;
  if (bodyEnd > lineStart && text[bodyEnd - 1] == '\r') --bodyEnd;
  const std::optional<std::string> raised =
      RaisedProblemLine(std::string_view(text).substr(lineStart, bodyEnd - lineStart));
  if (!raised) return FileError(path, "it holds no problem line");
  text.replace(lineStart, bodyEnd - lineStart, *raised);

  if (!text.empty() && text.back() != '\n') text += '\n';
  text += clause;
  text += '\n';

  if (const int error = RewriteFile(path, text); error != 0) return FileError(path, std::strerror(error));
  return {};
}

}  // namespace quillion
