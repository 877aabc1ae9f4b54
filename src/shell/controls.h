// Every control of the main window with its kind, caption and default, in one
// table shared by the Qt window (which builds its widgets from it) and the
// headless panel (which starts from the same state). The controls of this
// project's own Difficulty and Rules groups follow those of the designed
// groups in the same table.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "model/rules.h"
#include "shell/panel.h"

namespace quillion {

enum class ControlKind { Button, CheckBox, RadioButton, SpinEdit, ComboBox };

struct ControlSpec {
  Control id;
  std::string_view name;
  ControlKind kind;
  std::string_view caption;  // empty for spin edits
  bool checked;              // check boxes and radio buttons
  bool enabled;
  int value, minimum, maximum;  // spin edits: the designed values, before start-up sets the maxima;
                                // combo boxes: the index shown first, 0 and the last index
};

// Every control of the window, the Difficulty and Rules groups' last.
std::span<const ControlSpec> AllControls();
// The controls of the Difficulty group: Rate puzzle, Hint and the switches of
// the techniques beyond the specified ones.
std::span<const ControlSpec> DifficultyControls();
const ControlSpec& SpecOf(Control control);
// The choices of a combo box, in order; none for another control.
std::span<const std::string_view> ChoicesOf(Control control);
// The control of that name ("CheckSudokuX"), if there is one.
std::optional<Control> ControlNamed(std::string_view name);
// The window's check box of the rule (the rule table names it); none while
// the window has no control for it, and the workbench keeps its switch.
std::optional<Control> RuleControl(Rule rule);

// Caption texts that commands switch between.
inline constexpr std::string_view kSolveCaption = "Solve puzzle";
inline constexpr std::string_view kAbortCaption = "Abort";
inline constexpr std::string_view kRandomGridCaption = "Random Grid";
inline constexpr std::string_view kSatSolverCaption = "SAT Solver";
inline constexpr std::string_view kSatSolverSlowCaption = "SAT Solver (eventually slow)";
inline constexpr std::string_view kRatePuzzleCaption = "Rate puzzle";
inline constexpr std::string_view kHintCaption = "Hint";
inline constexpr std::string_view kGeneratePuzzleCaption = "Generate puzzle";

}  // namespace quillion
