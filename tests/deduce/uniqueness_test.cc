// Unique rectangles and loops, and BUG, lean on the puzzle having one
// solution: they run only when the context says it is known, and the driver
// says so only after a search found exactly one. On a 4x4 puzzle with two
// solutions (a deadly rectangle of 1 and 3, one corner with an extra 2) a
// unique rectangle would remove the 1 and the 3 that the two solutions hold
// there. Their soundness on puzzles with one solution is checked by
// own_techniques_test.cc, their values by the rater's tests.
#include <gtest/gtest.h>

#include "deduce/driver.h"
#include "deduce_session.h"

namespace quillion::testing {
namespace {

// 1 2 3 4 / 3 4 1 2 / 2 1 4 3 / 4 3 2 1 with r1c1, r1c3, r2c1, r2c3 (a
// rectangle of 1 and 3 in two boxes), r2c4 and r4c3 emptied: r2c3 holds
// (1,2,3), the other corners (1,3); r2c4 and r4c3 are 2.
const Grid kTwoSolutions = GridFromText(".2.4.4..214343.1");
const Grid kFirst = GridFromText("1234341221434321");
const Grid kSecond = GridFromText("3214143221434321");

TEST(Uniqueness, FixtureHasTwoSolutionsAndADeadlyRectangle) {
  const std::vector<Grid> solutions = Solutions(RuleCase{2, 2}, kTwoSolutions, 3);
  ASSERT_EQ(solutions.size(), 2u);
  EXPECT_NE(std::find(solutions.begin(), solutions.end(), kFirst), solutions.end());
  EXPECT_NE(std::find(solutions.begin(), solutions.end(), kSecond), solutions.end());
  // Told (wrongly) that the puzzle has one solution, the technique takes the
  // rectangle's digits out of r2c3, which both solutions need: the gate is
  // all that keeps it sound.
  Session s(RuleCase{2, 2});
  s.Load(kTwoSolutions);
  s.uniquenessKnown = true;
  s.Run(UniqueRectangles, 0);
  EXPECT_TRUE(s.madeProgress);
  EXPECT_NE(SoundnessFault(s.wb.puzzle, kFirst), "");
}

TEST(Uniqueness, TechniquesRefuseUnlessOneSolutionIsKnownUnderTheClassicRules) {
  for (const TechniqueFn technique : {UniqueRectangles, BivalueUniversalGrave}) {
    Session s(RuleCase{2, 2});
    s.Load(kTwoSolutions);
    const int before = s.wb.puzzle.candCount;
    s.Run(technique, 0);
    EXPECT_FALSE(s.madeProgress);
    // Known, but under a rule that an exchange of digits may break.
    s.uniquenessKnown = true;
    for (const RuleSpec& rule : AllRules()) {
      SCOPED_TRACE(rule.name);
      s.wb.puzzle.rules.Set(rule.id);
      s.Run(technique, 0);
      EXPECT_FALSE(s.madeProgress);
      s.wb.puzzle.rules.Set(rule.id, false);
    }
    EXPECT_EQ(s.wb.puzzle.candCount, before);
  }
}

// Switched on for Solve, they run where the search finds one solution (the
// driver gets further on a puzzle whose hardest step is a unique
// rectangle), and not where it finds two.
TEST(Uniqueness, DriverRunsThemOnlyOnAPuzzleWithOneSolution) {
  {
    Session s(RuleCase{2, 2});
    s.SetMethods(false, 0);
    s.panel.SetChecked(Control::CheckUniqueness, true);
    s.panel.SetChecked(Control::CheckBUG, true);
    s.Load(kTwoSolutions);
    const int before = s.wb.puzzle.candCount;
    RunDeduction(s.wb);
    EXPECT_EQ(s.wb.puzzle.candCount, before);
    EXPECT_EQ(SoundnessFault(s.wb.puzzle, kFirst), "");
    EXPECT_EQ(SoundnessFault(s.wb.puzzle, kSecond), "");
  }
  const Grid givens = GridFromText("6.......2..59.84...1..7..5..4.....2..9245168....2.6......7.9.....8.6.1..7.......4");
  const Grid solution = *Solve(RuleCase{3, 3}, givens);
  int emptyWithout = 0;
  for (const bool on : {false, true}) {
    Session s(RuleCase{3, 3});
    s.SetMethods(true, 4);
    s.panel.SetChecked(Control::CheckXYWing, true);
    s.panel.SetChecked(Control::CheckXYZWing, true);
    s.panel.SetChecked(Control::CheckUniqueness, on);
    s.Load(givens);
    const int empty = RunDeduction(s.wb);
    EXPECT_EQ(SoundnessFault(s.wb.puzzle, solution), "");
    if (!on) {
      emptyWithout = empty;
      EXPECT_GT(empty, 0);
    } else {
      EXPECT_LT(empty, emptyWithout);
    }
  }
}

}  // namespace
}  // namespace quillion::testing
