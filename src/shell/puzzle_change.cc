#include "shell/puzzle_change.h"

#include "model/candidates_in_step.h"

namespace quillion {

PuzzleState CurrentState(const Workbench& wb) {
  const Puzzle& p = wb.puzzle;
  std::vector<std::uint16_t> givens = wb.givens;
  givens.resize(p.grid.size(), 0);
  // Above kKeepCandidatesUpTo cells a side, a state with its candidates
  // would cost megabytes and the history hold only a few: a move rebuilds
  // them there (no pencilmarks show at such sizes).
  std::vector<BigInteger> candidates;
  if (p.gridSize <= kKeepCandidatesUpTo && CandidatesInStep(p)) candidates = p.cellCands;
  return {p.boxRows, p.boxCols, p.grid, std::move(givens), std::move(candidates), wb.struckByHand, wb.cellColours};
}

PuzzleChangeScope::PuzzleChangeScope(Workbench& wb) : wb_(wb), outermost_(wb.history.EnterCommand()) {
  if (outermost_ && wb.history.Enabled()) before_ = CurrentState(wb);
}

PuzzleChangeScope::~PuzzleChangeScope() {
  wb_.history.LeaveCommand();
  if (before_) {
    PuzzleState after = CurrentState(wb_);
    // Candidates struck alone (a Solve that placed nothing) are no new puzzle.
    if (!after.SamePuzzle(*before_)) wb_.history.Record(std::move(*before_));
  }
  wb_.panel.PuzzleChanged();
}

}  // namespace quillion
