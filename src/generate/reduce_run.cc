#include "generate/reduce_run.h"

#include <algorithm>

#include "generate/shuffle.h"
#include "generate/symmetry.h"
#include "textio/printer.h"

namespace quillion {

namespace {

void EnableReduceButtons(Panel& panel, bool enabled) {
  panel.SetEnabled(Control::BReduceBasic, enabled);
  panel.SetEnabled(Control::BReduceSAT, enabled);
}

}  // namespace

bool GivensBreakRule(const Puzzle& p) {
  const int n = p.gridSize;
  std::vector<BigInteger> rows(n), cols(n), boxes(n), groups(n), windows(std::max(p.windowCount, 0));
  BigInteger diagonal, antiDiagonal;
  // Marks digit index d as seen in a unit; true when it was seen before.
  auto twice = [](BigInteger& seen, int d) {
    if (BigTest(seen, d)) return true;
    BigSet(seen, d);
    return false;
  };
  auto consecutive = [n](int a, int b) {
    if (a == 0 || b == 0) return false;
    const int diff = a > b ? a - b : b - a;
    return diff == 1 || (n > 2 && diff == n - 1);
  };
  const bool useWindows = p.variants.w && p.boxRows >= 2;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int v = p.Cell(r, c);
      if (v == 0) continue;
      const int d = v - 1;
      if (twice(rows[r], d) || twice(cols[c], d) || twice(boxes[p.BoxOf(r, c)], d)) return true;
      if (p.variants.p && twice(groups[p.PosInBox(r, c)], d)) return true;
      if (p.variants.x && r == c && twice(diagonal, d)) return true;
      if (p.variants.x && r == n - 1 - c && twice(antiDiagonal, d)) return true;
      if (useWindows && p.WindowOf(r, c) >= 0 && twice(windows[p.WindowOf(r, c)], d)) return true;
      if (p.variants.nc) {
        if (r + 1 < n && consecutive(v, p.Cell(r + 1, c))) return true;
        if (c + 1 < n && consecutive(v, p.Cell(r, c + 1))) return true;
      }
    }
  }
  return false;
}

ReduceRun::ReduceRun(Workbench& wb) : wb_(wb) {
  SelectSymmetry(wb);
  wb.stopRequested = false;
  EnableReduceButtons(wb.panel, false);
  wb.stopAtFirst = false;
  wb.SyncVariants();
  const int cells = wb.puzzle.cellCount;
  order_ = Identity(cells);
  ShuffleInts(wb, order_, cells - 1);
  pending_.assign(static_cast<std::size_t>(cells), 1);
}

ReduceRun::~ReduceRun() {
  wb_.stopRequested = false;
  EnableReduceButtons(wb_.panel, true);
}

void ReduceRun::Tried(int cell) { ClearOrbit(pending_, wb_.puzzle.gridSize, wb_.sym, cell); }

bool ReduceRun::Minimal() const {
  const auto& grid = wb_.puzzle.grid;
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (grid[i] != 0 && pending_[i] != 0) return false;
  }
  return true;
}

bool ReduceRun::RefuseBrokenGivens() {
  if (!GivensBreakRule(wb_.puzzle)) return false;
  wb_.Log(kGivensBreakRule);
  wb_.Log("");
  return true;
}

void ReduceRun::PrintResult(std::string_view firstLine) {
  wb_.Log(firstLine);
  wb_.RecordGivens();  // the reduced puzzle
  wb_.puzzle.RebuildCandidates();
  PrintCurrentPuzzle(wb_);
  wb_.Log("");
  wb_.Log(StatusLine(wb_.puzzle));
}

std::string RemovedLine(int step, int givens, const std::string& seconds) {
  return "Random cell " + std::to_string(step) + " removed, " + std::to_string(givens) + " givens left. (" + seconds +
         " s)";
}

}  // namespace quillion
