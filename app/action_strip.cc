#include "action_strip.h"

#include <QAction>
#include <QFrame>
#include <QToolButton>

#include "flow_layout.h"

namespace quillion {

ActionStrip::ActionStrip(QWidget* parent) : QWidget(parent), row_(new FlowLayout(this)) {
  row_->setContentsMargins(2, 2, 2, 2);
  row_->setSpacing(2);
  // Its height follows the rows that its width leaves: a fixed height would
  // hold it to the rows of its first layout and clip a row added later.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void ActionStrip::AddAction(QAction* action) {
  auto* button = new QToolButton;
  button->setDefaultAction(action);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(true);
  // As a tool bar's buttons: a click leaves the keyboard where it was.
  button->setFocusPolicy(Qt::NoFocus);
  row_->addWidget(button);
  buttons_.insert(action, button);
}

void ActionStrip::ShowAction(QAction* action, bool shown) {
  QToolButton* button = buttons_.value(action);
  if (button == nullptr || button->isVisibleTo(this) == shown) return;
  button->setVisible(shown);
  updateGeometry();
}

bool ActionStrip::Shows(QAction* action) const {
  const QToolButton* button = buttons_.value(action);
  return button != nullptr && button->isVisibleTo(this);
}

void ActionStrip::AddSeparator() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  row_->addWidget(line);
}

}  // namespace quillion
