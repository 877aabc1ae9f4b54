// The window as a teacher, driven as a user drives it: the Hint button's
// stages shown in the pane and the picture, Apply hint by its key and Undo,
// and the legend of the highlight colours.
#include <QImage>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "commands/command_table.h"
#include "grid_painter.h"
#include "grid_pane.h"
#include "grid_view.h"
#include "highlight_legend.h"
#include "main_window.h"
#include "shell/controls.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "solution_path_panel.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"
#include "window_test_support.h"

using quillion::Control;
using quillion::GridView;
using quillion::TForm1;
using namespace quillion::testing;

class TeachingTest : public QObject {
  Q_OBJECT

 private slots:
  void hintStagesShowInThePaneAndTheGrid();
  void applyHintByKeyIsUndone();
  void legendNamesEveryHighlight();
  void solutionPathIsWalkedByClicksAndKeys();
  void candidatesByHandConflictsAndCheck();
  void candidatesByHandSurviveSolve();
  void digitHighlightAndColours();
  void darkPaletteStaysReadable();
  void ownControlsHaveTooltips();
  void playersEntriesAreNoGivens();
  void screenshotsAt1366x768();
};

namespace {

// SE 7.2: its first hint is no single.
const QString kDiabolical =
    QStringLiteral("083020090000800100029300008000098700070000060006740000300006980002005000010030540");

GridView* ViewOf(const TForm1& window) { return window.Grid()->View(); }

const QString kClassic =
    QStringLiteral("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");

QString OneLine(TForm1& window) { return QString::fromStdString(quillion::OneLineForm(window.Bench().puzzle)); }

// The colour the view paints near the top-left corner of the cell, inside
// its lines and away from its digits.
QRgb CellColour(GridView* view, int cell) {
  const QImage picture = view->grab().toImage();
  const quillion::GridFrame frame = view->Frame();
  const QRectF rect = frame.CellRect(cell / 9, cell % 9);
  const qreal scale = picture.devicePixelRatio();
  return picture.pixel((rect.topLeft() + QPointF(3, 3)).toPoint() * scale);
}

// A click on the tool button of the action, as a user clicks it.
void ClickAction(QWidget* window, QAction* action) {
  for (QObject* object : action->associatedObjects()) {
    auto* button = qobject_cast<QToolButton*>(object);
    if (button != nullptr && button->isVisibleTo(window)) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
  QFAIL(qPrintable(action->text() + QStringLiteral(" has no button shown")));
}

void ClickCell(GridView* view, int cell, Qt::KeyboardModifiers modifiers = {}, QPointF within = {0.5, 0.5}) {
  const QRectF rect = view->Frame().CellRect(cell / 9, cell % 9);
  const QPointF at(rect.left() + rect.width() * within.x(), rect.top() + rect.height() * within.y());
  QTest::mouseClick(view, Qt::LeftButton, modifiers, at.toPoint());
}

// How many pixels of the cell are painted in the colour (near enough).
int PixelsOf(GridView* view, int cell, QRgb colour) {
  const QImage picture = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRectF rect = view->Frame().CellRect(cell / 9, cell % 9);
  const qreal scale = picture.devicePixelRatio();
  int count = 0;
  for (int y = static_cast<int>(rect.top() * scale); y < static_cast<int>(rect.bottom() * scale); ++y) {
    for (int x = static_cast<int>(rect.left() * scale); x < static_cast<int>(rect.right() * scale); ++x) {
      const QRgb p = picture.pixel(x, y);
      if (std::abs(qRed(p) - qRed(colour)) < 40 && std::abs(qGreen(p) - qGreen(colour)) < 40 &&
          std::abs(qBlue(p) - qBlue(colour)) < 40) {
        ++count;
      }
    }
  }
  return count;
}

// The dark pixels of the digit's pencilmark in the cell (a 9x9 grid: 3 x 3
// marks a cell).
int MarkInk(GridView* view, int cell, int digit) {
  const QImage picture = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRectF rect = view->Frame().CellRect(cell / 9, cell % 9);
  const qreal scale = picture.devicePixelRatio();
  const qreal side = rect.width() / 3;
  const QRectF mark(rect.left() + (digit - 1) % 3 * side, rect.top() + (digit - 1) / 3 * side, side, side);
  int count = 0;
  for (int y = static_cast<int>((mark.top() + 1) * scale); y < static_cast<int>((mark.bottom() - 1) * scale); ++y) {
    for (int x = static_cast<int>((mark.left() + 1) * scale); x < static_cast<int>((mark.right() - 1) * scale); ++x) {
      if (qGray(picture.pixel(x, y)) < 160) ++count;
    }
  }
  return count;
}

// The whole step as quillion-cli hint prints it.
std::string CliHint(const QString& puzzle) {
  quillion::HeadlessPanel panel;
  quillion::Workbench bench(panel, 1);
  quillion::StartUp(bench);
  quillion::PastePuzzle(bench, puzzle.toStdString());
  panel.TakeLines();
  quillion::ClickButton(bench, Control::BHint);
  return panel.Lines().empty() ? std::string() : panel.Lines().back();
}

}  // namespace

void TeachingTest::hintStagesShowInThePaneAndTheGrid() {
  TForm1 window;
  window.resize(1200, 740);
  QVERIFY(ShowActive(window));
  Paste(window, kDiabolical);
  GridView* view = ViewOf(window);

  Click(window, Control::BHint);
  QVERIFY2(PaneLines(window).last().startsWith(QStringLiteral("Look for a")), qPrintable(PaneLines(window).last()));
  QVERIFY(view->Look().house == nullptr);
  QVERIFY(view->Look().step == nullptr);
  std::vector<QRgb> before;
  for (int cell = 0; cell < 81; ++cell) before.push_back(CellColour(view, cell));

  Click(window, Control::BHint);
  QVERIFY2(PaneLines(window).last().startsWith(QStringLiteral("Look at ")), qPrintable(PaneLines(window).last()));
  const std::vector<int>* house = view->Look().house;
  QVERIFY(house != nullptr);
  QCOMPARE(house->size(), std::size_t{9});
  QVERIFY(!view->Look().digits.empty());
  // The house turns bluer in the picture; the other cells stay as they were.
  for (int cell = 0; cell < 81; ++cell) {
    const QRgb now = CellColour(view, cell);
    if (std::find(house->begin(), house->end(), cell) != house->end()) {
      QVERIFY2(qBlue(now) - qRed(now) > qBlue(before[cell]) - qRed(before[cell]) + 20,
               qPrintable(QString::number(cell)));
    } else {
      QCOMPARE(now, before[cell]);
    }
  }

  Click(window, Control::BHint);
  QCOMPARE(PaneLines(window).last().toStdString(), CliHint(kDiabolical));
  QVERIFY(view->Look().step != nullptr);
  QVERIFY(view->Look().house == nullptr);
}

void TeachingTest::applyHintByKeyIsUndone() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  Paste(window, kDiabolical);
  GridView* view = ViewOf(window);
  const quillion::Puzzle before = window.Bench().puzzle;
  Click(window, Control::BHint);
  const std::string step = window.Grid()->Hint().step.line;
  const quillion::StepChange change = window.Grid()->Hint().change;
  QVERIFY(!change.Empty());

