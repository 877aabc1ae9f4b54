// The solving path that the stepwise driver writes with Verbose on: every
// find on its own, the simplest applicable technique always first.
#include <gtest/gtest.h>

#include <fstream>

#include "deduce/driver.h"
#include "deduce_session.h"
#include "support/paths.h"

namespace quillion::testing {
namespace {

std::vector<std::string> VerbosePath(const RuleCase& rules, const Grid& givens) {
  Session s(rules);
  s.panel.SetChecked(Control::CheckVerbose, true);
  s.Load(givens);
  EXPECT_TRUE(RunDeductionStepwise(s.wb));
  const std::optional<Grid> solution = Solve(rules, givens);
  EXPECT_TRUE(solution);
  if (solution) {
    EXPECT_EQ(s.CurrentGrid(), *solution) << "the path ends in the solution";
  }
  return s.panel.Lines();
}

// 4x4, worked out by hand:
//   1 . | . .      box 1: the 3 fits only r1c2, then the 4 only r2c1 (the 2
//   . . | 3 .      was looked at before either was placed: r2c2 waits for the
//   ----+----      next pass); box 2: the 1 only r2c4, the 2 only r1c3, the 4
//   . 4 | . .      only r1c4; box 3: 1, 2, 3 in r4c2, r3c1, r4c1; box 4: 1, 3,
//   . . | . 2      4 in r3c3, r3c4, r4c3. One box scan does all that; the
//                  next one places the 2 in r2c2.
TEST(VerbosePath, SmallPuzzleWorkedByHand) {
  EXPECT_EQ(VerbosePath(RuleCase{2, 2}, GridFromText("1.....3..4.....2")), (std::vector<std::string>{
                                                                               "hidden single in box 1: r1c2 = 3",
                                                                               "hidden single in box 1: r2c1 = 4",
                                                                               "hidden single in box 2: r2c4 = 1",
                                                                               "hidden single in box 2: r1c3 = 2",
                                                                               "hidden single in box 2: r1c4 = 4",
                                                                               "hidden single in box 3: r4c2 = 1",
                                                                               "hidden single in box 3: r3c1 = 2",
                                                                               "hidden single in box 3: r4c1 = 3",
                                                                               "hidden single in box 4: r3c3 = 1",
                                                                               "hidden single in box 4: r3c4 = 3",
                                                                               "hidden single in box 4: r4c3 = 4",
                                                                               "hidden single in box 1: r2c2 = 2",
                                                                           }));
}

// A hard puzzle of the top1465 list that the default methods solve, with
// box-line and hidden pairs on the way. Checked by hand: the first five lines
// (box 8 has its 4 only at r9c6; then box 6 holds its 2 and its 6 only in
// r6c8 and r6c9, so c4 to c6 of row 6 lose them; box 8 holds its 7 only in
// r8c5 and r8c6 and its 8 there too) and line 8 (the pair 2, 6 of box 6 in
// r6c8, r6c9, whose other candidates are 3, 4, 5 once r6c9 lost its 8 in
// line 6).
TEST(VerbosePath, HardPuzzleWithBoxLineAndTuples) {
  std::ifstream in(TestDataPath("verbose-path-top1465-5.txt"));
  std::vector<std::string> expected;
  for (std::string line; std::getline(in, line);) expected.push_back(line);
  ASSERT_EQ(expected.size(), 75u);
  const std::vector<std::string> path =
      VerbosePath(RuleCase{3, 3},
                  GridFromText("5..7..6....38...........2..62.4............917............35.8.4.....1......9...."));
  ASSERT_EQ(path.size(), expected.size());
  for (size_t i = 0; i < path.size(); ++i) EXPECT_EQ(path[i], expected[i]) << "line " << i + 1;
}

}  // namespace
}  // namespace quillion::testing
