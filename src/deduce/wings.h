// What XY-Wing and XYZ-Wing share: the cells that see all the cells of a
// wing, and the eliminations with their log line.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "deduce/deduction_context.h"
#include "deduce/house_graph.h"

namespace quillion {

// The cells other than `seen` that still have digit index d and share a
// house with every cell of `seen`, in increasing order.
std::vector<int> CellsSeeingAll(const Puzzle& pz, const HouseGraph& houses, std::span<const int> seen, int d);

// Removes z from the eliminated cells, marks the progress and, with Verbose,
// writes "<wing>: pivot r5c5 (4,7), pincers r5c1 (4,9) and r2c5 (7,9): r2c1
// <> 9" with the wing's cells as its causes.
void ApplyWing(DeductionContext& ctx, std::string_view wing, int pivot, int p, int q, int z,
               const std::vector<int>& eliminated);

}  // namespace quillion
