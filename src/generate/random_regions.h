// Random irregular regions: a layout of N connected regions of N cells for
// boxes of R x C, grown from the boxes by exchanges of two cells between
// neighbouring regions that leave both connected, and kept only when the
// grid source (generate/grid_source.h) makes a grid under it and the rules
// in force. A function of the seed alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/regions.h"
#include "model/rules.h"

namespace quillion {

struct RandomRegionsResult {
  RegionLayout layout;              // the boxes when none came
  std::vector<std::uint16_t> grid;  // a grid under the layout and the rules, when one came
  std::string reason;               // why none came, one line
};

// Tries a few layouts until one has a grid.
RandomRegionsResult RandomRegions(int boxRows, int boxCols, RuleSet rules, std::uint64_t seed);

}  // namespace quillion
