#include "commands/edit_commands.h"

#include "commands/candidate_commands.h"
#include "shell/puzzle_change.h"

namespace quillion {

namespace {

// What a rebuild has and the candidates lack, per cell.
std::vector<BigInteger> LackedBy(const Puzzle& rebuilt, const std::vector<BigInteger>& candidates) {
  std::vector<BigInteger> lacked(rebuilt.cellCands.size());
  for (std::size_t cell = 0; cell < lacked.size(); ++cell) {
    lacked[cell] = BigAndNot(rebuilt.cellCands[cell], candidates[cell]);
  }
  return lacked;
}

// The candidates, the buttons and the picture follow the grid, as after a
// paste, with those struck by hand struck again; a state of the history
// brings back the candidates it had (target), what a rebuild cannot rule
// out struck again.
void Settle(Workbench& wb, const PuzzleState* target = nullptr) {
  Puzzle& p = wb.puzzle;
  wb.SyncVariants();
  p.RebuildCandidates();
  if (target != nullptr) {
    wb.struckByHand = target->struckByHand;
    wb.cellColours = target->cellColours;
  }
  const bool kept = target != nullptr && target->candidates.size() == p.cellCands.size();
  StrikeAgain(p, kept ? LackedBy(p, target->candidates) : wb.struckByHand);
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
  Settle(wb, &*target);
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

bool EnterDigit(Workbench& wb, int cell, int digit, EditStep step) {
  Puzzle& p = wb.puzzle;
  if (wb.IsBusy() || cell < 0 || cell >= p.cellCount || digit < 0 || digit > p.gridSize) return false;
  PuzzleState before = CurrentState(wb);
  // The givens stay as they are while playing.
  if (before.givens[cell] != 0 || before.grid[cell] == digit) return false;
  wb.givens = before.givens;
  p.grid[cell] = static_cast<std::uint16_t>(digit);
  if (step == EditStep::New && wb.history.Enabled()) wb.history.Record(std::move(before));
  Settle(wb);
  return true;
}

bool UndoPuzzle(Workbench& wb) { return !wb.IsBusy() && GoTo(wb, wb.history.Undo(CurrentState(wb))); }

bool RedoPuzzle(Workbench& wb) { return !wb.IsBusy() && GoTo(wb, wb.history.Redo(CurrentState(wb))); }

bool CanUndoPuzzle(const Workbench& wb) { return wb.history.CanUndo(wb.puzzle.boxRows, wb.puzzle.boxCols); }

bool CanRedoPuzzle(const Workbench& wb) { return wb.history.CanRedo(wb.puzzle.boxRows, wb.puzzle.boxCols); }

}  // namespace quillion
