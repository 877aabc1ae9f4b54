#include "grid_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "commands/candidate_commands.h"
#include "commands/edit_commands.h"
#include "model/conflicts.h"

namespace quillion {

GridView::GridView(Workbench& wb, QWidget* parent) : QWidget(parent), wb_(wb) {
  setObjectName(QStringLiteral("GridView"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
}

void GridView::PuzzleChanged() {
  if (!isVisible() || width() <= 0 || height() <= 0) return;
  if (wb_.IsBusy()) {
    const qint64 interval = std::max<qint64>(kRunningRepaintMs, 10 * paintMs_);
    if (lastPaint_.isValid() && lastPaint_.elapsed() < interval) return;
  }
  update();
}

void GridView::SelectCell(int cell) {
  selected_ = cell >= 0 && cell < wb_.puzzle.cellCount ? cell : -1;
  StopTyping();
  update();
}

void GridView::MarkCheck() {
  broken_ = CellsBreakingTheSolution(wb_.puzzle);
  checkedGrid_ = wb_.puzzle.grid;
  update();
}

void GridView::ShowPositionGroups(bool show) {
  positionGroups_ = show;
  update();
}

GridColours GridView::Colours() const {
  const QPalette& pal = palette();
  const QColor base = pal.color(QPalette::Base);
  const QColor text = pal.color(QPalette::Text);
  const auto blend = [&](int percent) { return QColor::fromRgb(Mix(text.rgb(), base.rgb(), percent)); };
  GridColours colours;
  colours.background = base;
  colours.given = text;
  colours.marks = blend(40);
  colours.lines = blend(75);
  // The placed digits' blue, lighter on a dark background.
  colours.placed = base.lightness() >= 128 ? QColor(31, 95, 191) : QColor(120, 170, 255);
  return colours;
}

GridLook GridView::Look() const {
  const Puzzle& p = wb_.puzzle;
  GridLook look;
  look.colours = Colours();
  look.regions = InEffect(wb_.SwitchedRules(), p.boxRows, p.boxCols);
  look.positionGroups = positionGroups_;
  look.selected = selected_ < p.cellCount && hasFocus() ? selected_ : -1;
  look.conflicts = ConflictingCells(p);
  if (!broken_.empty() && checkedGrid_ == p.grid) look.broken = &broken_;
  if (const Workbench::HintMark* where = wb_.HintHouse()) {
    look.house = &where->house;
    look.digits = where->digits;
  } else if (highlightDigit_ > 0 && highlightDigit_ <= p.gridSize) {
    look.digits = {highlightDigit_};
  }
  if (const StepCells* hint = wb_.HintCells()) {
    look.step = hint;
  } else if (wb_.IsChecked(Control::CheckVerbose) && !wb_.lastStep.Empty()) {
    look.step = &wb_.lastStep;
  }
  return look;
}

GridFrame GridView::Frame() const { return GridFrame(QRectF(rect()), wb_.puzzle.gridSize); }

QSize GridView::sizeHint() const { return QSize(360, 360); }

QSize GridView::minimumSizeHint() const { return QSize(80, 80); }

void GridView::paintEvent(QPaintEvent*) {
  QElapsedTimer cost;
  cost.start();
  QPainter painter(this);
  painter_.Paint(painter, QRectF(rect()), wb_, Look());
  paintMs_ = cost.elapsed();
  lastPaint_.start();
  ++paints_;
}

void GridView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const GridFrame frame = Frame();
  const int cell = frame.CellAt(event->position());
  if (cell >= 0) SelectCell(cell);
  // Ctrl+click on a pencilmark strikes it or gives it back.
  if (cell >= 0 && (event->modifiers() & Qt::ControlModifier) &&
      painter_.LastPainted().marks == CandidateMarks::Pencilmarks) {
    ToggleCandidate(wb_, cell, frame.MarkAt(event->position()));
  }
}

void GridView::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  const bool plain = modifiers == 0;
  if (plain && key >= Qt::Key_1 && key <= Qt::Key_9 && selected_ < 0) {
    const int digit = key - Qt::Key_0;
    highlightDigit_ = highlightDigit_ == digit ? 0 : digit;
    update();
  } else if (plain && key >= Qt::Key_0 && key <= Qt::Key_9) {
    TypeDigit(key - Qt::Key_0);
  } else if (modifiers == Qt::ControlModifier && key >= Qt::Key_1 && key <= Qt::Key_9) {
    StopTyping();
    if (selected_ >= 0) ToggleCandidate(wb_, selected_, key - Qt::Key_0);
  } else if (modifiers == Qt::AltModifier && key >= Qt::Key_0 && key <= Qt::Key_0 + Workbench::kCellColours) {
    StopTyping();
    if (selected_ >= 0) ColourCell(wb_, selected_, key - Qt::Key_0);
  } else if (plain && key == Qt::Key_Escape) {
    if (selected_ >= 0) {
      ClearSelection();
    } else {
      highlightDigit_ = 0;
      update();
    }
  } else if (plain && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
    StopTyping();
    if (selected_ >= 0) Edit(selected_, 0, EditStep::New);
  } else if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
    Move(key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0, key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0);
  } else {
    QWidget::keyPressEvent(event);
  }
}

void GridView::focusInEvent(QFocusEvent* event) {
  update();  // the selection shows again
  QWidget::focusInEvent(event);
}

void GridView::focusOutEvent(QFocusEvent* event) {
  StopTyping();
  update();  // the keys go elsewhere: no cell shows selected
  QWidget::focusOutEvent(event);
}

// The digits typed quickly one after another into one cell form one number,
// as long as it stays within the grid's digits; the edit of the first digit
// is then amended, so that one undo takes back the whole number.
void GridView::TypeDigit(int digit) {
  if (selected_ < 0 || selected_ >= wb_.puzzle.cellCount) return;
  const int n = wb_.puzzle.gridSize;
  if (typedNumber_ >= 0 && typing_.elapsed() <= kTypingMs && typedNumber_ * 10 + digit <= n) {
    typedNumber_ = typedNumber_ * 10 + digit;
    typedEdit_ = Edit(selected_, typedNumber_, typedEdit_ ? EditStep::Amend : EditStep::New) || typedEdit_;
  } else if (digit <= n) {
    typedNumber_ = digit;
    typedEdit_ = Edit(selected_, digit, EditStep::New);
  } else {
    StopTyping();
    return;
  }
  typing_.start();
}

bool GridView::Edit(int cell, int digit, EditStep step) {
  return playing_ ? EnterDigit(wb_, cell, digit, step) : EditCell(wb_, cell, digit, step);
}

void GridView::Move(int rows, int cols) {
  const int n = wb_.puzzle.gridSize;
  if (n <= 0) return;
  if (selected_ < 0 || selected_ >= wb_.puzzle.cellCount) {
    SelectCell(0);
    return;
  }
  const int row = std::clamp(selected_ / n + rows, 0, n - 1);
  const int col = std::clamp(selected_ % n + cols, 0, n - 1);
  SelectCell(row * n + col);
}

}  // namespace quillion
