// The grid view: the current puzzle drawn by GridPainter, and its editing.
// A click selects a cell, which shows selected while the view has the
// keyboard (and unselected while the keys go elsewhere); a digit key places a given (the digits of a number
// typed within kTypingMs form one number, 12 or 305), Delete, Backspace or 0
// empties the cell, the arrow keys move. Ctrl with a digit key, or a
// Ctrl+click on a pencilmark, strikes that candidate or gives it back; Alt
// with 1..4 gives the cell a colour (Alt+0, or the same again, takes it
// away). With no cell selected a digit key highlights that digit's cells and
// candidates; Escape clears the selection, then the highlight. Edits go through the core's edit
// commands, which refuse them while a long command runs.
//
// The view follows the puzzle through the panel's notification: at once when
// a command ends, at most a few times a second while one runs (and never for
// more than a tenth of its time), and not at all while the view is hidden.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "commands/edit_commands.h"
#include "grid_painter.h"
#include "shell/workbench.h"

namespace quillion {

class GridView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTypingMs = 800;
  // The least time between two pictures in the middle of a long command.
  static constexpr int kRunningRepaintMs = 250;

  explicit GridView(Workbench& wb, QWidget* parent = nullptr);

  // The puzzle may have changed (the panel's notification).
  void PuzzleChanged();

  // The cell the keys go to while the view has the keyboard; it shows
  // selected only then. -1: none.
  int SelectedCell() const { return selected_; }
  void SelectCell(int cell);
  // A new puzzle (Load, Next, a new box size): no cell selected.
  void ClearSelection() { SelectCell(-1); }
  bool ShowsPositionGroups() const { return positionGroups_; }
  // Playing: the digits typed are the player's entries (EnterDigit), not
  // givens (EditCell), and a given's cell takes none.
  bool Playing() const { return playing_; }
  void SetPlaying(bool playing) { playing_ = playing; }
  // The digit whose cells and candidates are highlighted (a digit key with
  // no cell selected; the same key again, or Escape, ends it), or 0.
  int HighlightedDigit() const { return highlightDigit_; }
  // Marks the cells where the grid as it stands is no valid solution (after
  // Check Solution), until the grid changes.
  void MarkCheck();
  void ShowPositionGroups(bool show);

  // What the picture shows beyond the puzzle: the rules switched on, the
  // selection, the house and digits a hint points at, and the cells of the
  // hint for this grid, or else the last logged step while Verbose is checked.
  GridLook Look() const;
  // The colours of the picture, from the view's palette: its base, its text,
  // and shades between them.
  GridColours Colours() const;
  // Where the grid lies in the view.
  GridFrame Frame() const;
  // How many times the view has been painted (for tests of its updates), and
  // what the last picture showed.
  int Paints() const { return paints_; }
  const PaintedGrid& LastPainted() const { return painter_.LastPainted(); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void TypeDigit(int digit);
  // A given while setting a puzzle up, an entry while playing.
  bool Edit(int cell, int digit, EditStep step);
  void Move(int rows, int cols);
  void StopTyping() { typedNumber_ = -1; }

  Workbench& wb_;
  GridPainter painter_;
  int selected_ = -1;
  bool positionGroups_ = false;
  int highlightDigit_ = 0;
  bool playing_ = false;
  // The cells Check Solution found wanting, and the grid it judged.
  std::vector<int> broken_;
  std::vector<std::uint16_t> checkedGrid_;
  // The number being typed into the selected cell, -1 when none; whether an
  // edit of it has been made (the next digit then amends that edit).
  int typedNumber_ = -1;
  bool typedEdit_ = false;
  QElapsedTimer typing_;
  QElapsedTimer lastPaint_;
  qint64 paintMs_ = 0;
  int paints_ = 0;
};

}  // namespace quillion
