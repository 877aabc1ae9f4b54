#include "generate/reduce_run.h"

#include <algorithm>

#include "model/houses.h"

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
  const std::vector<HouseKind> kinds = HouseKindsInForce(p, p.rules);
  // Per kind of house, per house the digits seen in it.
  std::vector<std::vector<BigInteger>> seen;
  for (HouseKind kind : kinds) seen.emplace_back(static_cast<std::size_t>(std::max(HouseCount(p, kind), 0)));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int v = p.Cell(r, c);
      if (v == 0) continue;
      const int d = v - 1;
      for (std::size_t k = 0; k < kinds.size(); ++k) {
        const int h = HouseOfCell(p, kinds[k], r, c);
        if (h < 0) continue;
        if (BigTest(seen[k][h], d)) return true;
        BigSet(seen[k][h], d);
      }
      // A must-differ cell with the same digit, or a neighbour with a related one.
      bool broken = false;
      p.ForEachRuleCell(
          r, c,
          [&](int x, int y, const RuleSpec& rule) {
            const int w = p.Cell(x, y);
            if (w == 0) return;
            broken |= rule.form == RuleForm::Relation ? IsRelated(rule.relation, d, w - 1, n) : w == v;
          },
          false);
      if (broken) return true;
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
