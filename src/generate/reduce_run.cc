#include "generate/reduce_run.h"

#include "generate/shuffle.h"
#include "generate/symmetry.h"
#include "model/conflicts.h"
#include "textio/printer.h"

namespace quillion {

namespace {

void EnableReduceButtons(Panel& panel, bool enabled) {
  panel.SetEnabled(Control::BReduceBasic, enabled);
  panel.SetEnabled(Control::BReduceSAT, enabled);
}

}  // namespace

bool GivensBreakRule(const Puzzle& p) { return !ConflictingCells(p).empty(); }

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
