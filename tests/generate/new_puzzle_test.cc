// A command that replaces the puzzle turns "Find different solution" off: the
// formula on file and the last solution belong to the former puzzle, and a
// run on them would put a grid that breaks the new givens in its place. The
// one grid command that leaves it on is Default Grid under X, W or NC+, whose
// solver run wrote the formula of the new grid. A command that refuses leaves
// the puzzle, and the button, as they were.
#include <gtest/gtest.h>

#include "commands/command_table.h"
#include "grid_test_support.h"
#include "shell/controls.h"
#include "solver/solve_command.h"

namespace quillion {
namespace {

using testing::Bench;
using testing::RuleCase;

struct NewPuzzleCase {
  const char* name;
  Control command;
  RuleCase rules;             // switched on before the command
  bool findDifferentStaysOn;  // after the command
};

class NewPuzzleTest : public ::testing::TestWithParam<NewPuzzleCase> {
 protected:
  testing::TempDir dir_;  // the solver runs write "cnf.txt" here
  testing::InDirectory cwd_{dir_.Path()};
};

TEST_P(NewPuzzleTest, FindDifferentSolutionFollowsThePuzzle) {
  const NewPuzzleCase& c = GetParam();
  Bench b(3, 3);
  ClickButton(b.wb, Control::BLowClueGrid);
  ClickButton(b.wb, Control::BSATSolver);
  ASSERT_TRUE(b.panel.IsEnabled(Control::BAddSolution));
  const testing::Grid solved = GridOf(b.wb.puzzle);

  SetRules(b, c.rules);
  b.panel.SetChecked(Control::CheckSingleStep, true);  // one removal is enough for the SAT reduction
  ClickButton(b.wb, c.command);
  EXPECT_EQ(b.panel.IsEnabled(Control::BAddSolution), c.findDifferentStaysOn);
  if (c.findDifferentStaysOn && c.command != Control::BDefault) {
    EXPECT_EQ(GridOf(b.wb.puzzle), solved) << "a refusal changes nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NewPuzzleTest,
    ::testing::Values(NewPuzzleCase{"FewClues", Control::BLowClueGrid, {}, false},
                      NewPuzzleCase{"DefaultGrid", Control::BDefault, {}, false},
                      NewPuzzleCase{"DefaultGridP", Control::BDefault, {3, 3, false, true}, false},
                      NewPuzzleCase{"RandomGrid", Control::BCreate, {}, false},
                      NewPuzzleCase{"ShuffleGrid", Control::BPermute, {}, false},
                      NewPuzzleCase{"ReduceBasic", Control::BReduceBasic, {}, false},
                      NewPuzzleCase{"ReduceSat", Control::BReduceSAT, {}, false},
                      NewPuzzleCase{"DefaultGridX", Control::BDefault, {3, 3, true}, true},
                      NewPuzzleCase{"DefaultGridW", Control::BDefault, {3, 3, false, false, true}, true},
                      NewPuzzleCase{"DefaultGridNC", Control::BDefault, {3, 3, false, false, false, true}, true},
                      NewPuzzleCase{"FewCluesRefused", Control::BLowClueGrid, {3, 3, true}, true},
                      NewPuzzleCase{"RandomGridRefused", Control::BCreate, {3, 3, false, true}, true}),
    [](const ::testing::TestParamInfo<NewPuzzleCase>& c) { return std::string(c.param.name); });

class NewPuzzleRunTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  testing::InDirectory cwd_{dir_.Path()};
};

// Where the solver makes no grid, the new puzzle has no solution in hand.
TEST_F(NewPuzzleRunTest, DefaultGridWithoutAGridTurnsFindDifferentSolutionOff) {
  Bench b(2, 2);
  ClickButton(b.wb, Control::BLowClueGrid);
  ClickButton(b.wb, Control::BSATSolver);
  ASSERT_TRUE(b.panel.IsEnabled(Control::BAddSolution));
  b.SetVariants(false, false, false, true);  // four digits in a ring: no grid keeps NC+
  ClickButton(b.wb, Control::BDefault);
  EXPECT_FALSE(b.panel.IsEnabled(Control::BAddSolution));
}

// After Default Grid under X the solver looks for another grid of the same
// kind: it keeps the X rule and the first row 1..N that Default Grid gives.
TEST_F(NewPuzzleRunTest, FindDifferentSolutionAfterDefaultGridKeepsItsRules) {
  Bench b(3, 3);
  ClickButton(b.wb, Control::BLowClueGrid);
  ClickButton(b.wb, Control::BSATSolver);
  b.SetVariants(true, false, false, false);
  ClickButton(b.wb, Control::BDefault);
  ASSERT_TRUE(b.panel.IsEnabled(Control::BAddSolution));
  const testing::Grid created = GridOf(b.wb.puzzle);
  EXPECT_EQ(b.wb.givens, b.wb.puzzle.grid) << "the created grid is the new puzzle";

  const SolveOutcome outcome = BAddSolutionClick(b.wb);
  ASSERT_TRUE(outcome == SolveOutcome::SolverModel || outcome == SolveOutcome::SolverNoModel);
  if (outcome == SolveOutcome::SolverModel) {
    const testing::Grid other = GridOf(b.wb.puzzle);
    EXPECT_NE(other, created);
    EXPECT_TRUE(testing::KeepsRules({3, 3, true}, other));
    for (int c = 0; c < 9; ++c) EXPECT_EQ(other[c], c + 1);
  }
}

}  // namespace
}  // namespace quillion