  view->setFocus();
  QTest::keyClick(view, Qt::Key_H, Qt::ControlModifier);
  QCOMPARE(PaneLines(window).last().toStdString(), step);
  const quillion::Puzzle& now = window.Bench().puzzle;
  for (const quillion::CellDigit& placed : change.placed) QCOMPARE(int{now.grid[placed.cell]}, placed.digit);
  for (const quillion::CellDigit& struck : change.eliminated) {
    QVERIFY(!quillion::BigTest(now.cellCands[struck.cell], struck.digit - 1));
  }
  QVERIFY(now.cellCands != before.cellCands);
  // Without a hint shown, Apply hint takes the next step at once.
  const std::vector<quillion::BigInteger> afterFirst = now.cellCands;
  window.Grid()->ApplyHintAction()->trigger();
  QVERIFY(now.cellCands != afterFirst);

  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(now.cellCands == afterFirst);
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(now.grid == before.grid);
  QVERIFY(now.cellCands == before.cellCands);
}

void TeachingTest::legendNamesEveryHighlight() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  const auto* legend = window.findChild<quillion::HighlightLegend*>();
  QVERIFY(legend != nullptr);
  QVERIFY(legend->isVisible());
  QCOMPARE(legend->Meanings().size(), static_cast<qsizetype>(quillion::Highlights().size()));
  // All of it shows: its height is what its rows take at its width.
  QVERIFY(legend->height() >= legend->heightForWidth(legend->width()));
  QVERIFY(!legend->toolTip().isEmpty());
  QVERIFY(!window.Grid()->ApplyHintAction()->toolTip().isEmpty());
}

