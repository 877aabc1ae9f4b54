// The Rules group: a check box for each rule of this project's own
// (anti-knight, anti-king, nonconsecutive), built from the rule table, that
// acts as the X, P, W and NC+ switches do. A click puts the rule in force
// for the commands: Random Grid then makes a grid that keeps it (checked
// here cell by cell, by the test's own reading of the rule), Check Solution
// judges by it, the grid's caption names it and the view marks digits that
// break it; a puzzle read with the rule ticks its box.
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "grid_pane.h"
#include "grid_view.h"
#include "model/rules.h"
#include "shell/controls.h"
#include "window_test_support.h"

using quillion::Control;
using quillion::Rule;
using quillion::TForm1;
using namespace quillion::testing;

class RulesGroupTest : public QObject {
  Q_OBJECT

 private slots:
  void groupHoldsTheBoxesOfTheRuleTable();
  void aTickedRuleRulesTheCommands_data();
  void aTickedRuleRulesTheCommands();
  void digitsThatBreakATickedRuleAreMarked();
  void aPuzzleReadWithTheRuleTicksItsBox();
  void regionButtonsChangeTheGridsRegions();
};

namespace {

// Whether two cells (r1, c1) and (r2, c2) of a full 9x9 grid, with digits a
// and b, break the rule.
using Breaks = std::function<bool(int dr, int dc, int a, int b)>;

bool KeepsRule(const std::vector<std::uint16_t>& grid, const Breaks& breaks) {
  for (int i = 0; i < 81; ++i) {
    for (int j = 0; j < 81; ++j) {
      if (i != j && breaks(j / 9 - i / 9, j % 9 - i % 9, grid[i], grid[j])) return false;
    }
  }
  return true;
}

const Breaks kKnight = [](int dr, int dc, int a, int b) {
  return a == b && ((std::abs(dr) == 1 && std::abs(dc) == 2) || (std::abs(dr) == 2 && std::abs(dc) == 1));
};
const Breaks kKing = [](int dr, int dc, int a, int b) { return a == b && std::abs(dr) == 1 && std::abs(dc) == 1; };
const Breaks kNonconsecutive = [](int dr, int dc, int a, int b) {
  return std::abs(dr) + std::abs(dc) == 1 && std::abs(a - b) == 1;
};

bool Full(const std::vector<std::uint16_t>& grid) {
  for (std::uint16_t digit : grid) {
    if (digit == 0) return false;
  }
  return true;
}

QString Caption(const TForm1& window) {
  window.Grid()->View()->repaint();
  return window.Grid()->View()->LastPainted().caption;
}

}  // namespace

void RulesGroupTest::groupHoldsTheBoxesOfTheRuleTable() {
  TForm1 window;
  const auto* group = window.findChild<QGroupBox*>(QStringLiteral("GroupBoxRules"));
  QVERIFY(group != nullptr);
  QCOMPARE(group->title(), QStringLiteral("Rules"));
  // One column, in table order, that more controls can join.
  auto* column = qobject_cast<QVBoxLayout*>(group->layout());
  QVERIFY(column != nullptr);
  int row = 0;
  for (const quillion::RuleSpec& rule : quillion::AllRules()) {
    const std::optional<Control> control = quillion::RuleControl(rule.id);
    // Extra regions come with the puzzle's data: no switch.
    QCOMPARE(control.has_value(), !rule.control.empty());
    if (rule.specified || !control) continue;
    QWidget* box = window.ControlWidget(*control);
    QCOMPARE(column->itemAt(row++)->widget(), box);
    QCOMPARE(box->toolTip(), QString::fromUtf8(rule.note.data(), static_cast<qsizetype>(rule.note.size())));
  }
  QCOMPARE(row, 3);
  // Then the buttons of irregular regions.
  QCOMPARE(column->count(), row + 1);
  QVERIFY(group->findChild<QPushButton*>(QStringLiteral("BRandomRegions")) != nullptr);
  QVERIFY(group->findChild<QPushButton*>(QStringLiteral("BBoxes")) != nullptr);
}

void RulesGroupTest::aTickedRuleRulesTheCommands_data() {
  QTest::addColumn<int>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<Breaks>("breaks");
  QTest::newRow("anti-knight") << static_cast<int>(Control::CheckAntiKnight) << "Anti-Knight" << kKnight;
  QTest::newRow("anti-king") << static_cast<int>(Control::CheckAntiKing) << "Anti-King" << kKing;
  QTest::newRow("nonconsecutive") << static_cast<int>(Control::CheckNonconsecutive) << "Nonconsecutive"
                                  << kNonconsecutive;
}

