// Shared helpers of the grid-command tests: the box shapes they sweep, a
// workbench set up for a rule set, the grid as the reference solver reads it,
// and lines with their run-dependent times replaced.
#pragma once

#include <regex>
#include <string>
#include <vector>

#include "support/reference_solver.h"
#include "support/solver_fixtures.h"

namespace quillion {

// Box shapes from 1x1 to 5x5, square and not.
inline const std::vector<std::pair<int, int>> kBoxShapes = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {1, 5},
                                                            {3, 3}, {2, 5}, {4, 3}, {3, 4}, {4, 4}, {5, 4}, {5, 5}};

inline void SetRules(testing::Bench& b, const testing::RuleCase& rules) {
  b.SetVariants(rules.x, rules.p, rules.w, rules.nc);
}

inline testing::Grid GridOf(const Puzzle& puzzle) { return {puzzle.grid.begin(), puzzle.grid.end()}; }

inline void SetGridTo(Puzzle& puzzle, const testing::Grid& grid) {
  for (std::size_t i = 0; i < grid.size(); ++i) puzzle.grid[i] = static_cast<std::uint16_t>(grid[i]);
}

// "<anything> <seconds> s total time." becomes "<anything> T s total time.".
inline std::vector<std::string> WithTimesNormalised(std::vector<std::string> lines) {
  static const std::regex seconds(R"((^|, )[0-9.,]+ s total time\.$)");
  for (std::string& line : lines) line = std::regex_replace(line, seconds, "$1T s total time.");
  return lines;
}

}  // namespace quillion
