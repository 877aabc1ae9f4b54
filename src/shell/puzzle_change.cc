#include "shell/puzzle_change.h"

namespace quillion {

PuzzleState CurrentState(const Workbench& wb) {
  const Puzzle& p = wb.puzzle;
  std::vector<std::uint16_t> givens = wb.givens;
  givens.resize(p.grid.size(), 0);
  return {p.boxRows, p.boxCols, p.grid, std::move(givens)};
}

PuzzleChangeScope::PuzzleChangeScope(Workbench& wb) : wb_(wb), outermost_(wb.history.EnterCommand()) {
  if (outermost_ && wb.history.Enabled()) before_ = CurrentState(wb);
}

PuzzleChangeScope::~PuzzleChangeScope() {
  wb_.history.LeaveCommand();
  if (before_) {
    PuzzleState after = CurrentState(wb_);
    if (after != *before_) wb_.history.Record(std::move(*before_));
  }
  wb_.panel.PuzzleChanged();
}

}  // namespace quillion
