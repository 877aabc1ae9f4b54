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
    {Control::BRatePuzzle, "Rate the givens: the rated solve step by step, and its rating"},
    {Control::BHint,
     "The next step from the position shown: the first click names the technique, the second where to look, the "
     "third the whole step (Apply hint takes it)"},
    {Control::BGeneratePuzzle, "Make a puzzle of the level chosen beside it, for the box size, rules and symmetry set"},
    {Control::ComboGenerateLevel, "The level of the puzzles that Generate puzzle makes"},
};

}  // namespace

void SetOwnControlTips(const FormWidgets& form) {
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
