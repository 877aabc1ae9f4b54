#include "form_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "controls_area.h"
#include "flow_layout.h"
#include "qt_text.h"
#include "shell/controls.h"
#include "spin_edit.h"

namespace quillion {

namespace {

using C = Control;

QWidget* MakeControl(const ControlSpec& spec) {
  QWidget* widget = nullptr;
  switch (spec.kind) {
    case ControlKind::Button:
      widget = new QPushButton(ToQString(spec.caption));
      break;
    case ControlKind::CheckBox:
      widget = new QCheckBox(ToQString(spec.caption));
      break;
    case ControlKind::RadioButton:
      widget = new QRadioButton(ToQString(spec.caption));
      break;
    case ControlKind::SpinEdit:
      widget = new SpinEdit(spec.value, spec.minimum, spec.maximum);
      break;
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox;
      for (std::string_view choice : ChoicesOf(spec.id)) combo->addItem(ToQString(choice));
      combo->setCurrentIndex(spec.value);
      widget = combo;
      break;
    }
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setChecked(spec.checked);
  // A click on a button, switch or choice leaves the keyboard where it was
  // (with a cell of the grid, say); Tab still reaches them. A spin edit
  // takes the keys it is typed into.
  if (spec.kind != ControlKind::SpinEdit) widget->setFocusPolicy(Qt::TabFocus);
  widget->setEnabled(spec.enabled);
  widget->setObjectName(ToQString(spec.name));
  return widget;
}

QGroupBox* MakeGroup(const char* name, const char* caption) {
  auto* group = new QGroupBox(QString::fromUtf8(caption));
  group->setObjectName(QString::fromUtf8(name));
  return group;
}

// Group boxes sit close together, as on the designed form, so that all
// columns fit in one row at about the window's designed width.
template <typename Layout>
Layout* Compact(Layout* layout) {
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(4);
  return layout;
}

QLabel* MakeLabel(const char* name, const char* caption) {
  auto* label = new QLabel(QString::fromUtf8(caption));
  label->setObjectName(QString::fromUtf8(name));
  return label;
}

QFrame* MakeDivider(const char* name) {
  auto* line = new QFrame;
  line->setObjectName(QString::fromUtf8(name));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// The grids are laid out in columns of characters, so the pane needs a font
// whose glyphs all have one width. The platform's fixed font is the first
// choice; some font set-ups answer it with a font that does not report a fixed
// pitch, so well-known monospaced families follow.
QFont FixedPitchFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (QFontInfo(font).fixedPitch()) return font;
  for (const char* family : {"DejaVu Sans Mono", "Liberation Mono", "Noto Mono", "Courier New", "Monospace"}) {
    QFont candidate(QString::fromUtf8(family), font.pointSize());
    candidate.setStyleHint(QFont::TypeWriter);
    candidate.setFixedPitch(true);
    if (QFontInfo(candidate).fixedPitch()) return candidate;
  }
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

QPlainTextEdit* MakeTextPane() {
  auto* memo = new QPlainTextEdit;
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setFont(FixedPitchFont());
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setWordWrapMode(QTextOption::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on to the next control; the pane holds no typed tabs.
  memo->setTabChangesFocus(true);
  // The pane is a log that grows for the whole session; an undo history of
  // every appended line would only cost memory.
  memo->setUndoRedoEnabled(false);
  // The pane takes the height that the controls leave, down to three lines;
  // only below that do the controls scroll.
  memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  memo->setMinimumHeight(memo->minimumSizeHint().height() + 3 * QFontMetrics(memo->font()).lineSpacing());
  return memo;
}

QGroupBox* LoadFromFileGroup(const FormWidgets& w) {
  QGroupBox* group = MakeGroup("GroupBox2", "Load from file");
  auto* grid = Compact(new QGridLayout(group));
  grid->addWidget(MakeLabel("Label1", "Select boxsize"), 0, 0, 1, 3, Qt::AlignHCenter);
  grid->addWidget(w[C::SpinEditRow], 1, 0);
  grid->addWidget(MakeLabel("Label2", "x"), 1, 1, Qt::AlignHCenter);
  grid->addWidget(w[C::SpinEditCol], 1, 2);
  grid->addWidget(w[C::BLoad], 2, 0, 1, 3);
  return group;
}

QGroupBox* MiscellaneousGroup(const FormWidgets& w) {
  QGroupBox* group = MakeGroup("GroupBox5", "Miscellaneous ");
  auto* column = Compact(new QVBoxLayout(group));
  column->addWidget(w[C::CheckOutlineBoxes]);
  column->addWidget(w[C::BPrintPuzzle]);
  return group;
}

QGroupBox* SolveGroup(const FormWidgets& w) {
  QGroupBox* group = MakeGroup("GroupBox3", "Solve");
  auto* grid = Compact(new QGridLayout(group));
  grid->addWidget(w[C::CheckVerbose], 0, 0);
  grid->addWidget(w[C::CheckSudokuX], 0, 1);
  grid->addWidget(w[C::CheckSudokuP], 1, 1);
  grid->addWidget(w[C::CheckNC], 2, 0);
  grid->addWidget(w[C::CheckSudokuW], 2, 1);
  grid->addWidget(w[C::BSATSolver], 3, 0, 1, 2);
  grid->addWidget(w[C::BAddSolution], 4, 0, 1, 2);
  grid->addWidget(w[C::BCheckSolution], 5, 0, 1, 2);
  return group;
}

QGroupBox* UsedMethodsGroup(const FormWidgets& w) {
  QGroupBox* group = MakeGroup("GroupBox1", "Used methods");
  auto* grid = Compact(new QGridLayout(group));
  grid->addWidget(w[C::CheckHiddenSingles], 0, 0);
  grid->addWidget(w[C::CheckNakedSingles], 0, 1, 1, 2);
  grid->addWidget(w[C::CheckBlockLineInteraction], 1, 0, 1, 3);
  grid->addWidget(MakeDivider("Bevel1"), 2, 0, 1, 3);
  grid->addWidget(w[C::CheckHiddenTuple], 3, 0);
  grid->addWidget(w[C::SpinEditMaxHiddenTuple], 3, 1);
  grid->addWidget(MakeLabel("Label3", "Maxsize "), 3, 2);
  grid->addWidget(w[C::CheckNakedTuple], 4, 0);
  grid->addWidget(w[C::SpinEditMaxNakedTuple], 4, 1);
  grid->addWidget(MakeLabel("Label5", "Maxsize "), 4, 2);
  grid->addWidget(w[C::CheckBasicFish], 5, 0);
  grid->addWidget(w[C::SpinEditMaxFish], 5, 1);
  grid->addWidget(MakeLabel("Label4", "Maxsize"), 5, 2);
  grid->addWidget(MakeDivider("Bevel2"), 6, 0, 1, 3);
  grid->addWidget(w[C::CheckSATSolver], 7, 0, 1, 3);
  return group;
}

QGroupBox* SymmetriesGroup(const FormWidgets& w) {
  QGroupBox* rotational = MakeGroup("GroupBox7", "Rotational");
  auto* radios = Compact(new QVBoxLayout(rotational));
  radios->addWidget(w[C::RadioOneFold]);
  radios->addWidget(w[C::RadioTwoFold]);
  radios->addWidget(w[C::RadioFourFold]);

  QGroupBox* group = MakeGroup("GroupBox6", "Symmetries");
  auto* row = Compact(new QHBoxLayout(group));
  row->addWidget(rotational);
  auto* lines = new QVBoxLayout;
  lines->addWidget(w[C::CheckCenterLineHor]);
  lines->addWidget(w[C::CheckCenterLineVer]);
  lines->addWidget(w[C::CheckDiagonal]);
  row->addLayout(lines);
  return group;
}

QGroupBox* ReducePuzzleGroup(const FormWidgets& w) {
  QGroupBox* group = MakeGroup("GroupBox4", "Reduce puzzle");
  auto* grid = Compact(new QGridLayout(group));
  grid->addWidget(w[C::BReduceBasic], 0, 0);
  grid->addWidget(w[C::BStop], 0, 1);
  grid->addWidget(w[C::BReduceSAT], 1, 0);
  grid->addWidget(w[C::CheckSingleStep], 1, 1);
  return group;
}

QGroupBox* CreateGridGroup(const FormWidgets& w) {
  QGroupBox* group = MakeGroup("GroupBox8", "Create Grid");
  auto* column = Compact(new QVBoxLayout(group));
  column->addWidget(w[C::BDefault]);
  column->addWidget(w[C::BCreate]);
  column->addStretch(1);
  column->addWidget(w[C::BLowClueGrid]);
  column->addStretch(1);
  column->addWidget(w[C::BPermute]);
  return group;
}

// This project's own group: Rate puzzle, Hint, Generate puzzle with its
// level choice in one row, then the switches of the techniques beyond the
// specified ones, four to a row, so that the group is no taller than the
// others (it is wider, and takes a row of its own in a narrow window).
QGroupBox* DifficultyGroup(const FormWidgets& w) {
  constexpr int kColumns = 4;
  QGroupBox* group = MakeGroup("GroupBoxDifficulty", "Difficulty");
  auto* grid = Compact(new QGridLayout(group));
  // Its rows stand closer than those of the other groups.
  grid->setVerticalSpacing(0);
  grid->addWidget(w[C::BRatePuzzle], 0, 0);
  grid->addWidget(w[C::BHint], 0, 1);
  grid->addWidget(w[C::BGeneratePuzzle], 0, 2);
  grid->addWidget(w[C::ComboGenerateLevel], 0, 3);
  int index = 0;
  for (const ControlSpec& spec : DifficultyControls()) {
    if (spec.kind != ControlKind::CheckBox) continue;
    grid->addWidget(w[spec.id], 1 + index / kColumns, index % kColumns);
    ++index;
  }
  return group;
}

// This project's own group: a check box for each rule of the table beyond
// the specified ones that names a window control, in table order, in one
// column that more of the group's controls may join (FormWidgets::rules).
QGroupBox* RulesGroup(FormWidgets& w) {
  QGroupBox* group = MakeGroup("GroupBoxRules", "Rules");
  auto* column = w.rules = Compact(new QVBoxLayout(group));
  // Close together at the top, however tall the row of groups is.
  column->setAlignment(Qt::AlignTop);
  for (const RuleSpec& rule : AllRules()) {
    const std::optional<Control> control = RuleControl(rule.id);
    if (!rule.specified && control) column->addWidget(w[*control]);
  }
  return group;
}

// Two groups stacked in one column.
QWidget* Stack(QGroupBox* top, QGroupBox* bottom) {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(top);
  layout->addWidget(bottom);
  return column;
}

// The text pane over the controls: the controls take the height of their
// rows, but at most two thirds of the column where they would take more (they
// scroll then), so that the pane keeps a third of it.
class TextOverControls : public QWidget {
 public:
  TextOverControls(QWidget* text, ControlsArea* controls) : controls_(controls) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(text, 1);
    column->addWidget(controls);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    controls_->setMaximumHeight(std::max(controls_->minimumSizeHint().height(), height() - height() / 3));
  }

 private:
  ControlsArea* controls_;
};

}  // namespace

FormWidgets BuildForm(QWidget* form) {
  FormWidgets w;
  w.memo1 = MakeTextPane();
  for (const ControlSpec& spec : AllControls()) w.controls[static_cast<int>(spec.id)] = MakeControl(spec);
  static_cast<SpinEdit*>(w[C::SpinEditRow])->SetClampTypedValues(true);
  static_cast<SpinEdit*>(w[C::SpinEditCol])->SetClampTypedValues(true);

  auto* page = new QVBoxLayout(form);
  auto* controls = w.controlsArea = new ControlsArea;
  controls->setObjectName(QStringLiteral("Controls"));
  FlowLayout* columns = controls->Columns();
  // Columns and rows as far apart as the pane and the controls (the style
  // may leave a plain layout without spacing of its own).
  columns->setSpacing(page->spacing());
  columns->addWidget(Stack(LoadFromFileGroup(w), MiscellaneousGroup(w)));
  columns->addWidget(SolveGroup(w));
  columns->addWidget(UsedMethodsGroup(w));
  columns->addWidget(Stack(SymmetriesGroup(w), ReducePuzzleGroup(w)));
  columns->addWidget(CreateGridGroup(w));
  columns->addWidget(DifficultyGroup(w));
  columns->addWidget(RulesGroup(w));

  auto* textAndControls = new TextOverControls(w.memo1, controls);
  textAndControls->setObjectName(QStringLiteral("TextAndControls"));
  w.panes = new QSplitter(Qt::Horizontal);
  w.panes->setObjectName(QStringLiteral("Panes"));
  w.panes->addWidget(textAndControls);
  page->addWidget(w.panes, 1);
  return w;
}

void FitPanes(const FormWidgets& w) {
  if (w.panes->count() < 2) return;
  const int available = w.panes->width() - w.panes->handleWidth();
  const int height = w.panes->height();
  // The text pane keeps a third of the height: the controls' narrowest
  // width within the rest, and the grid a square of the whole height.
  const int forControls = w.controlsArea->NarrowestWidthWithin(height - height / 3);
  const int leftLeast = w.panes->widget(0)->minimumSizeHint().width();
  const int gridLeast = std::min(kGridPaneLeast, available / 2);
  const int left =
      std::clamp(std::max(forControls, available - height), leftLeast, std::max(leftLeast, available - gridLeast));
  w.panes->setSizes({left, available - left});
}

QSize StartSize(const QWidget& form, const FormWidgets& w) {
  constexpr int kHeight = 741;
  // As FitPanes shares the panes at about this height: the controls in as
  // few rows as leave the text pane a third, the grid a square beside them.
  const int controls = w.controlsArea->NarrowestWidthWithin(kHeight - kHeight / 3);
  const QMargins margins = form.layout()->contentsMargins();
  const int width = margins.left() + controls + w.panes->handleWidth() + kHeight + margins.right();
  QSize size(std::max(931, width), kHeight);
  if (const QScreen* screen = form.screen()) {
    // The title bar comes on top of the window's own height.
    const int titleBar = form.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    size = size.boundedTo(screen->availableSize() - QSize(0, titleBar));
  }
  return size.expandedTo(form.minimumSizeHint());
}

}  // namespace quillion
