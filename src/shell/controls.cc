#include "shell/controls.h"

#include <array>

namespace quillion {

namespace {

using K = ControlKind;
using C = Control;

constexpr std::array<ControlSpec, kControlCount> kControls = {{
    // The window's groups.
    {C::SpinEditRow, "SpinEditRow", K::SpinEdit, "", false, true, 3, 1, 15},
    {C::SpinEditCol, "SpinEditCol", K::SpinEdit, "", false, true, 3, 1, 15},
    {C::BLoad, "BLoad", K::Button, "Load puzzle", false, true, 0, 0, 0},
    {C::CheckOutlineBoxes, "CheckOutlineBoxes", K::CheckBox, "Outline Boxes", true, true, 0, 0, 0},
    {C::BPrintPuzzle, "BPrintPuzzle", K::Button, "Show active puzzle", false, true, 0, 0, 0},
    {C::CheckVerbose, "CheckVerbose", K::CheckBox, "Verbose", false, true, 0, 0, 0},
    {C::CheckSudokuX, "CheckSudokuX", K::CheckBox, "SudokuX", false, true, 0, 0, 0},
    {C::CheckSudokuP, "CheckSudokuP", K::CheckBox, "SudokuP", false, true, 0, 0, 0},
    {C::CheckSudokuW, "CheckSudokuW", K::CheckBox, "SudokuW", false, true, 0, 0, 0},
    {C::CheckNC, "CheckNC", K::CheckBox, "NC+", false, true, 0, 0, 0},
    {C::BSATSolver, "BSATSolver", K::Button, "Solve puzzle", false, false, 0, 0, 0},
    {C::BAddSolution, "BAddSolution", K::Button, "Find different solution", false, false, 0, 0, 0},
    {C::BCheckSolution, "BCheckSolution", K::Button, "Check Solution", false, true, 0, 0, 0},
    {C::CheckHiddenSingles, "CheckHiddenSingles", K::CheckBox, "Hidden Singles", true, true, 0, 0, 0},
    {C::CheckNakedSingles, "CheckNakedSingles", K::CheckBox, "Naked Singles", true, true, 0, 0, 0},
    {C::CheckBlockLineInteraction, "CheckBlockLineInteraction", K::CheckBox, "Box - Line Interaction", true, true, 0, 0,
     0},
    {C::CheckHiddenTuple, "CheckHiddenTuple", K::CheckBox, "Hidden Tuples", true, true, 0, 0, 0},
    {C::SpinEditMaxHiddenTuple, "SpinEditMaxHiddenTuple", K::SpinEdit, "", false, true, 3, 1, 1000},
    {C::CheckNakedTuple, "CheckNakedTuple", K::CheckBox, "Naked Tuples", true, true, 0, 0, 0},
    {C::SpinEditMaxNakedTuple, "SpinEditMaxNakedTuple", K::SpinEdit, "", false, true, 3, 1, 1000},
    {C::CheckBasicFish, "CheckBasicFish", K::CheckBox, "Basic Fish", false, true, 0, 0, 0},
    {C::SpinEditMaxFish, "SpinEditMaxFish", K::SpinEdit, "", false, true, 3, 1, 1000},
    {C::CheckSATSolver, "CheckSATSolver", K::CheckBox, "SAT Solver", false, true, 0, 0, 0},
    {C::RadioOneFold, "RadioOneFold", K::RadioButton, "1-fold", true, true, 0, 0, 0},
    {C::RadioTwoFold, "RadioTwoFold", K::RadioButton, "2-fold", false, true, 0, 0, 0},
    {C::RadioFourFold, "RadioFourFold", K::RadioButton, "4-fold", false, true, 0, 0, 0},
    {C::CheckCenterLineHor, "CheckCenterLineHor", K::CheckBox, "Center line horizontal ", false, true, 0, 0, 0},
    {C::CheckCenterLineVer, "CheckCenterLineVer", K::CheckBox, "Center line vertical", false, true, 0, 0, 0},
    {C::CheckDiagonal, "CheckDiagonal", K::CheckBox, "Diagonal", false, true, 0, 0, 0},
    {C::BReduceBasic, "BReduceBasic", K::Button, "Use basic methods", false, false, 0, 0, 0},
    {C::BStop, "BStop", K::Button, "Stop Reduce", false, true, 0, 0, 0},
    {C::BReduceSAT, "BReduceSAT", K::Button, "Use SAT method ", false, false, 0, 0, 0},
    {C::CheckSingleStep, "CheckSingleStep", K::CheckBox, "Single step", false, true, 0, 0, 0},
    {C::BDefault, "BDefault", K::Button, "Default Grid", false, true, 0, 0, 0},
    {C::BCreate, "BCreate", K::Button, "Random Grid", false, true, 0, 0, 0},
    {C::BLowClueGrid, "BLowClueGrid", K::Button, "Few Clues Default Grid", false, true, 0, 0, 0},
    {C::BPermute, "BPermute", K::Button, "Shuffle Grid", false, true, 0, 0, 0},
    // Difficulty.
    {C::BRatePuzzle, "BRatePuzzle", K::Button, "Rate puzzle", false, true, 0, 0, 0},
    {C::BHint, "BHint", K::Button, "Hint", false, true, 0, 0, 0},
    {C::BGeneratePuzzle, "BGeneratePuzzle", K::Button, "Generate puzzle", false, true, 0, 0, 0},
    {C::ComboGenerateLevel, "ComboGenerateLevel", K::ComboBox, "", false, true, 1, 0, 4},
    {C::CheckXYWing, "CheckXYWing", K::CheckBox, "XY-Wing", false, true, 0, 0, 0},
    {C::CheckXYZWing, "CheckXYZWing", K::CheckBox, "XYZ-Wing", false, true, 0, 0, 0},
    {C::CheckUniqueness, "CheckUniqueness", K::CheckBox, "Uniqueness", false, true, 0, 0, 0},
    {C::CheckBUG, "CheckBUG", K::CheckBox, "BUG", false, true, 0, 0, 0},
    {C::CheckSingleDigit, "CheckSingleDigit", K::CheckBox, "Single-digit", false, true, 0, 0, 0},
    {C::CheckFinnedFish, "CheckFinnedFish", K::CheckBox, "Finned Fish", false, true, 0, 0, 0},
    {C::CheckColouring, "CheckColouring", K::CheckBox, "Simple Colouring", false, true, 0, 0, 0},
    {C::CheckWWing, "CheckWWing", K::CheckBox, "W-Wing", false, true, 0, 0, 0},
    {C::CheckXChains, "CheckXChains", K::CheckBox, "X-Chains", false, true, 0, 0, 0},
    {C::CheckXYChains, "CheckXYChains", K::CheckBox, "XY-Chains", false, true, 0, 0, 0},
    {C::CheckYCycles, "CheckYCycles", K::CheckBox, "Y-Cycles", false, true, 0, 0, 0},
    {C::CheckAIC, "CheckAIC", K::CheckBox, "AIC", false, true, 0, 0, 0},
    {C::CheckForcingChains, "CheckForcingChains", K::CheckBox, "Forcing Chains", false, true, 0, 0, 0},
    // Rules.
    {C::CheckAntiKnight, "CheckAntiKnight", K::CheckBox, "Anti-knight", false, true, 0, 0, 0},
    {C::CheckAntiKing, "CheckAntiKing", K::CheckBox, "Anti-king", false, true, 0, 0, 0},
    {C::CheckNonconsecutive, "CheckNonconsecutive", K::CheckBox, "Nonconsecutive", false, true, 0, 0, 0},
}};

constexpr bool TableInEnumOrder() {
  for (int i = 0; i < kControlCount; ++i) {
    if (static_cast<int>(kControls[i].id) != i) return false;
  }
  return true;
}
static_assert(TableInEnumOrder(), "the control table must follow the order of Control");

// The levels that Generate puzzle makes, easiest first.
constexpr std::array<std::string_view, 5> kLevelChoices = {"Easy", "Medium", "Hard", "Expert", "Extreme"};
static_assert(kControls[static_cast<int>(C::ComboGenerateLevel)].maximum == kLevelChoices.size() - 1);

}  // namespace

std::span<const ControlSpec> AllControls() { return std::span(kControls); }

std::span<const ControlSpec> DifficultyControls() {
  return std::span(kControls).subspan(kDesignedControlCount, kDifficultyControlsEnd - kDesignedControlCount);
}

const ControlSpec& SpecOf(Control control) { return kControls[static_cast<int>(control)]; }

std::span<const std::string_view> ChoicesOf(Control control) {
  if (control == C::ComboGenerateLevel) return std::span(kLevelChoices);
  return {};
}

std::string_view ControlName(Control control) { return SpecOf(control).name; }

std::optional<Control> ControlNamed(std::string_view name) {
  for (const ControlSpec& spec : kControls) {
    if (spec.name == name) return spec.id;
  }
  return std::nullopt;
}

std::optional<Control> RuleControl(Rule rule) {
  // Looked up once: the workbench reads the switches at every event point.
  static const std::array<std::optional<Control>, kRuleCount> kRuleControls = [] {
    std::array<std::optional<Control>, kRuleCount> controls{};
    for (const RuleSpec& spec : AllRules()) {
      if (!spec.control.empty()) controls[static_cast<int>(spec.id)] = ControlNamed(spec.control);
    }
    return controls;
  }();
  return kRuleControls[static_cast<int>(rule)];
}

}  // namespace quillion
