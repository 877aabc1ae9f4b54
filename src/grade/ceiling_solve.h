// Whether the rater's techniques up to a value solve a puzzle: the test of
// each removal when generate thins a full grid down to a level
// (grade/level_reduce.h).
//
// The techniques are the rater's rungs (grade/rater.h) whose value can never
// pass the ceiling: those of a fixed value at most the ceiling; a rung whose
// value grows with its chain takes part only when no find of it can pass it.
// They run to a fixpoint, not one step at a time as the rater does:
//
//   singles   full houses, hidden singles in boxes (windows) and in the other
//             houses, naked singles, as far as the ceiling allows, each in
//             sweeps over every house (cell) until none is left
//   others    in ascending value; the first that changes something sends
//             the solve back to the singles
//
// Every technique is sound, so a puzzle they solve to the end has exactly one
// solution: no solver is asked. Eliminations only help the later steps, so
// whatever they solve the rater solves too, and with no step above the
// ceiling. Each sweep and each technique polls the stop.
#pragma once

#include <vector>

#include "grade/rater.h"
#include "model/puzzle.h"
#include "shell/stop_poll.h"

namespace quillion {

enum class CeilingVerdict {
  Solved,   // solved to the end, no step above the ceiling
  Stuck,    // the techniques found nothing more (or ran into a contradiction)
  Stopped,  // the stop poll said so
};

class CeilingSolver {
 public:
  // The techniques of a grid of that size whose finds never pass ceiling
  // (tenths; INT_MAX: every technique).
  CeilingSolver(int gridSize, int ceiling);

  // Solves pz from its grid (its candidates are rebuilt). Stopped when stop
  // says so; on Solved pz holds the solution.
  CeilingVerdict Solve(Puzzle& pz, StopPoll& stop);

  int Ceiling() const { return ceiling_; }

 private:
  int ceiling_;
  bool boxSingles_, lineSingles_, nakedSingles_;
  std::vector<Rung> others_;
};

}  // namespace quillion
