#include "commands/edit_commands.h"

#include "shell/puzzle_change.h"

namespace quillion {

namespace {

// The candidates of the state, where it kept them: a rebuild with what the
// state lacks struck again (what a rebuild rules out cannot come back).
void StrikeToState(Puzzle& p, const std::vector<BigInteger>& candidates) {
  if (candidates.size() != p.cellCands.size()) return;
  const int n = p.gridSize;
  for (int cell = 0; cell < p.cellCount; ++cell) {
    if (p.grid[cell] != 0 || p.cellCands[cell] == candidates[cell]) continue;
    ForEachBit(BigAndNot(p.cellCands[cell], candidates[cell]),
               [&](int d) { p.EliminateCandidate(cell / n, cell % n, d); });
  }
}

// The candidates, the buttons and the picture follow the grid, as after a
// paste (the candidates of a state of the history as it kept them).
void Settle(Workbench& wb, const std::vector<BigInteger>& kept = {}) {
  wb.SyncVariants();
  wb.puzzle.RebuildCandidates();
  StrikeToState(wb.puzzle, kept);
  for (Control button : {Control::BSATSolver, Control::BReduceBasic, Control::BReduceSAT}) {
    wb.panel.SetEnabled(button, true);
  }
  wb.PuzzleReplaced();
  wb.panel.PuzzleChanged();
}

bool GoTo(Workbench& wb, std::optional<PuzzleState> target) {
  if (!target) return false;
  wb.puzzle.grid = std::move(target->grid);
  wb.givens = std::move(target->givens);
  Settle(wb, target->candidates);
  return true;
}

}  // namespace

bool EditCell(Workbench& wb, int cell, int digit, EditStep step) {
  Puzzle& p = wb.puzzle;
  if (wb.IsBusy() || cell < 0 || cell >= p.cellCount || digit < 0 || digit > p.gridSize) return false;
  PuzzleState before = CurrentState(wb);
  if (before.grid[cell] == digit && before.givens[cell] == digit) return false;
  wb.givens = before.givens;
  p.grid[cell] = wb.givens[cell] = static_cast<std::uint16_t>(digit);
  if (step == EditStep::New && wb.history.Enabled()) wb.history.Record(std::move(before));
  Settle(wb);
  return true;
}

bool UndoPuzzle(Workbench& wb) { return !wb.IsBusy() && GoTo(wb, wb.history.Undo(CurrentState(wb))); }

bool RedoPuzzle(Workbench& wb) { return !wb.IsBusy() && GoTo(wb, wb.history.Redo(CurrentState(wb))); }

bool CanUndoPuzzle(const Workbench& wb) { return wb.history.CanUndo(wb.puzzle.boxRows, wb.puzzle.boxCols); }

bool CanRedoPuzzle(const Workbench& wb) { return wb.history.CanRedo(wb.puzzle.boxRows, wb.puzzle.boxCols); }

}  // namespace quillion