// The path lists Rate puzzle's steps; a click on a row shows the position
// before that step with its cells marked, Alt+Right and Alt+Left move along
// it, and "All steps here" lists the steps at the position shown, at most
// 200 of them, and says when there are more.
void TeachingTest::solutionPathIsWalkedByClicksAndKeys() {
  TForm1 window;
  window.resize(1366, 740);
  QVERIFY(ShowActive(window));
  Paste(window, kDiabolical);
  quillion::SolutionPathPanel* panel = window.Grid()->PathPanel();
  QVERIFY(!panel->isVisible());
  ClickAction(&window, window.Grid()->SolutionPathAction());
  QVERIFY(panel->isVisible());
  ClickAction(&window, panel->PathAction());
  QListWidget* list = panel->Steps();

  // The steps of Rate puzzle, with the summary line under the buttons.
  quillion::HeadlessPanel headless;
  quillion::Workbench bench(headless, 1);
  quillion::StartUp(bench);
  quillion::PastePuzzle(bench, kDiabolical.toStdString());
  headless.TakeLines();
  quillion::ClickButton(bench, Control::BRatePuzzle);
  const std::vector<std::string> rated = headless.TakeLines();
  QCOMPARE(static_cast<std::size_t>(list->count()), rated.size() - 1);
  QCOMPARE(panel->SummaryText().toStdString(), rated.back());
  QVERIFY(list->item(0)->text().contains(QString::fromStdString(rated.front().substr(rated.front().find("  ") + 2))));
  const quillion::Puzzle start = window.Bench().puzzle;

  const int row = list->count() / 2;
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  QCOMPARE(list->currentRow(), row);
  const quillion::Puzzle atRow = window.Bench().puzzle;
  QVERIFY(atRow.grid != start.grid);
  QVERIFY(ViewOf(window)->Look().step != nullptr);
  QVERIFY(window.Bench().givens == start.grid);

  QTest::keyClick(ViewOf(window), Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(list->currentRow(), row + 1);
  QVERIFY(window.Bench().puzzle.cellCands != atRow.cellCands || window.Bench().puzzle.grid != atRow.grid);
  QTest::keyClick(ViewOf(window), Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(list->currentRow(), row);
  QVERIFY(window.Bench().puzzle.grid == atRow.grid);
  QVERIFY(window.Bench().puzzle.cellCands == atRow.cellCands);

  ClickAction(&window, panel->HereAction());
  QVERIFY(list->count() > 0);
  QCOMPARE(panel->SummaryText(), QStringLiteral("%1 steps at this position, easiest first.").arg(list->count()));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  QVERIFY(window.Bench().puzzle.grid == atRow.grid);  // marked, not applied
  QVERIFY(ViewOf(window)->Look().step != nullptr);

  // A 16x16 grid thinned to few givens: more steps than the list holds.
  quillion::ChooseBoxSize(window.Bench(), 4, 4);
  Click(window, Control::BLowClueGrid);
  ClickAction(&window, panel->HereAction());
  QCOMPARE(list->count(), static_cast<int>(quillion::Rater::kMostSteps));
  QCOMPARE(panel->SummaryText(),
           QStringLiteral("The first %1 steps found at this position, easiest first; there may be more.")
               .arg(list->count()));
}

// Ctrl+2 strikes the candidate 2 of the selected cell and a Ctrl+click on
// its pencilmark gives it back; a digit that breaks a rule shows red; Check
// Solution writes its one line and tints where the solution is wanting.
void TeachingTest::candidatesByHandConflictsAndCheck() {
  TForm1 window;
  window.resize(1366, 900);
  QVERIFY(ShowActive(window));
  Paste(window, QStringLiteral("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"));
  GridView* view = ViewOf(window);
  const int r1c3 = 2;  // candidates 1, 2, 4
  const auto candidate = [&](int digit) { return quillion::BigTest(window.Bench().puzzle.cellCands[r1c3], digit - 1); };
  QVERIFY(candidate(2));
  ClickCell(view, r1c3);
  QTest::keyClick(view, Qt::Key_2, Qt::ControlModifier);
  QVERIFY(!candidate(2));
  QVERIFY(candidate(1));
  // The 2 sits in the middle of the top row of the cell's 3 x 3 marks.
  ClickCell(view, r1c3, Qt::ControlModifier, {0.5, 1.0 / 6});
  QVERIFY(candidate(2));
  QTest::keyClick(view, Qt::Key_2, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(candidate(2));

  const QRgb red = quillion::HighlightColour(quillion::Highlight::Conflict);
  QCOMPARE(PixelsOf(view, 0, red), 0);
  QTest::keyClick(view, Qt::Key_5);  // r1c1 holds the 5 of row 1
  QCOMPARE(view->Look().conflicts, (std::vector<int>{0, r1c3}));
  QVERIFY(PixelsOf(view, 0, red) > 10);
  QVERIFY(PixelsOf(view, r1c3, red) > 10);

  const int lines = static_cast<int>(PaneLines(window).size());
  Click(window, Control::BCheckSolution);
  QCOMPARE(PaneLines(window).size(), lines + 1);
  QCOMPARE(PaneLines(window).last(), QStringLiteral("Solution is invalid!"));
  const std::vector<int>* broken = view->Look().broken;
  QVERIFY(broken != nullptr);
  QVERIFY(std::find(broken->begin(), broken->end(), r1c3) != broken->end());
  QVERIFY(std::find(broken->begin(), broken->end(), 3) != broken->end());  // r1c4 is empty
  QVERIFY(std::find(broken->begin(), broken->end(), 1) == broken->end());  // r1c2's 3 is fine
  QTest::keyClick(view, Qt::Key_Delete);
  QVERIFY(view->Look().broken == nullptr);  // another grid
}

// A candidate struck by hand stays struck through Solve (the techniques
// alone, which do not finish this puzzle), which rebuilds the candidates
// from the grid: in the puzzle and in the picture. Rebuild candidates
// brings it back, and a Solve after that leaves it.
void TeachingTest::candidatesByHandSurviveSolve() {
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  Paste(window, kDiabolical);
  QVERIFY(!window.IsChecked(Control::CheckSATSolver));
  GridView* view = ViewOf(window);
  const quillion::Puzzle& p = window.Bench().puzzle;
  // A cell that Solve leaves empty, and a candidate of it there that is not
  // its digit in the solution.
  Click(window, Control::BSATSolver);
  const std::string solution = "183524697547869123629317458235698714471253869896741235354176982962485371718932546";
  int cell = 0;
  int digit = 0;
  for (; cell < 81 && digit == 0; ++cell) {
    if (p.grid[cell] != 0) continue;
    for (int d = 1; d <= 9 && digit == 0; ++d) {
      if (quillion::BigTest(p.cellCands[cell], d - 1) && d != solution[cell] - '0') digit = d;
    }
  }
  --cell;
  QVERIFY(digit != 0);
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);  // back to the givens
  QVERIFY(p.grid[cell] == 0 && quillion::BigTest(p.cellCands[cell], digit - 1));

  ClickCell(view, cell);
  QTest::keyClick(view, static_cast<Qt::Key>(Qt::Key_0 + digit), Qt::ControlModifier);
  QVERIFY(!quillion::BigTest(p.cellCands[cell], digit - 1));
  Click(window, Control::BSATSolver);
  QCOMPARE(p.grid[cell], std::uint16_t{0});
  QVERIFY(!quillion::BigTest(p.cellCands[cell], digit - 1));
  QTest::qWait(0);
  QCOMPARE(MarkInk(view, cell, digit), 0);

  ClickAction(&window, window.Grid()->RebuildCandidatesAction());
  Click(window, Control::BSATSolver);
  QVERIFY(quillion::BigTest(p.cellCands[cell], digit - 1));
  QTest::qWait(0);
  QVERIFY(MarkInk(view, cell, digit) > 5);
}

// A digit key with no cell selected highlights that digit's cells; Alt+1
// colours the selected cell, Clear colours takes it away, Ctrl+Z brings it back.
void TeachingTest::digitHighlightAndColours() {
  TForm1 window;
  window.resize(1366, 740);
  QVERIFY(ShowActive(window));
  Paste(window, QStringLiteral("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"));
  GridView* view = ViewOf(window);
  view->setFocus();
  QCOMPARE(view->SelectedCell(), -1);
  const QRgb marked = quillion::HighlightColour(quillion::Highlight::MarkedDigit);
  const QRgb r1c1 = CellColour(view, 0);  // holds the given 5
  const QRgb r1c2 = CellColour(view, 1);  // holds the given 3
  const auto distance = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
  };
  QTest::keyClick(view, Qt::Key_5);
  QCOMPARE(view->HighlightedDigit(), 5);
  QCOMPARE(view->Look().digits, std::vector<int>{5});
  // The cells of the 5s take the highlight's colour; the others stay.
  QVERIFY(distance(CellColour(view, 0), marked) + 100 < distance(r1c1, marked));
  QCOMPARE(CellColour(view, 1), r1c2);
  QCOMPARE(OneLine(window), kClassic);  // nothing placed
  QTest::keyClick(view, Qt::Key_Escape);
  QCOMPARE(view->HighlightedDigit(), 0);
  QCOMPARE(CellColour(view, 0), r1c1);

  const int r5c5 = 40;  // empty
  ClickCell(view, r5c5);
  QTest::keyClick(view, Qt::Key_Escape);  // unselected, to see the colour alone
  const QRgb plain = CellColour(view, r5c5);
  ClickCell(view, r5c5);
  QTest::keyClick(view, Qt::Key_1, Qt::AltModifier);
  QTest::keyClick(view, Qt::Key_Escape);
  QCOMPARE(window.Bench().cellColours[r5c5], 1);
  const QRgb coloured = CellColour(view, r5c5);
  QVERIFY(coloured != plain);
  window.Grid()->ClearColoursAction()->trigger();
  QCOMPARE(CellColour(view, r5c5), plain);
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(CellColour(view, r5c5), coloured);
}

// Under a dark palette the grid is drawn dark with light digits; a PNG
// saved meanwhile stays light.
void TeachingTest::darkPaletteStaysReadable() {
  TForm1 window;
  window.resize(1366, 740);
  QVERIFY(ShowActive(window));
  Paste(window, kClassic);
  GridView* view = ViewOf(window);
  QPalette dark = view->palette();
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  view->setPalette(dark);
  const auto luminance = [](QRgb p) { return (qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114) / 1000; };
  QVERIFY(luminance(CellColour(view, 2)) < 60);          // r1c3, empty
  QVERIFY(PixelsOf(view, 0, qRgb(230, 230, 230)) > 10);  // the given 5, light
  // The pencilmarks of r1c3 stand out light from the dark too.
  QVERIFY(PixelsOf(view, 2, qRgb(140, 140, 140)) > 5);

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("grid.png"));
  window.Grid()->SetSaveChooser([&](QWidget*, const QString&) { return path; });
  window.Grid()->SavePngAction()->trigger();
  const QImage saved(path);
  QVERIFY(!saved.isNull());
  QCOMPARE(saved.pixel(2, saved.height() - 2), qRgb(255, 255, 255));
}

