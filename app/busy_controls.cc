#include "busy_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QWidget>

#include "qt_text.h"
#include "shell/controls.h"

namespace quillion {

BusyControls::BusyControls(const FormWidgets& form, QAction* paste, std::function<bool()> busy)
    : form_(form), paste_(paste), busy_(std::move(busy)) {
  for (const ControlSpec& spec : AllControls()) enabled_[static_cast<int>(spec.id)] = form_[spec.id]->isEnabled();
  watch_.setInterval(100);
  watch_.callOnTimeout([this] { Update(); });
}

void BusyControls::SetEnabled(Control control, bool enabled) {
  enabled_[static_cast<int>(control)] = enabled;
  Show(control);
}

bool BusyControls::DoesNothingWhileBusy(Control control) const {
  switch (control) {
    case Control::BSATSolver:
    case Control::BCreate:
    case Control::BRatePuzzle:
    case Control::BHint:
    case Control::BGeneratePuzzle: {
      // Reading "Abort", they stop the command.
      const auto* button = qobject_cast<const QAbstractButton*>(form_[control]);
      return button == nullptr || button->text() != ToQString(kAbortCaption);
    }
    case Control::BLoad:
    case Control::BAddSolution:
    case Control::BReduceBasic:
    case Control::BReduceSAT:
    case Control::BDefault:
    case Control::BLowClueGrid:
    case Control::BPermute:
    case Control::SpinEditRow:
    case Control::SpinEditCol:
      return true;
    default:
      return false;
  }
}

bool BusyControls::Greyed(Control control) const { return greying_ && DoesNothingWhileBusy(control); }

void BusyControls::Show(Control control) {
  QWidget* widget = form_[control];
  const bool enabled = IsEnabled(control) && !Greyed(control);
  // The focus does not wander off a control that greys into the next one:
  // it goes to the text pane.
  if (!enabled && widget->hasFocus()) form_.memo1->setFocus(Qt::OtherFocusReason);
  widget->setEnabled(enabled);
}

void BusyControls::Update() {
  greying_ = busy_();
  for (const ControlSpec& spec : AllControls()) Show(spec.id);
  paste_->setEnabled(!greying_);
  if (greying_ && !watch_.isActive()) watch_.start();
  if (!greying_) watch_.stop();
}

}  // namespace quillion
