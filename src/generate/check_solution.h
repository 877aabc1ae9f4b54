// Check Solution ("Check Solution", button BCheckSolution): judges the grid
// under every rule in force and writes one line. It changes nothing.
#pragma once

#include "shell/workbench.h"

namespace quillion {

inline constexpr char kSolutionValid[] = "Solution is valid!";
inline constexpr char kSolutionInvalid[] = "Solution is invalid!";

// Writes "Solution is valid!" when the grid is full and keeps every active
// rule, "Solution is invalid!" otherwise; returns which.
bool BCheckSolutionClick(Workbench& wb);

}  // namespace quillion
