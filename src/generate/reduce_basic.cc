#include "generate/reduce_basic.h"

#include <algorithm>

#include "deduce/driver.h"
#include "generate/snapshot.h"
#include "generate/symmetry.h"
#include "shell/elapsed_time.h"

namespace quillion {

namespace {

// Clears the orbit of cell in the grid and gives back the candidates of every
// digit that this removed, once all of them are empty. The live state is the
// accepted puzzle, whose candidates are those of a rebuild (what a deduction
// eliminated is never kept), so afterwards they are a rebuild's of the grid
// left: each removal is judged as a fresh load of the puzzle would be.
void RemoveOrbit(Workbench& wb, const PuzzleSnapshot& accepted, int cell) {
  Puzzle& p = wb.puzzle;
  const int n = p.gridSize;
  ClearOrbit(p.grid, n, wb.sym, cell);
  Orbit orbit = OrbitOf(n, wb.sym, cell);
  std::sort(orbit.cells.begin(), orbit.cells.begin() + orbit.count);
  for (int i : orbit) {
    if (accepted.grid[i] != 0) p.UnplaceDigit(i / n, i % n, accepted.grid[i] - 1);
  }
}

}  // namespace

ReduceResult BReduceBasicClick(Workbench& wb) {
  if (wb.IsBusy()) return {};
  Workbench::BusyScope busy(wb);
  ReduceRun run(wb);
  Puzzle& p = wb.puzzle;
  if (run.RefuseBrokenGivens()) return {ReduceOutcome::BreaksRule, false};

  p.RebuildCandidates();
  PuzzleSnapshot accepted;  // the best reduction so far; the live state between steps
  PuzzleSnapshot removed;   // just after a removal, before the deduction
  SaveSnapshot(p, accepted);
  bool minimal = false;
  for (;;) {
    for (int k = 0; k < run.Steps() && !wb.stopRequested; ++k) {
      wb.ProcessEvents();  // a Stop Reduce click here ends the run before the next step
      const int cell = run.CellAt(k);
      if (p.grid[cell] == 0 || !run.Pending(cell)) continue;
      const TickClock::time_point start = TickClock::now();
      RemoveOrbit(wb, accepted, cell);
      SaveSnapshot(p, removed);
      const int givens = p.placedCount;
      if (RunDeduction(wb) != 0) {
        RestoreSnapshot(p, accepted);
        // A stop may have cut the deduction short: then it decided nothing,
        // and the orbit stays untried.
        if (wb.stopRequested) continue;
        wb.Log("Random cell " + std::to_string(k) + " is unremovable. (" + ElapsedSince(start) + " s)");
      } else {
        // Undo what the deduction placed; the removal becomes the accepted puzzle.
        RestoreSnapshot(p, removed);
        std::swap(accepted, removed);
        wb.Log(RemovedLine(k, givens, ElapsedSince(start)));
      }
      run.Tried(cell);
    }
    minimal = run.Minimal();
    if (wb.stopRequested || minimal) break;
  }

  const bool stopped = wb.stopRequested;
  run.PrintResult("");
  if (minimal) wb.Log(kMinimalForBasicMethods);
  wb.Log(kSatMayRemoveMore);
  wb.Log("");
  return {stopped && !minimal ? ReduceOutcome::Stopped : ReduceOutcome::Finished, minimal};
}

}  // namespace quillion