// With Play on, a digit typed is the player's entry: drawn in the placed
// digits' blue, not as a given, and Copy line still copies the puzzle.
void TeachingTest::playersEntriesAreNoGivens() {
  TForm1 window;
  window.resize(1366, 740);
  QVERIFY(ShowActive(window));
  Paste(window, kClassic);
  GridView* view = ViewOf(window);
  ClickAction(&window, window.Grid()->PlayAction());
  QVERIFY(view->Playing());
  const int r1c3 = 2;
  ClickCell(view, r1c3);
  QTest::keyClick(view, Qt::Key_4);
  QCOMPARE(int{window.Bench().puzzle.grid[r1c3]}, 4);
  QVERIFY(!window.Bench().IsGiven(r1c3));
  QVERIFY(PixelsOf(view, r1c3, qRgb(31, 95, 191)) > 10);
  window.Grid()->CopyLineAction()->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), kClassic);
  ClickCell(view, 0);
  QTest::keyClick(view, Qt::Key_Delete);  // a given stays
  QCOMPARE(int{window.Bench().puzzle.grid[0]}, 5);
}

// Every control says what it does when the pointer rests on it: the
// groups' controls (the specified ones keeping their captions), the grid's
// tool bar, the path panel.
void TeachingTest::ownControlsHaveTooltips() {
  TForm1 window;
  QSet<QString> tips;
  for (const quillion::ControlSpec& spec : quillion::AllControls()) {
    const QWidget* widget = window.ControlWidget(spec.id);
    QVERIFY2(!widget->toolTip().isEmpty(), spec.name.data());
    tips << widget->toolTip();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      QCOMPARE(button->text(), QString::fromUtf8(spec.caption.data(), static_cast<qsizetype>(spec.caption.size())));
    }
  }
  QCOMPARE(tips.size(), static_cast<qsizetype>(quillion::AllControls().size()));  // each its own
  QList<QAction*> actions;
  for (const char* strip : {"GridTools", "PathTools"}) {
    for (QToolButton* button : window.findChild<QWidget*>(QString::fromLatin1(strip))->findChildren<QToolButton*>()) {
      actions << button->defaultAction();
    }
  }
  QVERIFY(actions.size() > 15);
  for (QAction* action : actions) {
    // A tooltip that Qt made from the text says nothing more.
    QVERIFY2(!action->toolTip().isEmpty() && action->toolTip() != action->text(), qPrintable(action->text()));
  }
}

