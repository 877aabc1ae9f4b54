#include "solver/answer_check.h"

#include <sys/stat.h>

#include <fstream>
#include <limits>

#include "cnf/solver_answer.h"
#include "generate/tallies.h"
#include "solver/solver_messages.h"

namespace quillion {

namespace {

std::string RuleFault(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  const Variants active = p.variants;
  if (wb.formulaLines > 0) p.variants = wb.formulaVariants;
  const int errors = GridErrors(p);
  p.variants = active;
  return errors == 0 ? "" : kAnswerBreaksRulesMessage;
}

// Whether a literal holds in the grid read as an assignment: a variable is
// true when its cell holds its digit.
bool LiteralHolds(const Puzzle& p, int literal) {
  const std::int64_t var = literal < 0 ? -static_cast<std::int64_t>(literal) : literal;
  bool holds = false;
  if (var <= p.varCount) {
    const std::int64_t cell = (var - 1) / p.gridSize;
    holds = p.grid[static_cast<std::size_t>(cell)] == (var - 1) % p.gridSize + 1;
  }
  return literal > 0 ? holds : !holds;
}

// Whether the grid satisfies every clause of the text.
class ClauseJudge {
 public:
  explicit ClauseJudge(const Puzzle& p) : p_(p) {}
  // Feeds one line; false once a clause ended unsatisfied.
  bool Line(std::string_view line) {
    if (!line.empty() && line[0] == 'c') return true;
    bool ok = true;
    ForEachPiece(line, [&](std::string_view piece) {
      int literal = 0;
      if (!ParseInt(piece, literal)) return;
      if (literal == 0) {
        ok &= satisfied_;
        satisfied_ = false;
      } else {
        satisfied_ |= LiteralHolds(p_, literal);
      }
    });
    return ok;
  }

 private:
  const Puzzle& p_;
  bool satisfied_ = false;
};

std::string AppendedClauseFault(const Workbench& wb) {
  if (wb.formulaLines <= 0) return "";
  if (wb.embeddedSolver) {
    for (const std::vector<int>& clause : wb.embedded.BlockingClauses()) {
      if (!SatisfiedBy(wb.puzzle, clause)) return kAnswerExcludedMessage;
    }
    return "";
  }
  struct stat info {};
  if (::stat(wb.formulaFile.c_str(), &info) == 0 && info.st_size == wb.formulaBytes) return "";  // nothing appended
  std::ifstream in(wb.formulaFile, std::ios::binary);
  for (std::int64_t i = 0; in && i < wb.formulaLines; ++i) in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  if (!in) return "ERROR: cannot read the blocking clauses of " + wb.formulaFile + kResultInvalidSuffix;
  ClauseJudge judge(wb.puzzle);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!judge.Line(line)) return kAnswerExcludedMessage;
  }
  return "";
}

}  // namespace

bool SatisfiedBy(const Puzzle& p, std::span<const int> clause) {
  for (int literal : clause) {
    if (LiteralHolds(p, literal)) return true;
  }
  return false;
}

std::string AnswerFault(Workbench& wb) {
  std::string fault = RuleFault(wb);
  if (fault.empty()) fault = AppendedClauseFault(wb);
  return fault;
}

}  // namespace quillion
