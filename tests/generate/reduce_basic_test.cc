// "Use basic methods": its lines, the start it refuses, Stop Reduce, and the
// buttons during and after a run.
#include "generate/reduce_basic.h"

#include <gtest/gtest.h>

#include "commands/command_table.h"
#include "reduce_test_support.h"
#include "solver/solve_command.h"
#include "textio/printer.h"

namespace quillion {
namespace {

using testing::Grid;

const Grid kFull =
    testing::GridFromText("652483917978162435314975628825736149791824563436519872269348751547291386183657294");

class ReduceBasicCommandTest : public ::testing::Test {
 protected:
  ReduceBasicCommandTest() { b.SetGrid(kFull); }
  std::vector<std::string> Finish(bool minimal) {
    std::vector<std::string> lines = {""};
    const auto printed = FormatPuzzle(b.wb().puzzle, true).lines;
    lines.insert(lines.end(), printed.begin(), printed.end());
    lines.push_back("");
    lines.push_back(StatusLine(b.wb().puzzle));
    if (minimal) lines.push_back("Puzzle is minimal in relation to the chosen basic methods.");
    lines.push_back("The SAT-method may eventually remove more givens. ");
    lines.push_back("");
    return lines;
  }
  ReduceBench b{{3, 3}};
};

TEST_F(ReduceBasicCommandTest, FirstRemovalFromAFullGridStands) {
  b.TechniquesOff();
  b.panel().SetChecked(Control::CheckNakedSingles, true);
  ClickButton(b.wb(), Control::BReduceBasic);
  const auto lines = Normalised(b.panel().Lines());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Random cell 0 removed, 80 givens left. (T s)");
  const auto finish = Finish(true);
  EXPECT_EQ(std::vector<std::string>(lines.end() - finish.size(), lines.end()), finish);
}

// Without techniques nothing is solved: every step is unremovable, the
// grid stays as it was, and the run calls it minimal.
TEST_F(ReduceBasicCommandTest, WithoutTechniquesEveryStepIsUnremovable) {
  b.TechniquesOff();
  const ReduceResult result = BReduceBasicClick(b.wb());
  EXPECT_EQ(result.outcome, ReduceOutcome::Finished);
  EXPECT_TRUE(result.minimal);
  std::vector<std::string> expected;
  for (int k = 0; k < 81; ++k) expected.push_back("Random cell " + std::to_string(k) + " is unremovable. (T s)");
  const auto finish = Finish(true);
  expected.insert(expected.end(), finish.begin(), finish.end());
  EXPECT_EQ(Normalised(b.panel().Lines()), expected);
  EXPECT_EQ(b.Grid(), kFull);
  EXPECT_EQ(b.wb().puzzle.candCount, b.wb().puzzle.varCount);  // candidates rebuilt for the summary
}

TEST_F(ReduceBasicCommandTest, EmptyGridTriesNothing) {
  b.SetGrid(Grid(81, 0));
  BReduceBasicClick(b.wb());
  const auto lines = b.panel().Lines();
  EXPECT_EQ(lines, Finish(true));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "0 givens, 729 candidates(pencilmarks)."), lines.end());
}

// With 2-fold symmetry and both center lines, each removal takes up to four
// givens, and the pattern has both mirror lines.
TEST_F(ReduceBasicCommandTest, OrbitsOfFourWithBothMirrorLines) {
  ChooseSymmetry(b.wb(), 5);
  BReduceBasicClick(b.wb());
  EXPECT_EQ(b.wb().sym, 5);
  const Grid puzzle = b.Grid();
  EXPECT_TRUE(PatternHasSymmetry(puzzle, 9, 1) && PatternHasSymmetry(puzzle, 9, 2));
  const auto lines = Normalised(b.panel().Lines());
  EXPECT_TRUE(lines[0] == "Random cell 0 removed, 77 givens left. (T s)" ||
              lines[0] == "Random cell 0 removed, 79 givens left. (T s)" ||
              lines[0] == "Random cell 0 removed, 80 givens left. (T s)")
      << lines[0];
}

// A cell whose image is already empty: only the filled cells of the orbit
// are removed and given back.
TEST_F(ReduceBasicCommandTest, HalfEmptyOrbitsRemoveWhatIsLeft) {
  Grid start = kFull;
  for (int i = 0; i < 10; ++i) start[i] = 0;  // their 2-fold images stay filled
  b.SetGrid(start);
  ChooseSymmetry(b.wb(), 4);
  BReduceBasicClick(b.wb());
  const auto lines = Normalised(b.panel().Lines());
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines[0] == "Random cell 0 removed, 69 givens left. (T s)" ||
              lines[0] == "Random cell 0 removed, 70 givens left. (T s)")
      << lines[0];
  EXPECT_EQ(testing::Solutions({3, 3}, b.Grid(), 2), std::vector<Grid>{kFull});
}

