// ShuffleInts: a uniform in-place permutation (Fisher-Yates from the top),
// drawn from the workbench's one random generator. The reductions use it for
// their visiting order, the grid commands for rows, columns and digits.
#pragma once

#include <vector>

#include "shell/workbench.h"

namespace quillion {

// Permutes values[0..high]: for i = high down to 1, swap values[i] with
// values[j], j drawn uniformly in 0..i. Nothing happens when high < 1.
void ShuffleInts(Workbench& wb, std::vector<int>& values, int high);

// 0, 1, ..., count-1.
std::vector<int> Identity(int count);

}  // namespace quillion
