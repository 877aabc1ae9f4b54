#include "paste_popup.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

namespace quillion {

PastePopup::PastePopup(QWidget* owner, std::function<void()> paste)
    : QObject(owner), menu_(new QMenu(owner)), paste1_(new QAction(QStringLiteral("Paste"), menu_)) {
  menu_->setObjectName(QStringLiteral("PopupMenu1"));
  paste1_->setObjectName(QStringLiteral("Paste1"));
  // The key itself is caught in the attached controls (see eventFilter); the
  // shortcut here only shows "Ctrl+V" in the menu.
  paste1_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  paste1_->setShortcutContext(Qt::WidgetShortcut);
  menu_->addAction(paste1_);
  connect(paste1_, &QAction::triggered, this, [paste = std::move(paste)] { paste(); });
}

void PastePopup::Attach(QWidget* widget) {
  widget->installEventFilter(this);
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area reports the place in its viewport's coordinates.
  auto* scrollArea = qobject_cast<QAbstractScrollArea*>(widget);
  QWidget* origin = scrollArea != nullptr ? scrollArea->viewport() : widget;
  connect(widget, &QWidget::customContextMenuRequested, this,
          [this, origin](const QPoint& pos) { menu_->popup(origin->mapToGlobal(pos)); });
}

// Text editors and spin boxes claim the paste key for themselves through a
// shortcut override; the filter claims it first, so the key press comes here
// and the control never sees it.
bool PastePopup::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
  if (!key || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
    return QObject::eventFilter(watched, event);
  }
  event->accept();
  if (event->type() == QEvent::KeyPress) paste1_->trigger();
  return true;
}

}  // namespace quillion
