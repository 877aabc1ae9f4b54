// The pop-up menu with its one item "Paste" (Ctrl+V) that the text pane and
// the spin edits share. The paste key pressed in any of those controls pastes
// a puzzle through the same item and never inserts text into the control
// itself; the controls' own context menus are replaced by this one.
#pragma once

#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace quillion {

class PastePopup : public QObject {
  Q_OBJECT

 public:
  // paste runs when the item is chosen or the paste key is pressed.
  PastePopup(QWidget* owner, std::function<void()> paste);

  // Gives widget this pop-up menu and routes its paste key to the item.
  void Attach(QWidget* widget);

  QMenu* Menu() const { return menu_; }
  QAction* PasteItem() const { return paste1_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenu* menu_;
  QAction* paste1_;
};

}  // namespace quillion
