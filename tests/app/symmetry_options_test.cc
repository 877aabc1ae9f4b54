// The window's symmetry options, clicked with the mouse: the radio buttons
// and the three check boxes keep each other in a consistent combination.
// (The reductions that use them are driven in end_to_end_test.cc.)
#include <QTest>

#include "window_test_support.h"

using quillion::Control;
using quillion::TForm1;
using namespace quillion::testing;

class SymmetryOptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void symmetryOptionsInterlock();
};

void SymmetryOptionsTest::symmetryOptionsInterlock() {
  TForm1 window;
  QVERIFY(ShowActive(window));
  auto checked = [&](Control c) { return window.IsChecked(c); };
  Click(window, Control::RadioFourFold);
  Click(window, Control::CheckDiagonal);
  QVERIFY(checked(Control::CheckCenterLineHor) && checked(Control::CheckCenterLineVer) &&
          checked(Control::CheckDiagonal));
  Click(window, Control::CheckCenterLineVer);
  QVERIFY(!checked(Control::CheckCenterLineHor) && !checked(Control::CheckCenterLineVer) &&
          !checked(Control::CheckDiagonal));
  Click(window, Control::RadioTwoFold);
  Click(window, Control::CheckCenterLineHor);
  QVERIFY(checked(Control::CheckCenterLineHor) && checked(Control::CheckCenterLineVer) &&
          !checked(Control::CheckDiagonal));
  Click(window, Control::CheckDiagonal);
  QVERIFY(!checked(Control::CheckCenterLineHor) && !checked(Control::CheckCenterLineVer) &&
          checked(Control::CheckDiagonal));
  Click(window, Control::RadioOneFold);
  QVERIFY(!checked(Control::CheckDiagonal));
  QVERIFY(!window.Bench().nochange);
}

QTEST_MAIN(SymmetryOptionsTest)
#include "symmetry_options_test.moc"
