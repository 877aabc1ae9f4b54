// The window's hint, given in stages: each click on Hint at the same
// position says more about the step the rater would take next.
//
//   click 1   the technique to look for      "Look for a Naked Pair."
//   click 2   where: a house and the digits   "Look at box 4 for the digit 1."
//             (the house and those digits' candidates in it are marked)
//   click 3   the whole step, its log line as quillion-cli hint prints it,
//             with its cells marked; later clicks show it again
//
// A position changed since (a digit, a candidate struck) starts at click 1
// again. Apply hint takes the step into the puzzle (the one found last, or
// the rater's next one), undoable as an edit is. The command line keeps the
// whole step (HintPuzzle).
#pragma once

#include <string>
#include <vector>

#include "grade/rater.h"
#include "shell/workbench.h"

namespace quillion {

enum class HintStage { None, Technique, Where, Step };

// Where a step is to be looked for: the house that holds its causes (a
// box, row or column, that one among them without the cells it changes
// where there is one), else the one cell it fills, else its cells; and the
// digits it places, else the digits it strikes.
struct HintPlace {
  std::string name;         // "box 4", "row 2", "r3c5", "these cells"
  std::vector<int> cells;   // r*N + c
  std::vector<int> digits;  // 1..N, ascending
};
HintPlace PlaceOfStep(const Puzzle& position, const RatedStep& step, const StepChange& change);

// "Look for a Naked Pair." / "Look for an XY-Wing."
std::string TechniqueLine(const std::string& technique);
// "Look at box 4 for the digit 1." / "... for the digits 2 and 7."
std::string PlaceLine(const HintPlace& place);

struct GradedHint {
  HintStage stage = HintStage::None;
  // The position the hint was found for: a click elsewhere starts again.
  std::vector<std::uint16_t> grid;
  std::vector<BigInteger> candidates;
  RatedStep step;
  StepChange change;
  HintPlace place;

  bool Fits(const Puzzle& puzzle) const;
};

// A click on Hint: the next stage for the same position, else the rater's
// next step (as Hint runs: "Abort" while it works) at its first stage. An
// outcome other than a step (solved, no solution, candidates lost) is said
// and marked as Hint says it.
void GradedHintClick(Workbench& wb, GradedHint& hint);

// Applies the hint's step, or the rater's next step when the hint was found
// for another position, and writes its line; undoable. False when there was
// no step to apply (the line of the outcome written then) or a command runs.
bool ApplyHint(Workbench& wb, GradedHint& hint);

}  // namespace quillion
