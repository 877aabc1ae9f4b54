#include "grid_pane.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QSplitter>
#include <QVBoxLayout>
#include <string>
#include <string_view>

#include "action_strip.h"
#include "booklet.h"
#include "booklet_dialog.h"
#include "booklet_work.h"
#include "commands/candidate_commands.h"
#include "commands/edit_commands.h"
#include "grid_export.h"
#include "grid_view.h"
#include "highlight_legend.h"
#include "puzzle_file_formats.h"
#include "qt_text.h"
#include "shell/controls.h"
#include "solution_path_panel.h"
#include "textio/file_output.h"
#include "textio/formats/dropped.h"
#include "textio/puzzle_commands.h"
#include "textio/puzzle_records.h"

namespace quillion {

namespace {

bool PrintDialog(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

// The puzzle shown, or every puzzle of the collection read (their solutions
// and ratings still to be worked out), and the options to start from: 1
// puzzle a page, 4 for a collection, with solutions, on the paper of the
// locale; the P groups tinted as in the view.
std::vector<BookletPuzzle> BookletOf(Workbench& wb, BookletOptions& options, bool positionGroups) {
  std::vector<BookletPuzzle> puzzles;
  if (wb.collection.size() > 1) {
    for (const PuzzleRecord& record : wb.collection) puzzles.push_back({record, {}, {}});
  } else {
    puzzles.push_back({CurrentRecord(wb), {}, {}});
  }
  options.perPage = puzzles.size() > 1 ? 4 : 1;
  options.paper = QLocale().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
  options.solutions = true;
  options.positionGroups = positionGroups;
  return puzzles;
}

// The dialog's name of a file as the system takes it.
std::string FileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string_view BytesOf(const QByteArray& bytes) {
  return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QAction* AddAction(QWidget* owner, ActionStrip* bar, const char* text, const char* tip) {
  auto* action = new QAction(QString::fromUtf8(text), owner);
  action->setToolTip(QString::fromUtf8(tip));
  bar->AddAction(action);
  return action;
}

}  // namespace

GridPane::GridPane(Workbench& wb, QWidget* parent)
    : QWidget(parent),
      wb_(wb),
      view_(new GridView(wb)),
      pathPanel_(new SolutionPathPanel(wb)),
      chooseFile_([this](QWidget* owner, const QString& filter) {
        return QFileDialog::getSaveFileName(owner, QString(), Folder(dialog_), filter);
      }),
      chooseSaveAs_([this](QWidget* owner, const QString& filters, QString* selectedFilter) {
        return QFileDialog::getSaveFileName(owner, QString(), Folder(dialog_), filters, selectedFilter);
      }),
      choosePrinter_(PrintDialog),
      chooseBooklet_(ChooseBookletOptions) {
  setObjectName(QStringLiteral("GridPane"));
  ActionStrip* bar = tools_ = new ActionStrip;
  bar->setObjectName(QStringLiteral("GridTools"));
  undo_ = AddAction(this, bar, "Undo", "Undo the last edit or the last command that replaced the puzzle (Ctrl+Z)");
  undo_->setShortcut(QKeySequence::Undo);
  redo_ = AddAction(this, bar, "Redo", "Redo what was undone (Ctrl+Y)");
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  play_ = AddAction(this, bar, "Play",
                    "Digits typed are your entries, drawn apart from the givens (not bold); off: they are givens");
  play_->setCheckable(true);
  rebuild_ = AddAction(this, bar, "Rebuild candidates",
                       "Put the candidates back as the digits of the grid leave them, those struck by hand too");
  clearColours_ = AddAction(this, bar, "Clear colours", "Take away the colours given to cells with Alt+1 to Alt+4");
  bar->AddSeparator();
  positionGroups_ = AddAction(this, bar, "P groups", "Tint the cells of each position group in a colour of their own");
  positionGroups_->setCheckable(true);
  bar->AddSeparator();
  savePng_ = AddAction(this, bar, "PNG...", "Save the grid as a PNG picture");
  saveSvg_ = AddAction(this, bar, "SVG...", "Save the grid as an SVG drawing");
  copyLine_ = AddAction(this, bar, "Copy line", "Copy the puzzle (its givens) to the clipboard as one line of text");
  saveAs_ = AddAction(this, bar, "Save as...", "Save the puzzle in a puzzle format: .sdk, .sdm, .ss, f-puzzles, ...");
  exportPdf_ = AddAction(this, bar, "PDF...",
                         "Export the puzzle, or every puzzle of the collection, as a PDF booklet with solutions");
  print_ = AddAction(this, bar, "Print...", "Print the puzzle, or every puzzle of the collection, with solutions");
  applyHint_ =
      AddAction(this, bar, "Apply hint",
                "Take the hint's step into the puzzle: the one Hint shows, or else the next (Ctrl+Z undoes it)");
  showPath_ = AddAction(this, bar, "Solution path",
                        "Show the steps of the rated solve under the grid, to walk through them one by one");
  showPath_->setCheckable(true);
  bar->AddSeparator();
  previous_ = AddAction(this, bar, "Previous", "Show the previous puzzle of the collection read last");
  collectionShown_ = AddAction(this, bar, "", "The puzzle shown, of the puzzles of the collection");
  next_ = AddAction(this, bar, "Next", "Show the next puzzle of the collection read last");

  connect(undo_, &QAction::triggered, this, [this] { UndoPuzzle(wb_); });
  connect(redo_, &QAction::triggered, this, [this] { RedoPuzzle(wb_); });
  connect(rebuild_, &QAction::triggered, this, [this] { RebuildCandidatesByHand(wb_); });
  connect(play_, &QAction::toggled, view_, &GridView::SetPlaying);
  connect(clearColours_, &QAction::triggered, this, [this] { ClearColours(wb_); });
  connect(showPath_, &QAction::toggled, pathPanel_, &QWidget::setVisible);
  connect(applyHint_, &QAction::triggered, this, [this] { ApplyHint(wb_, hint_); });
  connect(positionGroups_, &QAction::toggled, view_, &GridView::ShowPositionGroups);
  connect(savePng_, &QAction::triggered, this, [this] { Save(false); });
  connect(saveSvg_, &QAction::triggered, this, [this] { Save(true); });
  connect(copyLine_, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(OneLineText(wb_)); });
  connect(saveAs_, &QAction::triggered, this, [this] { SaveAs(); });
  // While one of them works out its booklet it reads "Abort", and a click on
  // it stops that work.
  connect(exportPdf_, &QAction::triggered, this, [this] { preparing_ == exportPdf_ ? StopBooklet() : ExportPdf(); });
  connect(print_, &QAction::triggered, this, [this] { preparing_ == print_ ? StopBooklet() : Print(); });
  // Another puzzle of the collection: no cell stays selected.
  connect(previous_, &QAction::triggered, this, [this] {
    if (StepCollection(wb_, -1)) view_->ClearSelection();
  });
  connect(next_, &QAction::triggered, this, [this] {
    if (StepCollection(wb_, 1)) view_->ClearSelection();
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  // The path under the grid, hidden until asked for; the divider between
  // them moves.
  auto* split = gridAndPath_ = new QSplitter(Qt::Vertical);
  split->setObjectName(QStringLiteral("GridAndPath"));
  split->setChildrenCollapsible(false);
  split->addWidget(view_);
  split->addWidget(pathPanel_);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  pathPanel_->hide();
  layout->addWidget(split, 1);
  layout->addWidget(new HighlightLegend);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  PuzzleChanged();
}

void GridPane::PuzzleChanged() {
  const bool idle = !wb_.IsBusy();
  undo_->setEnabled(idle && CanUndoPuzzle(wb_));
  // A booklet solves its puzzles: not while a command runs.
  exportPdf_->setEnabled(idle || preparing_ == exportPdf_);
  print_->setEnabled(idle || preparing_ == print_);
  redo_->setEnabled(idle && CanRedoPuzzle(wb_));
  applyHint_->setEnabled(idle);
  rebuild_->setEnabled(idle);
  clearColours_->setEnabled(idle);
  pathPanel_->PuzzleChanged();
  // The collection's steps show only while one is open.
  const bool collection = wb_.collection.size() > 1;
  for (QAction* action : {previous_, collectionShown_, next_}) tools_->ShowAction(action, collection);
  previous_->setEnabled(idle && collection && wb_.collectionIndex > 0);
  next_->setEnabled(idle && collection && wb_.collectionIndex + 1 < static_cast<int>(wb_.collection.size()));
  collectionShown_->setText(CollectionText());
  view_->PuzzleChanged();
}

void GridPane::HintClick() { GradedHintClick(wb_, hint_); }

void GridPane::ChoseIn(const QString& dialog, const QString& path) {
  SetFolder(dialog, QFileInfo(path).absolutePath());
}

bool GridPane::ShowsCollectionSteps() const { return tools_->Shows(next_); }

QString GridPane::CollectionText() const {
  if (wb_.collection.size() <= 1) return QString();
  return QStringLiteral(" %1 / %2 ").arg(wb_.collectionIndex + 1).arg(wb_.collection.size());
}

void GridPane::SaveAs() {
  // The formats that can hold the puzzle as it stands, its rules included;
  // the first of them chosen at first.
  const QStringList offered = SaveFiltersFor(CurrentRecord(wb_));
  QString filter = offered.front();
  dialog_ = QStringLiteral("saveAs");
  QString path = chooseSaveAs_(this, offered.join(QStringLiteral(";;")), &filter);
  if (path.isEmpty()) return;
  ChoseIn(dialog_, path);
  const std::optional<FormatId> format = FormatOfSaveFilter(filter);
  if (!format) return;
  path = WithExtension(path, *format);
  const WrittenDocument written = WriteCurrentPuzzle(wb_, *format);
  if (!written.refusal.empty()) {
    wb_.Log(written.refusal);
    return;
  }
  const FileOutput output = WriteFileWhole(FileName(path), written.text);
  if (!output.written) {
    wb_.Log("Cannot save the puzzle to " + path.toStdString() + ": " + output.error);
    return;
  }
  // Saved, but without what the format cannot hold: the pane says what.
  if (const std::string dropped = DroppedLine(FormatSpecOf(*format).title, written.dropped, 1); !dropped.empty()) {
    wb_.Log(dropped);
  }
}

void GridPane::Save(bool svg) {
  dialog_ = QStringLiteral("picture");
  QString path =
      chooseFile_(this, svg ? QStringLiteral("SVG drawings (*.svg)") : QStringLiteral("PNG pictures (*.png)"));
  if (path.isEmpty()) return;
  ChoseIn(dialog_, path);
  const QString extension = svg ? QStringLiteral(".svg") : QStringLiteral(".png");
  if (!path.endsWith(extension, Qt::CaseInsensitive)) path += extension;
  GridLook look = view_->Look();
  look.selected = -1;
  look.colours = {};  // a picture to keep is light, whatever the desktop's theme
  const QByteArray picture = svg ? GridSvg(wb_, look) : GridPng(wb_, look);
  const FileOutput output = picture.isEmpty() ? FileOutput{false, "the picture could not be made"}
                                              : WriteFileWhole(FileName(path), BytesOf(picture));
  if (!output.written) wb_.Log("Cannot save the grid to " + path.toStdString() + ": " + output.error);
}

void GridPane::ExportPdf() {
  BookletOptions options;
  std::vector<BookletPuzzle> puzzles = BookletOf(wb_, options, positionGroups_->isChecked());
  if (!chooseBooklet_(this, options)) return;
  dialog_ = QStringLiteral("pdf");
  QString path = chooseFile_(this, QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  ChoseIn(dialog_, path);
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  if (const std::string refusal = BookletRefusal(puzzles); !refusal.empty()) {
    wb_.Log("Cannot export: " + refusal + ".");
    return;
  }
  if (!PrepareBooklet(exportPdf_, puzzles)) return;
  const std::string error =
      WritePdfFile(FileName(path), BookletPdf(puzzles, options, BookletPageLayout(options.paper)));
  wb_.Log(error.empty() ? "PDF booklet written to " + path.toStdString() + "." : "Cannot export: " + error + ".");
}

bool GridPane::PrepareBooklet(QAction* action, std::vector<BookletPuzzle>& puzzles) {
  if (wb_.IsBusy()) return false;
  const QString text = action->text();
  action->setText(ToQString(kAbortCaption));
  preparing_ = action;
  PuzzleChanged();
  const bool done = PrepareBookletAside(wb_, puzzles, true);
  preparing_ = nullptr;
  action->setText(text);
  PuzzleChanged();
  if (!done) wb_.Log(kBookletStopped);
  return done;
}

void GridPane::StopBooklet() { wb_.stopRequested = true; }

void GridPane::Print() {
  QPrinter printer(QPrinter::HighResolution);
  const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
  printer.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
  if (!choosePrinter_(this, printer)) return;
  BookletOptions options;
  std::vector<BookletPuzzle> puzzles = BookletOf(wb_, options, positionGroups_->isChecked());
  if (const std::string refusal = BookletRefusal(puzzles); !refusal.empty()) {
    wb_.Log("Cannot print: " + refusal + ".");
    return;
  }
  if (!PrepareBooklet(print_, puzzles)) return;
  // Printing to a file (the dialog's choice): a PDF on the layout chosen,
  // written whole or not at all as PDF... writes it.
  if (!printer.outputFileName().isEmpty()) {
    const std::string error =
        WritePdfFile(FileName(printer.outputFileName()), BookletPdf(puzzles, options, printer.pageLayout()));
    if (!error.empty()) wb_.Log("Cannot print: " + error + ".");
    return;
  }
  if (!PaintBooklet(printer, puzzles, options)) wb_.Log("Cannot print: the printer did not start.");
}

}  // namespace quillion
