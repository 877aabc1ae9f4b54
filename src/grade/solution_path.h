// The solution path: the rated solve of the puzzle's givens step by step,
// to walk through in the window, and every step available at a position.
//
//   RatedPath     the rater's solve of the givens (as Rate puzzle rates
//                 them), each step with what it places and strikes
//   PositionAt    the position before step k: the givens, their candidates
//                 rebuilt, and the changes of the steps before it
//   ShowPathStep  puts that position into the puzzle (undoable) and marks
//                 the step's cells, as a hint marks them
//   StepsHere     every find of the techniques at the position shown,
//                 easiest first (the rater's rungs, each find of the
//                 position itself), at most Rater::kMostSteps of them
//
// Both searches run as Rate puzzle does: events run meanwhile, Stop Reduce
// ends them, and while another command runs they do nothing.
#pragma once

#include <string>
#include <vector>

#include "grade/rater.h"
#include "shell/workbench.h"

namespace quillion {

struct SolutionPath {
  RatingVerdict verdict = RatingVerdict::Stopped;
  Puzzle start;  // the givens, candidates rebuilt
  std::vector<RatedStep> steps;
  std::string summary;  // the line Rate puzzle ends with, or why there is no path
};

SolutionPath RatedPath(Workbench& wb);

// The position before step (steps.size(): after the last one).
Puzzle PositionAt(const SolutionPath& path, std::size_t step);

// False when the step is not in the path, the path belongs to other givens,
// or a command runs.
bool ShowPathStep(Workbench& wb, const SolutionPath& path, std::size_t step);

Rater::StepsFound StepsHere(Workbench& wb, std::size_t most = Rater::kMostSteps);

// Marks the cells of a step as a hint marks them (the position unchanged).
void MarkStep(Workbench& wb, const RatedStep& step);

}  // namespace quillion
