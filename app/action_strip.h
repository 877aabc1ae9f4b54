// A tool bar that wraps: a button per action, side by side, in as many rows
// as the width needs (FlowLayout), so that no command hides in an overflow
// menu on a narrow grid pane. A button follows its action (text, tooltip,
// enabled and checked state); whether it shows is the strip's, so that the
// action may stay in a menu while its button is hidden.
#pragma once

#include <QHash>
#include <QWidget>

class QAction;
class QToolButton;

namespace quillion {

class FlowLayout;

class ActionStrip : public QWidget {
  Q_OBJECT

 public:
  explicit ActionStrip(QWidget* parent = nullptr);

  void AddAction(QAction* action);
  void AddSeparator();
  // Shows or hides the action's button; the rows close up over a hidden one.
  void ShowAction(QAction* action, bool shown);
  bool Shows(QAction* action) const;

 private:
  FlowLayout* row_;
  QHash<QAction*, QToolButton*> buttons_;
};

}  // namespace quillion
