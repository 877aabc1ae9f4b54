#include "shell/window_commands.h"

#include <algorithm>

#include "shell/controls.h"
#include "shell/puzzle_change.h"

namespace quillion {

namespace {

constexpr Control kSizeLimits[] = {Control::SpinEditMaxHiddenTuple, Control::SpinEditMaxNakedTuple,
                                   Control::SpinEditMaxFish};

// The tuple and fish size limits go up to half the grid size; the values shown stay.
void SetSizeLimitMaxima(Workbench& wb) {
  for (Control spin : kSizeLimits) wb.panel.SetSpinMaximum(spin, wb.puzzle.gridSize / 2);
}

// The switch of a rule for square boxes only (X, W) is enabled with square boxes.
void EnableVariantsForBoxShape(Workbench& wb) {
  const bool square = wb.puzzle.boxRows == wb.puzzle.boxCols;
  for (const RuleSpec& rule : AllRules()) {
    const std::optional<Control> control = RuleControl(rule.id);
    if (control && rule.squareBoxes) wb.panel.SetEnabled(*control, square);
  }
}

int BoxSideOf(Workbench& wb, Control spinEdit) {
  const int value = wb.panel.SpinValue(spinEdit);
  const int side = std::clamp(value, 1, kMaxBoxSide);
  if (side != value) wb.panel.SetSpinValue(spinEdit, side);
  return side;
}

}  // namespace

void StartUp(Workbench& wb) {
  wb.panel.SetSpinMaximum(Control::SpinEditRow, kMaxBoxSide);
  wb.panel.SetSpinMaximum(Control::SpinEditCol, kMaxBoxSide);
  const int rows = BoxSideOf(wb, Control::SpinEditRow);
  const int cols = BoxSideOf(wb, Control::SpinEditCol);
  wb.puzzle.Resize(rows, cols);
  SetSizeLimitMaxima(wb);
  EnableVariantsForBoxShape(wb);
  wb.SyncVariants();
}

void BoxSizeChanged(Workbench& wb, Control spinEdit) {
  if (wb.IsBusy()) {
    // The running command works on the puzzle of this size: the control
    // goes back to it.
    wb.panel.SetSpinValue(spinEdit, spinEdit == Control::SpinEditRow ? wb.puzzle.boxRows : wb.puzzle.boxCols);
    return;
  }
  const int side = BoxSideOf(wb, spinEdit);
  int rows = wb.puzzle.boxRows;
  int cols = wb.puzzle.boxCols;
  (spinEdit == Control::SpinEditRow ? rows : cols) = side;
  const bool newSize = rows != wb.puzzle.boxRows || cols != wb.puzzle.boxCols;

  for (Control button : {Control::BSATSolver, Control::BReduceBasic, Control::BReduceSAT, Control::BAddSolution}) {
    wb.panel.SetEnabled(button, false);
  }
  // The rules for square boxes only (X, W) are switched off first, so the
  // kept cells are rebuilt under the rules that stay; a new box size starts
  // with boxes, not the irregular regions of the former one.
  if (newSize) {
    wb.regionLayout = {};
    wb.extraRegions = {};
  }
  RuleSet kept = wb.SwitchedRules();
  for (const RuleSpec& rule : AllRules()) {
    if (rule.squareBoxes) kept.Set(rule.id, false);
  }
  wb.SetRuleSwitches(kept);
  if (newSize) {
    // The cells of the former grid would land in other rows and boxes of
    // the new one: a new box size starts an empty grid without givens, and
    // the former puzzle waits in the history for its box size to come back.
    if (wb.history.Enabled()) wb.history.LeaveBoxSize(CurrentState(wb));
    std::fill(wb.puzzle.grid.begin(), wb.puzzle.grid.end(), 0);
  }
  wb.puzzle.Resize(rows, cols);
  if (newSize) wb.RecordGivens();
  SetSizeLimitMaxima(wb);
  EnableVariantsForBoxShape(wb);
  if (wb.puzzle.gridSize > 36) {
    wb.panel.SetCaption(Control::CheckSATSolver, kSatSolverSlowCaption);
    wb.panel.SetChecked(Control::CheckSATSolver, false);
  } else {
    wb.panel.SetCaption(Control::CheckSATSolver, kSatSolverCaption);
  }
  wb.panel.PuzzleChanged();
}

void ChooseBoxSize(Workbench& wb, int rows, int cols) {
  wb.panel.SetSpinValue(Control::SpinEditRow, rows);
  BoxSizeChanged(wb, Control::SpinEditRow);
  wb.panel.SetSpinValue(Control::SpinEditCol, cols);
  BoxSizeChanged(wb, Control::SpinEditCol);
}

void MaxNakedTupleChanged(Workbench& wb) { wb.panel.SetEnabled(Control::BAddSolution, false); }

}  // namespace quillion