TEST_F(ReduceBasicCommandTest, StopReduceEndsTheRunAfterTheStepInHand) {
  // The first events come at the first step; a few steps later Stop is clicked.
  b.panel().At(12, [&] {
    EXPECT_FALSE(b.panel().IsEnabled(Control::BReduceBasic));
    EXPECT_FALSE(b.panel().IsEnabled(Control::BReduceSAT));
    ClickButton(b.wb(), Control::BStop);
  });
  const ReduceResult result = BReduceBasicClick(b.wb());
  EXPECT_EQ(result.outcome, ReduceOutcome::Stopped);
  EXPECT_FALSE(result.minimal);
  const auto lines = Normalised(b.panel().Lines());
  const auto steps =
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Random", 0) == 0; });
  EXPECT_GE(steps, 1);
  EXPECT_LT(steps, 12);
  const auto finish = Finish(false);
  EXPECT_EQ(std::vector<std::string>(lines.end() - finish.size(), lines.end()), finish);
  EXPECT_FALSE(b.wb().stopRequested);
  EXPECT_TRUE(b.panel().IsEnabled(Control::BReduceBasic));
  EXPECT_TRUE(b.panel().IsEnabled(Control::BReduceSAT));
  // What was accepted so far is a puzzle that the techniques still solve.
  EXPECT_EQ(testing::Solutions({3, 3}, b.Grid(), 2), std::vector<Grid>{kFull});
}

// A stop that comes while the last orbit's deduction runs may cut it short:
// that orbit is left untried, so the puzzle is not called minimal.
TEST_F(ReduceBasicCommandTest, StopDuringTheLastDeductionDecidesNothing) {
  b.TechniquesOff();  // every attempt fails; without the stop the run ends minimal
  int eventsAtLastStep = 0;
  b.panel().OnEveryEvent([&] {
    const auto& lines = b.panel().Lines();
    // The last step's own events, then the first inside its deduction.
    if (lines.size() == 80 && ++eventsAtLastStep == 2) ClickButton(b.wb(), Control::BStop);
  });
  const ReduceResult result = BReduceBasicClick(b.wb());
  EXPECT_EQ(result.outcome, ReduceOutcome::Stopped);
  EXPECT_FALSE(result.minimal);
  const auto lines = Normalised(b.panel().Lines());
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Random", 0) == 0; }),
            80);
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Puzzle is minimal in relation to the chosen basic methods."),
            lines.end());
  EXPECT_EQ(b.Grid(), kFull);
}

TEST_F(ReduceBasicCommandTest, RuleBreakingGivensAreNoStart) {
  Grid broken = kFull;
  std::swap(broken[0], broken[1]);  // two cells of a row: columns and boxes now break
  b.SetGrid(broken);
  const ReduceResult result = BReduceBasicClick(b.wb());
  EXPECT_EQ(result.outcome, ReduceOutcome::BreaksRule);
  EXPECT_EQ(b.panel().Lines(),
            (std::vector<std::string>{"The givens break a rule of the puzzle - no givens removed.", ""}));
  EXPECT_EQ(b.Grid(), broken);
  EXPECT_TRUE(b.panel().IsEnabled(Control::BReduceBasic));

  // A full grid that keeps the classic rules but not a variant in force.
  b.panel().TakeLines();
  b.SetGrid(kFull);
  b.bench.SetVariants(true, false, false, false);
  EXPECT_EQ(BReduceBasicClick(b.wb()).outcome, ReduceOutcome::BreaksRule);
  EXPECT_EQ(b.Grid(), kFull);
}

// While another command runs (nested in its event processing), a click on
// the button does nothing.
TEST_F(ReduceBasicCommandTest, IgnoredWhileAnotherCommandRuns) {
  Workbench::BusyScope busy(b.wb());
  EXPECT_EQ(BReduceBasicClick(b.wb()).outcome, ReduceOutcome::Ignored);
  EXPECT_TRUE(b.panel().Lines().empty());
  EXPECT_EQ(b.Grid(), kFull);
}

TEST_F(ReduceBasicCommandTest, SameSeedSameResultOtherSeedOtherOrder) {
  BReduceBasicClick(b.wb());
  const Grid first = b.Grid();
  ReduceBench again({3, 3});
  again.SetGrid(kFull);
  BReduceBasicClick(again.wb());
  EXPECT_EQ(again.Grid(), first);
  ReduceBench other({3, 3});
  other.wb().Rng().seed(99);
  other.SetGrid(kFull);
  BReduceBasicClick(other.wb());
  EXPECT_NE(other.Grid(), first);
}

}  // namespace
}  // namespace quillion
