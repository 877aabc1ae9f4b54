#include "grid_pane.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QToolBar>
#include <QVBoxLayout>

#include "commands/edit_commands.h"
#include "grid_export.h"
#include "grid_view.h"

namespace quillion {

namespace {

QString SaveFileDialog(QWidget* parent, const QString& filter) {
  return QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
}

QAction* AddAction(QToolBar* bar, const char* text, const char* tip) {
  QAction* action = bar->addAction(QString::fromUtf8(text));
  action->setToolTip(QString::fromUtf8(tip));
  return action;
}

}  // namespace

GridPane::GridPane(Workbench& wb, QWidget* parent)
    : QWidget(parent), wb_(wb), view_(new GridView(wb)), chooseFile_(SaveFileDialog) {
  setObjectName(QStringLiteral("GridPane"));
  auto* bar = new QToolBar;
  bar->setObjectName(QStringLiteral("GridTools"));
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  undo_ = AddAction(bar, "Undo", "Undo the last edit or the last command that replaced the puzzle (Ctrl+Z)");
  undo_->setShortcut(QKeySequence::Undo);
  redo_ = AddAction(bar, "Redo", "Redo what was undone (Ctrl+Y)");
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  bar->addSeparator();
  positionGroups_ = AddAction(bar, "P groups", "Tint the cells of each position group in a colour of their own");
  positionGroups_->setCheckable(true);
  bar->addSeparator();
  savePng_ = AddAction(bar, "PNG...", "Save the grid as a PNG picture");
  saveSvg_ = AddAction(bar, "SVG...", "Save the grid as an SVG drawing");
  copyLine_ = AddAction(bar, "Copy line", "Copy the puzzle to the clipboard as one line of text");

  connect(undo_, &QAction::triggered, this, [this] { UndoPuzzle(wb_); });
  connect(redo_, &QAction::triggered, this, [this] { RedoPuzzle(wb_); });
  connect(positionGroups_, &QAction::toggled, view_, &GridView::ShowPositionGroups);
  connect(savePng_, &QAction::triggered, this, [this] { Save(false); });
  connect(saveSvg_, &QAction::triggered, this, [this] { Save(true); });
  connect(copyLine_, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(OneLineText(wb_)); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(view_, 1);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  PuzzleChanged();
}

void GridPane::PuzzleChanged() {
  const bool idle = !wb_.IsBusy();
  undo_->setEnabled(idle && CanUndoPuzzle(wb_));
  redo_->setEnabled(idle && CanRedoPuzzle(wb_));
  view_->PuzzleChanged();
}

void GridPane::Save(bool svg) {
  const QString path =
      chooseFile_(this, svg ? QStringLiteral("SVG drawings (*.svg)") : QStringLiteral("PNG pictures (*.png)"));
  if (path.isEmpty()) return;
  GridLook look = view_->Look();
  look.selected = -1;
  const bool saved = svg ? SaveGridSvg(wb_, look, path) : SaveGridPng(wb_, look, path);
  if (!saved) wb_.Log("Cannot save the grid to " + path.toStdString());
}

}  // namespace quillion
