// The pane beside the text pane: a tool bar over the grid view. Undo and
// Redo (Ctrl+Z, Ctrl+Y) move through the edits and the commands that
// replaced the puzzle; "P groups" tints the position groups; the grid can be
// saved as PNG or SVG, the puzzle saved in a puzzle format (Save as...) or
// copied to the clipboard as one line; the puzzle, or every puzzle of the
// collection read, exported as a PDF booklet with solution pages or printed
// through the system's print dialog (PDF... asks first for the puzzles a
// page, the paper, solution pages and a title; the solutions and ratings worked out
// first on a worker thread, which the action, reading "Abort", stops); after a collection was read, Previous
// and Next step through its puzzles, its index shown between them. Apply
// hint takes the step of the hint into the puzzle; a legend under the grid
// says what its highlight colours mean. "Solution path" shows the rated
// solve's steps under the grid, to walk through (SolutionPathPanel).
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "booklet.h"
#include "grade/graded_hint.h"
#include "shell/workbench.h"

class QAction;
class QPrinter;
class QSplitter;

namespace quillion {

class ActionStrip;
class GridView;
class SolutionPathPanel;

class GridPane : public QWidget {
  Q_OBJECT

 public:
  // Asks for the name of the file to save (filter as for a file dialog); an
  // empty result means cancelled.
  using SaveChooser = std::function<QString(QWidget* parent, const QString& filter)>;
  // Asks for the file of Save as... among the filters (";;" between them);
  // selectedFilter receives the one chosen. An empty result means cancelled.
  using SaveAsChooser = std::function<QString(QWidget* parent, const QString& filters, QString* selectedFilter)>;
  // Sets up the printer for Print (the system's print dialog); false means cancelled.
  using PrinterChooser = std::function<bool(QWidget* parent, QPrinter& printer)>;
  // The choices of PDF... (BookletDialog), starting from the defaults in
  // options; false means cancelled.
  using BookletChooser = std::function<bool(QWidget* parent, BookletOptions& options)>;

  explicit GridPane(Workbench& wb, QWidget* parent = nullptr);

  // The puzzle may have changed: the view follows, and Undo and Redo are
  // enabled as far as the history and a running command allow.
  void PuzzleChanged();

  GridView* View() const { return view_; }
  // A click on Hint: the graded hint's next stage (GradedHintClick).
  void HintClick();
  // Takes the hint's step into the puzzle (ApplyHint); undoable.
  QAction* ApplyHintAction() const { return applyHint_; }
  const GradedHint& Hint() const { return hint_; }
  // Shows or hides the solution path under the grid.
  QAction* SolutionPathAction() const { return showPath_; }
  SolutionPathPanel* PathPanel() const { return pathPanel_; }
  // The divider between the grid and the path.
  QSplitter* GridAndPath() const { return gridAndPath_; }

  // The folder of the file last chosen in each dialog ("load", "saveAs",
  // "picture", "pdf"), where that dialog opens next.
  QString Folder(const QString& dialog) const { return folders_.value(dialog); }
  void SetFolder(const QString& dialog, const QString& folder) { folders_.insert(dialog, folder); }
  const QHash<QString, QString>& Folders() const { return folders_; }
  // Takes the folder of a file chosen in the dialog.
  void ChoseIn(const QString& dialog, const QString& path);
  QAction* UndoAction() const { return undo_; }
  QAction* RedoAction() const { return redo_; }
  // The candidates as the digits leave them, those struck by hand back.
  QAction* RebuildCandidatesAction() const { return rebuild_; }
  // Playing: digits typed are the player's entries, not givens.
  QAction* PlayAction() const { return play_; }
  // Takes every colour given by hand away.
  QAction* ClearColoursAction() const { return clearColours_; }
  QAction* PositionGroupsAction() const { return positionGroups_; }
  QAction* SavePngAction() const { return savePng_; }
  QAction* SaveSvgAction() const { return saveSvg_; }
  QAction* CopyLineAction() const { return copyLine_; }
  QAction* SaveAsAction() const { return saveAs_; }
  QAction* ExportPdfAction() const { return exportPdf_; }
  QAction* PrintAction() const { return print_; }
  QAction* PreviousAction() const { return previous_; }
  QAction* NextAction() const { return next_; }
  // Shows the puzzle's number in the collection (CollectionText).
  QAction* CollectionAction() const { return collectionShown_; }
  // "3 / 12" while a collection is open, else empty.
  QString CollectionText() const;
  // Whether the tool bar shows Previous, the puzzle's number and Next: only
  // while a collection is open (the Puzzle menu keeps its items, disabled).
  bool ShowsCollectionSteps() const;

  // Replaces the file dialog of the two save actions (tests answer at once).
  void SetSaveChooser(SaveChooser chooser) { chooseFile_ = std::move(chooser); }
  void SetSaveAsChooser(SaveAsChooser chooser) { chooseSaveAs_ = std::move(chooser); }
  void SetPrinterChooser(PrinterChooser chooser) { choosePrinter_ = std::move(chooser); }
  void SetBookletChooser(BookletChooser chooser) { chooseBooklet_ = std::move(chooser); }

 private:
  void Save(bool svg);
  void SaveAs();
  void ExportPdf();
  void Print();
  // Works out the booklet's solutions and ratings off the window's thread;
  // meanwhile the action clicked reads "Abort", and a click on it (or on
  // Stop Reduce) ends the work and nothing is printed. False then.
  bool PrepareBooklet(QAction* action, std::vector<BookletPuzzle>& puzzles);
  void StopBooklet();

  Workbench& wb_;
  GridView* view_;
  ActionStrip* tools_;
  QAction* undo_;
  QAction* redo_;
  QAction* rebuild_;
  QAction* clearColours_;
  QAction* play_;
  QAction* positionGroups_;
  QAction* savePng_;
  QAction* saveSvg_;
  QAction* copyLine_;
  QAction* saveAs_;
  QAction* exportPdf_;
  QAction* print_;
  QAction* previous_;
  QAction* collectionShown_;  // its text is the index; a click does nothing
  QAction* next_;
  QAction* applyHint_;
  QAction* showPath_;
  GradedHint hint_;
  SolutionPathPanel* pathPanel_;
  QSplitter* gridAndPath_ = nullptr;
  QHash<QString, QString> folders_;
  QString dialog_;                // the dialog the default choosers open now
  QAction* preparing_ = nullptr;  // PDF... or Print... while it works out its booklet
  SaveChooser chooseFile_;
  SaveAsChooser chooseSaveAs_;
  PrinterChooser choosePrinter_;
  BookletChooser chooseBooklet_;
};

}  // namespace quillion
