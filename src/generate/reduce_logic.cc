/*
 * Decides whether a puzzle with some givens emptied still has a single solution, by splitting the
 * question into one case per emptied cell. AskRemoval sets up each case on a scratch puzzle and
 * RunCase works it with a few cheap techniques. Only a case left open reaches the oracle, and the
 * first case not closed ends the whole question.
 */
#include "generate/reduce_logic.h"

#include <algorithm>
#include <array>

#include "deduce/deduction_context.h"
#include "deduce/technique.h"
#include "model/conflicts.h"

namespace quillion {

namespace {

class NoLines final : public LineSink {
 public:
  void AppendLine(std::string_view) override {}
};

// The methods a case goes through: what they settle at 25x25 is nearly all
// that the tuples would, at a fraction of their cost.
constexpr std::array kCaseMethods = {Method::HiddenSingles, Method::NakedSingles, Method::BoxLine};

bool CaseMethod(Method method) {
  return std::find(kCaseMethods.begin(), kCaseMethods.end(), method) != kCaseMethods.end();
}

enum class CaseEnd { Contradiction, Solved, Open, Stopped };

// The case's techniques to a fixpoint on pz, then what they left.
CaseEnd RunCase(Puzzle& pz, StopPoll& stop) {
  // The techniques need a context to report into; its lines go to the silent sink.
  NoLines lines;
  StepCells step;
  StepChain chain;
  DeductionContext ctx{pz, lines, stop, step, chain};
  for (;;) {
    const int eliminated = pz.candCount;
    const int placed = pz.placedCount;
    for (const Technique& technique : AllTechniques()) {
      if (!CaseMethod(technique.method)) continue;
      technique.run(ctx, 0);
      if (stop.Poll()) return CaseEnd::Stopped;
    }
    // A full pass that changes neither counter is the fixpoint, as another would find the same
    // state.
    if (pz.candCount == eliminated && pz.placedCount == placed) break;
  }
  // Checked before looking for empty cells, because a full grid can still break a rule and must
  // not count as solved.
  if (!ConflictingCells(pz).empty()) return CaseEnd::Contradiction;
  bool open = false;
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (pz.grid[cell] != 0) continue;
    if (BigPopCount(pz.cellCands[cell]) == 0) return CaseEnd::Contradiction;
    open = true;
  }
  return open ? CaseEnd::Open : CaseEnd::Solved;
}

}  // namespace

RemovalAnswer AskRemoval(const Puzzle& puzzle, const std::vector<std::uint16_t>& accepted,
                         const std::vector<std::uint16_t>& known, UniquenessOracle& oracle, StopPoll& stop,
                         const std::function<bool()>& solverStop) {
  RemovalAnswer answer;
  const int n = puzzle.gridSize;
  Puzzle pz = puzzle;
  std::vector<std::uint16_t> givens = puzzle.grid;
  for (int cell = 0; cell < puzzle.cellCount; ++cell) {
    if (puzzle.grid[cell] != 0 || accepted[cell] == 0) continue;
    // Drops the previous case's placements and eliminations, which rested on an assumption that no
    // longer holds.
    pz.grid = givens;
    pz.RebuildCandidates();
    // Digits count from 1 and candidates from 0: at n = 25, cell 30 with known digit 7 loses
    // candidate 6 at row 1, column 5.
    pz.EliminateCandidate(cell / n, cell % n, known[cell] - 1);
    switch (RunCase(pz, stop)) {
      case CaseEnd::Contradiction:
        break;
      case CaseEnd::Solved:
        answer.verdict = UniquenessOracle::Verdict::Another;
        return answer;
      case CaseEnd::Stopped:
        answer.verdict = UniquenessOracle::Verdict::Stopped;
        return answer;
      case CaseEnd::Open: {
        const UniquenessOracle::Verdict verdict = oracle.AskRuledOut(pz, solverStop);
        answer.clauses = std::max(answer.clauses, oracle.Clauses());
        if (verdict != UniquenessOracle::Verdict::Unique) {
          answer.verdict = verdict;
          if (verdict == UniquenessOracle::Verdict::Failed) answer.message = oracle.Message();
          return answer;
        }
        break;
      }
    }
    // The closed case proved this digit forced, so later cases may build on it. With A and B
    // emptied, the cases are "A differs" and "A as known, B differs".
    givens[cell] = known[cell];
  }
  return answer;
}

}  // namespace quillion
