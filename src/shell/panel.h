// The panel: the one narrow interface through which commands meet the window.
// Commands read switches and spin edits at the moment they run, set captions,
// enabled and check states, append lines to the text pane and let pending
// window events run at fixed points (where a nested click such as Abort or
// Stop Reduce is handled), and tell the window that the puzzle may have
// changed.
//
// The Qt window implements it over real widgets; HeadlessPanel keeps the same
// state in memory for the command-line companion and the tests.
#pragma once

#include <string>
#include <string_view>

namespace quillion {

enum class Control {
  // Load from file
  SpinEditRow,
  SpinEditCol,
  BLoad,
  // Miscellaneous
  CheckOutlineBoxes,
  BPrintPuzzle,
  // Solve
  CheckVerbose,
  CheckSudokuX,
  CheckSudokuP,
  CheckSudokuW,
  CheckNC,
  BSATSolver,
  BAddSolution,
  BCheckSolution,
  // Used methods
  CheckHiddenSingles,
  CheckNakedSingles,
  CheckBlockLineInteraction,
  CheckHiddenTuple,
  SpinEditMaxHiddenTuple,
  CheckNakedTuple,
  SpinEditMaxNakedTuple,
  CheckBasicFish,
  SpinEditMaxFish,
  CheckSATSolver,
  // Symmetries
  RadioOneFold,
  RadioTwoFold,
  RadioFourFold,
  CheckCenterLineHor,
  CheckCenterLineVer,
  CheckDiagonal,
  // Reduce puzzle
  BReduceBasic,
  BStop,
  BReduceSAT,
  CheckSingleStep,
  // Create Grid
  BDefault,
  BCreate,
  BLowClueGrid,
  BPermute,
  // Difficulty: this project's own group. Rate puzzle and Hint, Generate
  // puzzle with its level choice, then the switches of the techniques
  // beyond the specified ones, in the order of a pass (ascending
  // difficulty); all off by default.
  BRatePuzzle,
  BHint,
  BGeneratePuzzle,
  ComboGenerateLevel,
  CheckXYWing,
  CheckXYZWing,
  CheckUniqueness,
  CheckBUG,
  CheckSingleDigit,
  CheckFinnedFish,
  CheckColouring,
  CheckWWing,
  CheckXChains,
  CheckXYChains,
  CheckYCycles,
  CheckAIC,
  CheckForcingChains,
  // Rules: this project's own group, the check boxes of the rules beyond the
  // specified ones (model/rules.h names each rule's box), in table order.
  CheckAntiKnight,
  CheckAntiKing,
  CheckNonconsecutive,
};
// The controls of the designed groups come first, then Difficulty's, then
// those of Rules.
inline constexpr int kDesignedControlCount = static_cast<int>(Control::BPermute) + 1;
inline constexpr int kDifficultyControlsEnd = static_cast<int>(Control::CheckForcingChains) + 1;
inline constexpr int kControlCount = static_cast<int>(Control::CheckNonconsecutive) + 1;

// The control's name as the code spells it ("BSATSolver"), for messages and tests.
std::string_view ControlName(Control control);

class Panel {
 public:
  virtual ~Panel() = default;

  // Check boxes and radio buttons.
  virtual bool IsChecked(Control control) const = 0;
  virtual void SetChecked(Control control, bool checked) = 0;

  // Spin edits. Text that is no number reads as the minimum.
  virtual int SpinValue(Control control) const = 0;
  virtual void SetSpinValue(Control control, int value) = 0;
  virtual int SpinMaximum(Control control) const = 0;
  virtual void SetSpinMaximum(Control control, int maximum) = 0;

  // Combo boxes: the index of the choice shown (0 = the first), kept within
  // the choices when set.
  virtual int ChoiceIndex(Control control) const = 0;
  virtual void SetChoiceIndex(Control control, int index) = 0;

  virtual std::string Caption(Control control) const = 0;
  virtual void SetCaption(Control control, std::string_view caption) = 0;

  virtual bool IsEnabled(Control control) const = 0;
  virtual void SetEnabled(Control control, bool enabled) = 0;

  // Appends one line to the text pane; an empty text is an empty line.
  virtual void AppendLine(std::string_view line) = 0;

  // Lets pending window events run; handlers of nested clicks run inside.
  virtual void ProcessEvents() = 0;

  // The puzzle may have changed: commands say so at their end and at every
  // point where they let events run, so that a picture of the grid can follow
  // them. It must cost next to nothing, since it comes that often.
  virtual void PuzzleChanged() = 0;
};

}  // namespace quillion
