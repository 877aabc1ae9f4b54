// The solution path through the headless panel: the rated path is Rate
// puzzle's solve step for step and ends in the known solution; showing a
// step puts the position before it into the puzzle, undoable; the steps
// available at a position come easiest first, the hint's among the easiest,
// and none of them strikes a digit of the solution.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/edit_commands.h"
#include "diabolical_session.h"
#include "grade/hint_command.h"
#include "grade/rate_command.h"
#include "grade/solution_path.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

namespace quillion {
namespace {

using testing::kDiabolical;
const std::string& kSolution = testing::kDiabolicalSolution;
using Bench = testing::DiabolicalSession;

// No digit placed against the solution, no solution digit struck.
void ExpectSound(const Puzzle& position, const std::string& where) {
  for (int cell = 0; cell < position.cellCount; ++cell) {
    const int digit = kSolution[cell] - '0';
    if (position.grid[cell] != 0) {
      ASSERT_EQ(position.grid[cell], digit) << where << " r" << cell / 9 + 1 << "c" << cell % 9 + 1;
    } else {
      ASSERT_TRUE(BigTest(position.cellCands[cell], digit - 1)) << where;
    }
  }
}

TEST(SolutionPath, IsTheRatedSolveAndEndsInTheSolution) {
  Bench b(kDiabolical);
  const SolutionPath path = RatedPath(b.wb);
  ASSERT_EQ(path.verdict, RatingVerdict::Rated);
  // Rate puzzle's lines: one per step, then the summary.
  ClickButton(b.wb, Control::BRatePuzzle);
  const std::vector<std::string> rate = b.panel.TakeLines();
  ASSERT_EQ(rate.size(), path.steps.size() + 1);
  for (std::size_t k = 0; k < path.steps.size(); ++k) EXPECT_EQ(StepLine(path.steps[k]), rate[k]);
  EXPECT_EQ(path.summary, rate.back());

  for (std::size_t k = 0; k <= path.steps.size(); ++k) ExpectSound(PositionAt(path, k), "step " + std::to_string(k));
  const Puzzle end = PositionAt(path, path.steps.size());
  EXPECT_EQ(OneLineForm(end), kSolution);
}

TEST(SolutionPath, ShowingAStepPutsItsPositionIntoThePuzzleUndoably) {
  Bench b(kDiabolical);
  const SolutionPath path = RatedPath(b.wb);
  ASSERT_GT(path.steps.size(), 10u);
  const Puzzle start = b.wb.puzzle;
  const std::size_t k = path.steps.size() / 2;
  ASSERT_TRUE(ShowPathStep(b.wb, path, k));
  const Puzzle shown = PositionAt(path, k);
  EXPECT_EQ(b.wb.puzzle.grid, shown.grid);
  EXPECT_EQ(b.wb.puzzle.cellCands, shown.cellCands);
  ASSERT_NE(b.wb.HintCells(), nullptr);
  EXPECT_EQ(b.wb.HintCells()->changed, path.steps[k].cells.changed);
  EXPECT_EQ(b.wb.givens, start.grid);  // the givens stay the givens

  // The next step's position, then back twice by Undo.
  ASSERT_TRUE(ShowPathStep(b.wb, path, k + 1));
  ASSERT_TRUE(UndoPuzzle(b.wb));
  EXPECT_EQ(b.wb.puzzle.cellCands, shown.cellCands);
  ASSERT_TRUE(UndoPuzzle(b.wb));
  EXPECT_EQ(b.wb.puzzle.grid, start.grid);
  EXPECT_EQ(b.wb.puzzle.cellCands, start.cellCands);

  // A path of other givens is not shown.
  ASSERT_TRUE(EditCell(b.wb, 0, kSolution[0] - '0'));
  EXPECT_FALSE(ShowPathStep(b.wb, path, 1));
  EXPECT_FALSE(ShowPathStep(b.wb, path, path.steps.size()));
}

TEST(SolutionPath, StepsHereComeEasiestFirstAndAreSound) {
  Bench b(kDiabolical);
  // Further along the path, where more than singles are found.
  const SolutionPath path = RatedPath(b.wb);
  std::size_t k = 0;
  while (k < path.steps.size() && path.steps[k].value < 26) ++k;
  ASSERT_LT(k, path.steps.size());
  ASSERT_TRUE(ShowPathStep(b.wb, path, k));
  const Puzzle here = b.wb.puzzle;

  const Rater::StepsFound found = StepsHere(b.wb);
  const std::vector<RatedStep>& steps = found.steps;
  EXPECT_FALSE(found.more);
  ASSERT_GE(steps.size(), 2u);
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i - 1].value, steps[i].value);
  std::set<std::string> techniques;
  std::set<std::vector<int>> changes;
  for (const RatedStep& step : steps) {
    ASSERT_FALSE(step.change.Empty()) << step.line;
    ASSERT_FALSE(step.line.empty());
    EXPECT_EQ(step.line.find("; "), std::string::npos) << "one find a step: " << step.line;
    Puzzle after = here;
    ApplyChange(after, step.change);
    ExpectSound(after, step.line);
    techniques.insert(step.technique);
    std::vector<int> change;
    for (const CellDigit& p : step.change.placed) change.insert(change.end(), {1, p.cell, p.digit});
    for (const CellDigit& e : step.change.eliminated) change.insert(change.end(), {0, e.cell, e.digit});
    EXPECT_TRUE(changes.insert(change).second) << "listed twice: " << step.line;
  }
  // Every find, not each technique's first: some technique finds more than one.
  EXPECT_GT(steps.size(), techniques.size());
  // The hint takes the easiest step there is.
  Rater rater(b.wb);
  const Rater::Hint hint = rater.NextStep(ShownPosition(here));
  ASSERT_EQ(hint.outcome, Rater::HintOutcome::Step);
  EXPECT_EQ(hint.step.value, steps.front().value);
  EXPECT_EQ(b.wb.puzzle.cellCands, here.cellCands);  // nothing applied
}

// At the givens, where the singles are many, each step is one of the
// position itself: a single places its one digit, none that another step
// placed before it. The list stops at the most asked for and says that
// there are more; it keeps the easiest finds. Asked for more than there
// are, it holds them all.
TEST(SolutionPath, StepsHereAreOfThePositionAndStopAtTheMostAskedFor) {
  Bench b(kDiabolical);
  const Rater::StepsFound all = StepsHere(b.wb);
  ASSERT_GT(all.steps.size(), 3u);
  int singles = 0;
  for (const RatedStep& step : all.steps) {
    if (step.technique != "Full House" && step.technique != "Hidden Single" && step.technique != "Naked Single") {
      continue;
    }
    ++singles;
    EXPECT_EQ(step.change.placed.size(), 1u) << step.line;
  }
  EXPECT_GE(singles, 2);
  const Rater::StepsFound first = StepsHere(b.wb, 3);
  EXPECT_TRUE(first.more);
  ASSERT_EQ(first.steps.size(), 3u);
  for (std::size_t i = 0; i < first.steps.size(); ++i) {
    EXPECT_EQ(first.steps[i].value, all.steps[i].value) << first.steps[i].line;
  }
  // Asked for as many as there are: all of them, and no more to come.
  const Rater::StepsFound exact = StepsHere(b.wb, all.steps.size() + 1);
  EXPECT_FALSE(exact.more);
  EXPECT_EQ(exact.steps.size(), all.steps.size());
}

}  // namespace
}  // namespace quillion