void RulesGroupTest::aTickedRuleRulesTheCommands() {
  QFETCH(int, control);
  QFETCH(QString, name);
  QFETCH(Breaks, breaks);
  const auto box = static_cast<Control>(control);
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  const quillion::Puzzle& p = window.Bench().puzzle;

  // A grid of the classic rules alone that breaks this one.
  Paste(window, QStringLiteral("183524697547869123629317458235698714471253869896741235354176982962485371718932546"));
  QVERIFY(Full(p.grid));
  QVERIFY(!KeepsRule(p.grid, breaks));
  QVERIFY(!Caption(window).contains(name));
  Click(window, box);
  QVERIFY(window.IsChecked(box));
  QVERIFY(Caption(window).contains(name));
  Click(window, Control::BCheckSolution);
  QCOMPARE(PaneLines(window).last(), QStringLiteral("Solution is invalid!"));

  Click(window, Control::BCreate);
  QVERIFY(Full(p.grid));
  QVERIFY(KeepsRule(p.grid, breaks));
  Click(window, Control::BCheckSolution);
  QCOMPARE(PaneLines(window).last(), QStringLiteral("Solution is valid!"));

  Click(window, box);
  QVERIFY(!window.IsChecked(box));
  QVERIFY(!Caption(window).contains(name));
  Click(window, Control::BCheckSolution);
  QCOMPARE(PaneLines(window).last(), QStringLiteral("Solution is valid!"));
}

// Two digits in other rows, columns and boxes that break the rule: drawn as
// a conflict only while its box is ticked, at once (SudokuX's too).
void RulesGroupTest::digitsThatBreakATickedRuleAreMarked() {
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  quillion::GridView* view = window.Grid()->View();
  const struct {
    Control box;
    int a, b;  // cells of other rows, columns and boxes
    char digitA, digitB;
  } cases[] = {
      {Control::CheckAntiKnight, 2, 13, '1', '1'},      // r2c5
      {Control::CheckAntiKing, 2, 12, '1', '1'},        // r2c4
      {Control::CheckNonconsecutive, 2, 12, '1', '2'},  // r2c4: a diagonal neighbour is no neighbour
      {Control::CheckNonconsecutive, 2, 3, '1', '2'},   // r1c4
      {Control::CheckSudokuX, 0, 80, '1', '1'},         // r1c1 and r9c9, on the main diagonal
  };
  for (const auto& c : cases) {
    QString puzzle(81, QLatin1Char('.'));
    puzzle[c.a] = QLatin1Char(c.digitA);
    puzzle[c.b] = QLatin1Char(c.digitB);
    Paste(window, puzzle);
    const char* name = quillion::ControlName(c.box).data();
    QVERIFY2(view->Look().conflicts.empty(), name);
    Click(window, c.box);
    const bool neighbours = c.b != 12 || c.box != Control::CheckNonconsecutive;
    QCOMPARE(view->Look().conflicts, neighbours ? (std::vector<int>{c.a, c.b}) : std::vector<int>{});
    Click(window, c.box);
    QVERIFY2(view->Look().conflicts.empty(), name);
  }
}

void RulesGroupTest::aPuzzleReadWithTheRuleTicksItsBox() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  QString cells;
  for (int r = 0; r < 9; ++r) {
    QStringList row;
    for (int c = 0; c < 9; ++c) row << (r == 0 && c == 0 ? QStringLiteral("{\"value\":5}") : QStringLiteral("{}"));
    cells += (r > 0 ? QStringLiteral(",") : QString()) + QStringLiteral("[") + row.join(QLatin1Char(',')) +
             QStringLiteral("]");
  }
  Paste(window, QStringLiteral("{\"size\":9,\"antiking\":true,\"grid\":[") + cells + QStringLiteral("]}"));
  QCOMPARE(window.Bench().puzzle.grid[0], std::uint16_t{5});
  QVERIFY(window.IsChecked(Control::CheckAntiKing));
  QVERIFY(!window.IsChecked(Control::CheckAntiKnight));
  QVERIFY(window.Bench().puzzle.rules.Has(Rule::AntiKing));
}

QTEST_MAIN(RulesGroupTest)
// Random regions, clicked in the window, puts a layout in place of the boxes
// that the grid view draws and Random Grid fills; Boxes goes back.
void RulesGroupTest::regionButtonsChangeTheGridsRegions() {
  TForm1 window;
  window.resize(kDesignedSize);
  QVERIFY(ShowActive(window));
  auto* random = window.findChild<QPushButton*>(QStringLiteral("BRandomRegions"));
  auto* boxes = window.findChild<QPushButton*>(QStringLiteral("BBoxes"));
  QVERIFY(random != nullptr && boxes != nullptr);
  quillion::GridView* view = window.Grid()->View();
  const QImage before = view->grab().toImage();
  QTest::mouseClick(random, Qt::LeftButton);
  const quillion::Puzzle& p = window.Bench().puzzle;
  QVERIFY(p.HasRegions());
  view->repaint();
  QVERIFY(view->grab().toImage() != before);
  Click(window, Control::BCreate);
  QVERIFY(Full(p.grid));
  QTest::mouseClick(boxes, Qt::LeftButton);
  QVERIFY(!p.HasRegions());
}

#include "rules_group_test.moc"
