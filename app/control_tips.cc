#include "control_tips.h"

#include <QWidget>
#include <optional>

#include "form_layout.h"
#include "qt_text.h"
#include "shell/controls.h"

namespace quillion {

namespace {

struct ControlTip {
  Control id;
  const char* tip;
};

constexpr ControlTip kTips[] = {
    // The designed groups.
    {Control::SpinEditRow, "The rows of one box (1 to 21); a new box size starts an empty grid"},
    {Control::SpinEditCol, "The columns of one box (1 to 21); a new box size starts an empty grid"},
    {Control::BLoad, "Read a puzzle file for the box size set, or in the box size and rules its format states"},
    {Control::CheckOutlineBoxes, "Draw the borders of the boxes in the grids written to the text pane"},
    {Control::BPrintPuzzle, "Write the current puzzle and its counts to the text pane"},
    {Control::CheckVerbose, "Log every step of the techniques, and mark the cells of the last one in the grid"},
    {Control::CheckSudokuX, "SudokuX: both diagonals hold every digit once too (square boxes only)"},
    {Control::CheckSudokuP, "SudokuP: the cells at the same place in every box hold every digit once too"},
    {Control::CheckSudokuW, "SudokuW: four extra windows hold every digit once too (square boxes only)"},
    {Control::CheckNC, "NC+: side-by-side cells never hold consecutive digits, 1 and N included"},
    {Control::BSATSolver, "Solve with the techniques chosen, and with the SAT solver for the rest if it is on"},
    {Control::BAddSolution,
     "Ask the solver for another solution than the last one: none proves the puzzle's solution unique"},
    {Control::BCheckSolution, "Judge whether the grid is a valid solution under every rule in force"},
    {Control::CheckHiddenSingles, "A digit with one place left in a row, column or box goes there"},
    {Control::CheckNakedSingles, "A cell with one candidate left takes it"},
    {Control::CheckBlockLineInteraction, "A digit confined to a line within a box, or to a box within a line"},
    {Control::CheckHiddenTuple, "k digits with only the same k places in a house (up to the size beside)"},
    {Control::SpinEditMaxHiddenTuple, "The largest hidden tuple looked for"},
    {Control::CheckNakedTuple, "k cells of a house holding only the same k digits (up to the size beside)"},
    {Control::SpinEditMaxNakedTuple, "The largest naked tuple looked for"},
    {Control::CheckBasicFish, "X-Wing, Swordfish and larger fish (up to the size beside)"},
    {Control::SpinEditMaxFish, "The largest fish looked for"},
    {Control::CheckSATSolver, "Let Solve hand what the techniques leave to the SAT solver"},
    {Control::RadioOneFold, "The reductions keep no rotational symmetry"},
    {Control::RadioTwoFold, "The reductions keep the givens symmetric under a half turn"},
    {Control::RadioFourFold, "The reductions keep the givens symmetric under a quarter turn"},
    {Control::CheckCenterLineHor, "The reductions keep the givens mirrored about the horizontal centre line"},
    {Control::CheckCenterLineVer, "The reductions keep the givens mirrored about the vertical centre line"},
    {Control::CheckDiagonal, "The reductions keep the givens mirrored about the main diagonal"},
    {Control::BReduceBasic, "Remove givens as long as the techniques chosen still solve the puzzle"},
    {Control::BStop, "End the reduction, or any solver run"},
    {Control::BReduceSAT, "Remove givens as long as the solution stays unique"},
    {Control::CheckSingleStep, "The reductions stop after one removal"},
    {Control::BDefault, "A regular full grid (completed by the solver under some rules)"},
    {Control::BCreate, "A random full grid"},
    {Control::BLowClueGrid, "A default grid thinned to few givens"},
    {Control::BPermute, "An equivalent grid or puzzle, by the transformations that keep the rules in force"},
    // Difficulty.
    {Control::BRatePuzzle, "Rate the givens: the rated solve step by step, and its rating"},
    {Control::BHint,
     "The next step from the position shown: the first click names the technique, the second where to look, the "
     "third the whole step (Apply hint takes it)"},
    {Control::BGeneratePuzzle, "Make a puzzle of the level chosen beside it, for the box size, rules and symmetry set"},
    {Control::ComboGenerateLevel, "The level of the puzzles that Generate puzzle makes"},
};

}  // namespace

void SetControlTips(const FormWidgets& form) {
  for (const ControlTip& tip : kTips) form[tip.id]->setToolTip(QString::fromUtf8(tip.tip));
  // The rules' check boxes: what each rule asks, from the rule table.
  for (const RuleSpec& rule : AllRules()) {
    const std::optional<Control> control = RuleControl(rule.id);
    if (!rule.specified && control) form[*control]->setToolTip(ToQString(rule.note));
  }
  // The switches of the techniques: what each adds to Solve and the reductions.
  for (const ControlSpec& spec : DifficultyControls()) {
    if (spec.kind != ControlKind::CheckBox) continue;
    form[spec.id]->setToolTip(QStringLiteral("Let Solve and the reductions use %1 too (rating and hints always do)")
                                  .arg(ToQString(spec.caption)));
  }
}

}  // namespace quillion
