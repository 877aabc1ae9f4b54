#include "commands/candidate_commands.h"

#include <algorithm>

#include "model/candidates_in_step.h"
#include "shell/puzzle_change.h"

namespace quillion {

namespace {

// Records the state before a change of the candidates or colours alone, which the
// change scope of the commands does not count as a new puzzle.
void RecordCandidates(Workbench& wb, PuzzleState before) {
  if (wb.history.Enabled()) wb.history.Record(std::move(before));
}

}  // namespace

bool ToggleCandidate(Workbench& wb, int cell, int digit) {
  Puzzle& p = wb.puzzle;
  if (wb.IsBusy() || cell < 0 || cell >= p.cellCount || digit < 1 || digit > p.gridSize || p.grid[cell] != 0) {
    return false;
  }
  const int n = p.gridSize;
  const int d = digit - 1;
  PuzzleState before = CurrentState(wb);
  if (wb.struckByHand.size() != p.cellCands.size()) wb.struckByHand.assign(p.cellCands.size(), BigClear());
  if (BigTest(p.cellCands[cell], d)) {
    p.EliminateCandidate(cell / n, cell % n, d);
    BigSet(wb.struckByHand[cell], d);
  } else {
    // Only a candidate that the digits of the grid leave comes back.
    Puzzle rebuilt = p;
    rebuilt.RebuildCandidates();
    if (!BigTest(rebuilt.cellCands[cell], d)) return false;
    p.RestoreCandidate(cell / n, cell % n, d);
    BigReset(wb.struckByHand[cell], d);
  }
  RecordCandidates(wb, std::move(before));
  wb.hint = {};
  wb.panel.PuzzleChanged();
  return true;
}

void StrikeAgain(Puzzle& p, const std::vector<BigInteger>& struck) {
  if (struck.size() != p.cellCands.size()) return;
  const int n = p.gridSize;
  for (int cell = 0; cell < p.cellCount; ++cell) {
    if (p.grid[cell] != 0) continue;
    ForEachBit(BigAnd(p.cellCands[cell], struck[cell]), [&](int d) { p.EliminateCandidate(cell / n, cell % n, d); });
  }
}

bool StrikeByHandAgain(Workbench& wb) {
  if (wb.IsBusy() || wb.struckByHand.empty()) return false;
  const int before = wb.puzzle.candCount;
  StrikeAgain(wb.puzzle, wb.struckByHand);
  if (wb.puzzle.candCount == before) return false;
  wb.panel.PuzzleChanged();
  return true;
}

bool RebuildCandidatesByHand(Workbench& wb) {
  if (wb.IsBusy()) return false;
  PuzzleState before = CurrentState(wb);
  wb.SyncVariants();
  wb.puzzle.RebuildCandidates();
  wb.struckByHand.clear();
  const bool changed = CurrentState(wb) != before;
  if (changed) RecordCandidates(wb, std::move(before));
  wb.hint = {};
  wb.panel.PuzzleChanged();
  return changed;
}

bool ColourCell(Workbench& wb, int cell, int colour) {
  if (wb.IsBusy() || cell < 0 || cell >= wb.puzzle.cellCount || colour < 0 || colour > Workbench::kCellColours) {
    return false;
  }
  PuzzleState before = CurrentState(wb);
  if (wb.cellColours.size() != static_cast<std::size_t>(wb.puzzle.cellCount)) {
    wb.cellColours.assign(wb.puzzle.cellCount, 0);
  }
  const auto wanted = static_cast<std::uint8_t>(wb.cellColours[cell] == colour ? 0 : colour);
  if (wb.cellColours[cell] == wanted) return false;
  wb.cellColours[cell] = wanted;
  RecordCandidates(wb, std::move(before));
  wb.panel.PuzzleChanged();
  return true;
}

bool ClearColours(Workbench& wb) {
  if (wb.IsBusy() || std::all_of(wb.cellColours.begin(), wb.cellColours.end(), [](std::uint8_t c) { return c == 0; })) {
    return false;
  }
  PuzzleState before = CurrentState(wb);
  wb.cellColours.clear();
  RecordCandidates(wb, std::move(before));
  wb.panel.PuzzleChanged();
  return true;
}

}  // namespace quillion
