// The pane beside the text pane: a tool bar over the grid view. Undo and
// Redo (Ctrl+Z, Ctrl+Y) move through the edits and the commands that
// replaced the puzzle; "P groups" tints the position groups; the grid can be
// saved as PNG or SVG and the puzzle copied to the clipboard as one line.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "shell/workbench.h"

class QAction;
class QToolBar;

namespace quillion {

class GridView;

class GridPane : public QWidget {
  Q_OBJECT

 public:
  // Asks for the name of the file to save (filter as for a file dialog); an
  // empty result means cancelled.
  using SaveChooser = std::function<QString(QWidget* parent, const QString& filter)>;

  explicit GridPane(Workbench& wb, QWidget* parent = nullptr);

  // The puzzle may have changed: the view follows, and Undo and Redo are
  // enabled as far as the history and a running command allow.
  void PuzzleChanged();

  GridView* View() const { return view_; }
  QAction* UndoAction() const { return undo_; }
  QAction* RedoAction() const { return redo_; }
  QAction* PositionGroupsAction() const { return positionGroups_; }
  QAction* SavePngAction() const { return savePng_; }
  QAction* SaveSvgAction() const { return saveSvg_; }
  QAction* CopyLineAction() const { return copyLine_; }

  // Replaces the file dialog of the two save actions (tests answer at once).
  void SetSaveChooser(SaveChooser chooser) { chooseFile_ = std::move(chooser); }

 private:
  void Save(bool svg);

  Workbench& wb_;
  GridView* view_;
  QAction* undo_;
  QAction* redo_;
  QAction* positionGroups_;
  QAction* savePng_;
  QAction* saveSvg_;
  QAction* copyLine_;
  SaveChooser chooseFile_;
};

}  // namespace quillion