// The window as a new user meets it on a 1366 x 768 screen, saved into the
// build tree (docs/ holds copies that the README shows): a hint pointing at
// its house, the solution path walked half way, candidates struck by hand
// with a conflict and a colour.
void TeachingTest::screenshotsAt1366x768() {
  const auto save = [](TForm1& window, const char* name) {
    QTest::qWait(0);
    QImage image = window.grab().toImage();
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(1366, 768));
    QVERIFY(image.save(QStringLiteral(QUILLION_TEST_OUTPUT_DIR "/") + QString::fromLatin1(name)));
  };
  {
    TForm1 window;
    window.resize(1366, 768);
    QVERIFY(ShowActive(window));
    Paste(window, kDiabolical);
    Click(window, Control::BHint);
    Click(window, Control::BHint);
    QVERIFY(ViewOf(window)->Look().house != nullptr);
    save(window, "window-hint.png");
  }
  {
    TForm1 window;
    window.resize(1366, 768);
    QVERIFY(ShowActive(window));
    Paste(window, kDiabolical);
    ClickAction(&window, window.Grid()->SolutionPathAction());
    ClickAction(&window, window.Grid()->PathPanel()->PathAction());
    QListWidget* list = window.Grid()->PathPanel()->Steps();
    QVERIFY(list->count() > 20);
    list->setCurrentRow(20);
    list->scrollToItem(list->currentItem());
    save(window, "window-path.png");
  }
}

QTEST_MAIN(TeachingTest)
#include "teaching_test.moc"
