// The symmetry options (interlock, code), the orbits, and Check Solution.
#include "generate/symmetry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "commands/command_table.h"
#include "reduce_test_support.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"

namespace quillion {
namespace {

using C = Control;

struct Options {
  bool hor, ver, diagonal;
  friend bool operator==(const Options&, const Options&) = default;
};

class SymmetryTest : public ::testing::Test {
 protected:
  SymmetryTest() { StartUp(wb); }
  Options Boxes() const {
    return {panel.IsChecked(C::CheckCenterLineHor), panel.IsChecked(C::CheckCenterLineVer),
            panel.IsChecked(C::CheckDiagonal)};
  }
  HeadlessPanel panel;
  Workbench wb{panel, 1};
};

// Every click of the interlock table, from every combination that the
// rotation allows, ends in a combination the rotation allows; and the
// rules of the table hold for each click.
TEST_F(SymmetryTest, InterlockKeepsTheReachableCombinations) {
  const std::set<std::tuple<C, bool, bool, bool>> reachable = {
      {C::RadioOneFold, false, false, false}, {C::RadioOneFold, true, false, false},
      {C::RadioOneFold, false, true, false},  {C::RadioOneFold, false, false, true},
      {C::RadioTwoFold, false, false, false}, {C::RadioTwoFold, false, false, true},
      {C::RadioTwoFold, true, true, false},   {C::RadioFourFold, false, false, false},
      {C::RadioFourFold, true, true, true}};
  for (const auto& [rotation, hor, ver, diagonal] : reachable) {
    for (C box : {C::CheckCenterLineHor, C::CheckCenterLineVer, C::CheckDiagonal}) {
      panel.SetChecked(rotation, true);
      panel.SetChecked(C::CheckCenterLineHor, hor);
      panel.SetChecked(C::CheckCenterLineVer, ver);
      panel.SetChecked(C::CheckDiagonal, diagonal);
      ClickSymmetryOption(wb, box);
      const bool now = panel.IsChecked(box);
      const Options after = Boxes();
      SCOPED_TRACE(std::string(ControlName(rotation)) + " " + std::string(ControlName(box)));
      EXPECT_TRUE(reachable.count({rotation, after.hor, after.ver, after.diagonal}));
      if (rotation == C::RadioFourFold) {
        EXPECT_EQ(after, (Options{now, now, now}));
      } else if (box == C::CheckDiagonal) {
        EXPECT_EQ(after, (Options{false, false, now}));
      } else if (rotation == C::RadioTwoFold) {
        EXPECT_EQ(after, (Options{now, now, false}));
      } else {
        EXPECT_EQ(after.hor + after.ver + after.diagonal, now ? 1 : 0);
      }
      EXPECT_FALSE(wb.nochange);
    }
  }
}

TEST_F(SymmetryTest, SwitchingTheRotationClearsTheBoxes) {
  ClickSymmetryOption(wb, C::RadioFourFold);
  ClickSymmetryOption(wb, C::CheckDiagonal);
  EXPECT_EQ(Boxes(), (Options{true, true, true}));
  ClickSymmetryOption(wb, C::RadioTwoFold);
  EXPECT_EQ(Boxes(), (Options{false, false, false}));
  EXPECT_TRUE(panel.IsChecked(C::RadioTwoFold));
  EXPECT_FALSE(panel.IsChecked(C::RadioFourFold));
}

// A handler fired by a change that another handler makes does nothing.
TEST_F(SymmetryTest, HandlersDoNothingWhileAnotherIsChanging) {
  ClickSymmetryOption(wb, C::RadioFourFold);
  panel.SetChecked(C::CheckDiagonal, true);
  wb.nochange = true;
  ClickButton(wb, C::CheckDiagonal);
  EXPECT_EQ(Boxes(), (Options{false, false, true}));
  wb.nochange = false;
  ClickButton(wb, C::CheckDiagonal);
  EXPECT_EQ(Boxes(), (Options{true, true, true}));
}

// Choosing a code by clicks and reading it back agree for every code; the
// controls are the ones that the code's row names.
TEST_F(SymmetryTest, ChooseAndSelectAgreeForEveryCode) {
  const Options boxes[kSymmetryCodes] = {{false, false, false}, {false, true, false},  {true, false, false},
                                         {false, false, true},  {false, false, false}, {true, true, false},
                                         {false, false, true},  {false, false, false}, {true, true, true}};
  for (int code = 0; code < kSymmetryCodes; ++code) {
    ChooseSymmetry(wb, code);
    EXPECT_EQ(SelectSymmetry(wb), code);
    EXPECT_EQ(wb.sym, code);
    EXPECT_EQ(Boxes(), boxes[code]) << code;
  }
}

// The orbit of every cell is the cell with its images, for every code and
// for odd and even sides; orbits split the grid into disjoint classes.
TEST(OrbitTest, OrbitsAreTheImagesAndPartitionTheGrid) {
  for (int n : {1, 4, 6, 9}) {
    for (int code = 0; code < kSymmetryCodes; ++code) {
      std::vector<int> classOf(n * n, -1);
      for (int cell = 0; cell < n * n; ++cell) {
        std::set<int> expected = {cell};
        for (auto [r, c] : Images(n, code, cell / n, cell % n)) expected.insert(r * n + c);
        const Orbit orbit = OrbitOf(n, code, cell);
        EXPECT_EQ(std::set<int>(orbit.begin(), orbit.end()), expected) << n << " " << code << " " << cell;
        EXPECT_EQ(orbit.count, static_cast<int>(expected.size()));
        EXPECT_EQ(orbit.cells[0], cell);
        for (int i : orbit) {
          if (classOf[i] < 0) classOf[i] = cell;
          EXPECT_EQ(classOf[i], classOf[cell]) << "orbits overlap at " << i;
        }
      }
    }
  }
}

TEST(OrbitTest, CentreAndMirrorLineCells) {
  EXPECT_EQ(OrbitOf(9, 8, 40).count, 1);  // the centre under all eight images
  const Orbit middleRow = OrbitOf(9, 5, 4 * 9 + 1);
  EXPECT_EQ(std::set<int>(middleRow.begin(), middleRow.end()), (std::set<int>{37, 43}));
  EXPECT_EQ(OrbitOf(9, 9, 10).count, 1);  // a code outside 0..8: the cell alone
  EXPECT_EQ(OrbitOf(9, -1, 10).count, 1);

  std::vector<char> flags(81, 1);
  ClearOrbit(flags, 9, 7, 0);
  EXPECT_EQ(std::count(flags.begin(), flags.end(), 0), 4);
  EXPECT_FALSE(flags[8] || flags[80] || flags[72]);
}

// Check Solution agrees with the reference rule check over valid grids of
// every variant and the same grids spoiled, and changes nothing.
TEST(CheckSolutionTest, JudgesTheGridUnderTheActiveRules) {
  const testing::RuleCase shapes[] = {{2, 2},
                                      {2, 3},
                                      {3, 3},
                                      {3, 3, true},
                                      {3, 3, false, true},
                                      {3, 3, false, false, true},
                                      {3, 3, false, false, false, true}};
  unsigned seed = 1;
  for (const testing::RuleCase& rules : shapes) {
    SCOPED_TRACE(rules.Name());
    ReduceBench b(rules);
    const testing::Grid grid = FullGrid(rules, seed++);
    const int n = rules.GridSize();
    testing::Grid swapped = grid;  // two cells of one box exchanged
    std::swap(swapped[0], swapped[n + 1]);
    testing::Grid emptied = grid;
    emptied[n + 2] = 0;
    for (const testing::Grid& g : {grid, swapped, emptied}) {
      b.SetGrid(g);
      const int candidates = b.wb().puzzle.candCount;
      b.panel().TakeLines();
      ASSERT_TRUE(ClickButton(b.wb(), C::BCheckSolution));
      const bool valid = testing::KeepsRules(rules, g);
      EXPECT_EQ(b.panel().Lines(), std::vector<std::string>{valid ? "Solution is valid!" : "Solution is invalid!"});
      EXPECT_EQ(b.Grid(), g);
      EXPECT_EQ(b.wb().puzzle.candCount, candidates);
    }
  }
}

}  // namespace
}  // namespace quillion
