// Whether the candidate views describe the grid as it stands. A command that
// moves digits without the candidates (Shuffle Grid, a solver answer, the
// reductions between their steps) leaves them behind until the next
// rebuild: the grid view then shows none, and the hint works from the
// digits alone. A cheap test: the placed count agrees, no filled cell has a
// candidate, and no empty cell has one that its row, column or box already
// holds.
#pragma once

#include "model/puzzle.h"

namespace quillion {

bool CandidatesInStep(const Puzzle& puzzle);

}  // namespace quillion
