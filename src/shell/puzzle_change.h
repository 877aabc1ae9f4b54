// What surrounds every command that may change the puzzle: the panel is told
// at its end, and the puzzle before it goes into the undo history when the
// command replaced the grid or its givens. Also the moves through that
// history and the edits of single cells that the grid view makes.
#pragma once

#include "shell/puzzle_history.h"
#include "shell/workbench.h"

namespace quillion {

// The grid and givens as they stand, with the box size and the candidates
// (where they describe the grid, on grids up to kKeepCandidatesUpTo a side).
inline constexpr int kKeepCandidatesUpTo = 100;
PuzzleState CurrentState(const Workbench& wb);

// Wraps one command. A scope inside another (a click handled while a command
// runs) records nothing of its own; the outer one sees the whole change.
class PuzzleChangeScope {
 public:
  explicit PuzzleChangeScope(Workbench& wb);
  ~PuzzleChangeScope();
  PuzzleChangeScope(const PuzzleChangeScope&) = delete;
  PuzzleChangeScope& operator=(const PuzzleChangeScope&) = delete;

 private:
  Workbench& wb_;
  bool outermost_;
  std::optional<PuzzleState> before_;
};

}  // namespace quillion
