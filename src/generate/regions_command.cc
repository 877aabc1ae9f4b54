/*
 * Switches the workbench between boxes and irregular regions; both commands go through TakeLayout,
 * which also empties the grid.
 */
#include "generate/regions_command.h"

#include <algorithm>

#include "generate/random_regions.h"

namespace quillion {

namespace {

// The layout in force from now on, over an empty grid.
void TakeLayout(Workbench& wb, const RegionLayout& layout) {
  wb.regionLayout = layout;
  std::fill(wb.puzzle.grid.begin(), wb.puzzle.grid.end(), 0);
  wb.SyncVariants();
  wb.puzzle.RebuildCandidates();
  wb.RecordGivens();
  wb.panel.PuzzleChanged();
}

}  // namespace

bool RandomRegionsClick(Workbench& wb) {
  if (wb.IsBusy()) return false;
  if (const std::string refusal = RegionsRefusal(wb.SwitchedRules(), false); !refusal.empty()) {
    wb.Log(refusal);
    return false;
  }
  // Brings the puzzle's rules in line with the switches before they are read for the search.
  wb.SyncVariants();
  const Puzzle& p = wb.puzzle;
  const RandomRegionsResult made = RandomRegions(p.boxRows, p.boxCols, p.rules, wb.Rng()());
  // A layout of plain boxes is the sign that none was found; the current grid is then left alone.
  if (made.layout.IsBoxes()) {
    wb.Log(made.reason);
    return false;
  }
  TakeLayout(wb, made.layout);
  wb.Log("Regions: " + RegionsText(made.layout));
  return true;
}

bool BoxesClick(Workbench& wb) {
  if (wb.IsBusy() || wb.regionLayout.IsBoxes()) return false;
  TakeLayout(wb, {});
  wb.Log("Boxes again in place of the regions.");
  return true;
}

}  // namespace quillion
