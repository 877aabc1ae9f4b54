#include "main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QSettings>
#include <QSplitter>
#include <algorithm>

#include "commands/candidate_commands.h"
#include "commands/command_table.h"
#include "control_tips.h"
#include "grid_pane.h"
#include "grid_view.h"
#include "help_dialogs.h"
#include "pane_writer.h"
#include "paste_popup.h"
#include "puzzle_file_formats.h"
#include "qt_text.h"
#include "regions_buttons.h"
#include "shell/controls.h"
#include "shell/window_commands.h"
#include "solver/stop_command.h"
#include "spin_edit.h"
#include "textio/puzzle_commands.h"
#include "window_settings.h"

namespace quillion {

namespace {

QString OpenPuzzleFileDialog(QWidget* parent, const QString& initialDir) {
  return QFileDialog::getOpenFileName(parent, QString(), initialDir, LoadFilters().join(QStringLiteral(";;")));
}

bool IsBoxSizeControl(Control control) { return control == Control::SpinEditRow || control == Control::SpinEditCol; }

bool IsRuleControl(Control control) {
  for (const RuleSpec& rule : AllRules()) {
    if (RuleControl(rule.id) == control) return true;
  }
  return false;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      form_(BuildForm(this)),
      paneWriter_(new PaneWriter(form_.memo1)),
      popupMenu1_(new PastePopup(this, [this] { Paste1Click(); })),
      busyControls_(form_, popupMenu1_->PasteItem(), [this] { return workbench_.IsBusy(); }),
      workbench_(*this, ClockSeed()),
      chooseFile_(OpenPuzzleFileDialog) {
  setWindowTitle(QStringLiteral("Quillion 0.98"));
  workbench_.ListenTo(&bell_);
  SetControlTips(form_);
  gridPane_ = new GridPane(workbench_);
  form_.panes->addWidget(gridPane_);
  // Irregular regions in place of the boxes, and back, under the rules' switches.
  form_.rules->addWidget(new RegionsButtons(workbench_));
  // Ctrl+Z and Ctrl+Y work wherever the focus is in the window.
  addActions({gridPane_->UndoAction(), gridPane_->RedoAction()});
  menu_ = BuildMainMenu(this, *gridPane_, popupMenu1_->PasteItem());
  layout()->setMenuBar(menu_.bar);
  // The menu bar takes the top edge, and the group boxes' frames close the
  // bottom: the text pane keeps the height the bar costs. The sides stay
  // narrow, so that the grid keeps the width.
  const QMargins margins = layout()->contentsMargins();
  layout()->setContentsMargins(std::min(margins.left(), 4), 0, std::min(margins.right(), 4),
                               std::min(margins.bottom(), 4));
  workbench_.history.Enable();
  resize(StartSize(*this, form_));
  // Once the user has moved the divider, the panes keep the share chosen.
  connect(form_.panes, &QSplitter::splitterMoved, this, [this] { panesMoved_ = true; });
  StartUp(workbench_);
  ConnectHandlers();
  ConnectMenu();
  // The text pane takes the first focus.
  form_.memo1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::UseSettings(std::unique_ptr<QSettings> store) {
  settings_ = std::move(store);
  if (settings_ != nullptr) RestoreWindowSettings(*this, *settings_);
}

void TForm1::SaveSettings() {
  if (settings_ != nullptr) SaveWindowSettings(*this, *settings_);
}

void TForm1::SetRecentFiles(const QStringList& files) {
  recentFiles_.clear();
  for (auto it = files.rbegin(); it != files.rend(); ++it) RememberFile(*it);
}

const QHash<QString, QString>& TForm1::Folders() const { return gridPane_->Folders(); }

void TForm1::SetFolder(const QString& dialog, const QString& folder) { gridPane_->SetFolder(dialog, folder); }

void TForm1::ConnectHandlers() {
  for (const ControlSpec& spec : AllControls()) {
    const Control id = spec.id;
    if (spec.kind == ControlKind::Button) {
      if (id == Control::BLoad) {
        connect(Button(id), &QAbstractButton::clicked, this, &TForm1::BLoadClick);
      } else if (id == Control::BCheckSolution) {
        // Its one line as specified; the grid view marks where the rules break.
        connect(Button(id), &QAbstractButton::clicked, this, [this, id] {
          ClickButton(workbench_, id);
          gridPane_->View()->MarkCheck();
        });
      } else if (id == Control::BSATSolver || id == Control::BAddSolution) {
        // They rebuild the candidates from the grid; those struck by hand
        // stay struck where their cells are still empty (once the command
        // has ended: a click on Abort comes while it runs).
        connect(Button(id), &QAbstractButton::clicked, this, [this, id] {
          ClickButton(workbench_, id);
          StrikeByHandAgain(workbench_);
        });
      } else if (id == Control::BHint) {
        // The window's hint comes in stages; quillion-cli's is the whole step.
        connect(Button(id), &QAbstractButton::clicked, this, [this] { gridPane_->HintClick(); });
      } else {
        connect(Button(id), &QAbstractButton::clicked, this, [this, id] { ClickButton(workbench_, id); });
      }
    }
    // A check box's handler runs on every change of its state, also one that
    // a command makes (the symmetry handlers guard against that themselves);
    // a radio button's when it becomes checked.
    if (spec.kind == ControlKind::CheckBox) {
      // A rule's switch takes effect in the puzzle at once, so that the view
      // marks the digits that break the rules now in force (commands read
      // the switches as they start, as always).
      const bool rule = IsRuleControl(id);
      connect(Button(id), &QAbstractButton::toggled, this, [this, id, rule] {
        if (rule) workbench_.SyncVariants();
        ClickButton(workbench_, id);
      });
    }
    if (spec.kind == ControlKind::RadioButton) {
      connect(Button(id), &QAbstractButton::toggled, this, [this, id](bool checked) {
        if (checked) ClickButton(workbench_, id);
      });
    }
    if (spec.kind == ControlKind::SpinEdit) {
      popupMenu1_->Attach(Spin(id));
    }
    // A box-size control's handler runs on a change of its value alone: a
    // visit (a click into it, Tab through it) changes nothing.
    if (IsBoxSizeControl(id)) {
      connect(Spin(id), &QSpinBox::valueChanged, this, [this, id] {
        const int rows = workbench_.puzzle.boxRows, cols = workbench_.puzzle.boxCols;
        BoxSizeChanged(workbench_, id);
        // A new box size starts a new grid: no cell of the old one stays selected.
        if (rows != workbench_.puzzle.boxRows || cols != workbench_.puzzle.boxCols) {
          gridPane_->View()->ClearSelection();
        }
      });
    }
  }
  connect(Spin(Control::SpinEditMaxNakedTuple), &QSpinBox::valueChanged, this,
          [this] { MaxNakedTupleChanged(workbench_); });
  popupMenu1_->Attach(form_.memo1);
  form_.memo1->installEventFilter(this);
}

void TForm1::ConnectMenu() {
  connect(menu_.load, &QAction::triggered, this, &TForm1::BLoadClick);
  connect(menu_.recentFiles, &QMenu::aboutToShow, this, &TForm1::FillRecentFiles);
  connect(menu_.guide, &QAction::triggered, this, [this] { ShowUserGuide(this); });
  connect(menu_.shortcuts, &QAction::triggered, this, [this] { ShowKeyboardShortcuts(this, *menu_.bar); });
  connect(menu_.about, &QAction::triggered, this, [this] { ShowAbout(this); });
}

void TForm1::RememberFile(const QString& path) {
  constexpr qsizetype kRecentFiles = 8;
  recentFiles_.removeAll(path);
  recentFiles_.prepend(path);
  if (recentFiles_.size() > kRecentFiles) recentFiles_.resize(kRecentFiles);
}

void TForm1::FillRecentFiles() {
  menu_.recentFiles->clear();
  for (const QString& path : recentFiles_) {
    QAction* item = menu_.recentFiles->addAction(path);
    connect(item, &QAction::triggered, this, [this, path] {
      if (!workbench_.IsBusy()) LoadFile(path);
    });
  }
  if (recentFiles_.isEmpty()) menu_.recentFiles->addAction(QStringLiteral("(none yet)"))->setEnabled(false);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The text pane keeps no undo history of its own: Ctrl+Z and Ctrl+Y go to
  // the puzzle's, which the pane would otherwise claim for itself.
  if (watched == form_.memo1 && event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
        key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!panesMoved_) FitPanes(form_);
}

void TForm1::RestorePanes(const QByteArray& state) { panesMoved_ = form_.panes->restoreState(state); }

void TForm1::closeEvent(QCloseEvent* event) {
  if (workbench_.IsBusy()) BStopClick(workbench_);
  SaveSettings();
  QWidget::closeEvent(event);
}

void TForm1::BLoadClick() {
  // While a long command runs, Load would not run either: no dialog then.
  if (workbench_.IsBusy()) return;
  // The first dialog opens in the folder of the file chosen last (in an
  // earlier run too), else in the current directory; later ones where the
  // dialog itself chooses.
  const QString kept = gridPane_->Folder(QStringLiteral("load"));
  const QString initialDir = firstLoad_ ? (kept.isEmpty() ? QDir::currentPath() : kept) : QString();
  firstLoad_ = false;
  const QString path = chooseFile_(this, initialDir);
  if (path.isEmpty()) return;
  gridPane_->ChoseIn(QStringLiteral("load"), path);
  LoadFile(path);
}

// A puzzle read is a new puzzle: no cell stays selected.
void TForm1::LoadFile(const QString& path) {
  if (!LoadPuzzleFile(workbench_, QFile::encodeName(path).toStdString())) return;
  gridPane_->View()->ClearSelection();
  RememberFile(path);
}

void TForm1::Paste1Click() {
  if (PastePuzzle(workbench_, QGuiApplication::clipboard()->text().toStdString())) {
    gridPane_->View()->ClearSelection();
  }
}

QMenu* TForm1::PopupMenu1() const { return popupMenu1_->Menu(); }

QAction* TForm1::PasteAction() const { return popupMenu1_->PasteItem(); }

QAbstractButton* TForm1::Button(Control control) const { return qobject_cast<QAbstractButton*>(form_[control]); }

SpinEdit* TForm1::Spin(Control control) const { return qobject_cast<SpinEdit*>(form_[control]); }

bool TForm1::IsChecked(Control control) const {
  const QAbstractButton* button = Button(control);
  return button != nullptr && button->isCheckable() && button->isChecked();
}

void TForm1::SetChecked(Control control, bool checked) {
  QAbstractButton* button = Button(control);
  if (button == nullptr || !button->isCheckable()) return;
  // An exclusive radio button refuses to be cleared by itself; the panel may
  // clear it all the same.
  const bool exclusive = button->autoExclusive();
  if (!checked) button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
}

int TForm1::SpinValue(Control control) const {
  const SpinEdit* spin = Spin(control);
  return spin != nullptr ? spin->value() : 0;
}

void TForm1::SetSpinValue(Control control, int value) {
  if (SpinEdit* spin = Spin(control)) spin->SetValueWithin(value);
}

int TForm1::SpinMaximum(Control control) const {
  const SpinEdit* spin = Spin(control);
  return spin != nullptr ? spin->Maximum() : 0;
}

void TForm1::SetSpinMaximum(Control control, int maximum) {
  if (SpinEdit* spin = Spin(control)) spin->SetMaximum(maximum);
}

int TForm1::ChoiceIndex(Control control) const {
  const auto* combo = qobject_cast<const QComboBox*>(form_[control]);
  return combo != nullptr ? combo->currentIndex() : 0;
}

void TForm1::SetChoiceIndex(Control control, int index) {
  auto* combo = qobject_cast<QComboBox*>(form_[control]);
  if (combo != nullptr && index >= 0 && index < combo->count()) combo->setCurrentIndex(index);
}

std::string TForm1::Caption(Control control) const {
  const QAbstractButton* button = Button(control);
  return button != nullptr ? button->text().toStdString() : std::string();
}

void TForm1::SetCaption(Control control, std::string_view caption) {
  QAbstractButton* button = Button(control);
  if (button == nullptr) return;
  button->setText(ToQString(caption));
  busyControls_.Show(control);
}

bool TForm1::IsEnabled(Control control) const { return busyControls_.IsEnabled(control); }

void TForm1::SetEnabled(Control control, bool enabled) { busyControls_.SetEnabled(control, enabled); }

void TForm1::AppendLine(std::string_view line) { paneWriter_->Append(line); }

// A command ends (or one nested in it does).
void TForm1::PuzzleChanged() {
  busyControls_.Update();
  if (gridPane_ != nullptr) gridPane_->PuzzleChanged();
}

// Events run only here while a command runs: the controls that would do
// nothing meanwhile show greyed before anything is drawn.
void TForm1::ProcessEvents() {
  busyControls_.Update();
  paneWriter_->Finish();
  QCoreApplication::processEvents();
}

}  // namespace quillion
