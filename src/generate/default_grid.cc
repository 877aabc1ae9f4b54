#include "generate/default_grid.h"

#include <algorithm>
#include <string>

#include "solver/solve_command.h"
#include "textio/printer.h"

namespace quillion {

namespace {

// What Default Grid starts from under every rule of the set: the strictest
// start of any (the pattern, the first row 1..N, an empty grid).
DefaultGridStart StartUnder(RuleSet rules, bool regions) {
  // The pattern keeps boxes, not irregular regions; the first row 1..N
  // stands under any regions.
  DefaultGridStart start = regions ? DefaultGridStart::FirstRow : DefaultGridStart::Pattern;
  ForEachRule(rules, [&](const RuleSpec& rule) { start = std::max(start, rule.defaultGrid); });
  return start;
}

// The pattern breaks the rules whose Default Grid is no pattern (X, W,
// NC+), and its thinned rows may break them too. The refusal names the
// first of them in force.
std::string FewCluesRefusal(RuleSet rules, bool regions) {
  std::string refusal = regions ? "Default Grid not implemented for irregular regions" : "";
  ForEachRule(rules, [&](const RuleSpec& rule) {
    if (refusal.empty() && rule.defaultGrid != DefaultGridStart::Pattern) {
      refusal = "Default Grid not implemented for " + std::string(rule.title);
    }
  });
  return refusal;
}

// Both grid commands leave a puzzle that can be solved and reduced.
void EnablePuzzleCommands(Workbench& wb) {
  for (Control button : {Control::BSATSolver, Control::BReduceBasic, Control::BReduceSAT}) {
    wb.panel.SetEnabled(button, true);
  }
}

}  // namespace

void FillPatternGrid(Puzzle& p) {
  const int n = p.gridSize;
  for (int r = 0; r < n; ++r) {
    const int shift = (r % p.boxRows) * p.boxCols + r / p.boxRows;
    for (int c = 0; c < n; ++c) p.grid[r * n + c] = static_cast<std::uint16_t>((shift + c) % n + 1);
  }
}

void ThinToFewClues(Puzzle& p) {
  const int n = p.gridSize;
  const int middle = (n + 1) / 2;
  for (int r = 0; r < n; ++r) {
    std::uint16_t* row = &p.grid[r * n];
    bool keep = row[0] < middle;
    bool found = false;
    for (int c = 0; c < n; ++c) {
      // The switch happens at the middle digit, once per row; a row that
      // starts with it stays empty.
      if (!found && row[c] == middle) {
        found = true;
        keep = !keep && c != 0;
      }
      if (!keep) row[c] = 0;
    }
  }
}

void BDefaultClick(Workbench& wb) {
  if (wb.IsBusy()) return;
  wb.SyncVariants();
  Puzzle& p = wb.puzzle;
  const DefaultGridStart start = StartUnder(p.RulesInEffect(), p.HasRegions());
  if (start != DefaultGridStart::Pattern) {
    std::fill(p.grid.begin(), p.grid.end(), 0);
    if (start == DefaultGridStart::FirstRow) {
      for (int c = 0; c < p.gridSize; ++c) p.grid[c] = static_cast<std::uint16_t>(c + 1);
    }
    // The prepared grid replaces the puzzle; the grid that the solver makes
    // of it becomes the puzzle in its turn.
    wb.RecordGivens();
    BSATSolverClick(wb, SolveMode::Default);
  } else {
    FillPatternGrid(p);
    PrintCurrentPuzzle(wb);
    p.RebuildCandidates();
    wb.RecordGivens();
  }
  EnablePuzzleCommands(wb);
}

bool BLowClueGridClick(Workbench& wb) {
  if (wb.IsBusy()) return false;
  wb.SyncVariants();
  Puzzle& p = wb.puzzle;
  if (const std::string refusal = FewCluesRefusal(p.RulesInEffect(), p.HasRegions()); !refusal.empty()) {
    wb.Log("");
    wb.Log(refusal);
    wb.Log("");
    return false;
  }
  FillPatternGrid(p);
  ThinToFewClues(p);
  PrintCurrentPuzzle(wb);
  p.RebuildCandidates();
  wb.RecordGivens();
  wb.Log(StatusLine(p));
  wb.Log("");
  EnablePuzzleCommands(wb);
  return true;
}

}  // namespace quillion
