#include "textio/puzzle_records.h"

#include <algorithm>

#include "textio/formats/format_detection.h"
#include "textio/formats/record_tools.h"
#include "textio/printer.h"

namespace quillion {

namespace {

// Whether the candidate views belong to the grid: no filled cell has a
// candidate and every filled cell was placed. Some commands leave them
// behind (a solver answer, a shuffle) until the next rebuild.
bool ViewsFollowGrid(const Puzzle& p) {
  int filled = 0;
  for (int cell = 0; cell < p.cellCount; ++cell) {
    if (p.grid[cell] == 0) continue;
    if (BigNonEmpty(p.cellCands[cell])) return false;
    ++filled;
  }
  return filled == p.placedCount;
}

}  // namespace

PuzzleRecord CurrentRecord(Workbench& wb) {
  wb.SyncVariants();
  const Puzzle& p = wb.puzzle;
  PuzzleRecord record = EmptyRecord(p.boxRows, p.boxCols);
  record.rules = p.rules;
  record.regions = p.regions;
  if (p.RulesInEffect().Has(Rule::ExtraRegions)) record.extraRegions = p.extraRegions;
  record.grid = p.grid;
  for (std::size_t cell = 0; cell < record.grid.size(); ++cell) {
    if (wb.IsGiven(static_cast<int>(cell))) record.givens[cell] = record.grid[cell];
  }
  if (p.gridSize <= 64 && ViewsFollowGrid(p)) {
    std::vector<CandidateMask> masks(record.grid.size(), 0);
    for (std::size_t cell = 0; cell < masks.size(); ++cell) {
      if (record.grid[cell] == 0) masks[cell] = p.cellCands[cell].words[0];
    }
    SetCandidates(record, std::move(masks));
  }
  record.notes = wb.puzzleNotes;
  return record;
}

void PlaceRecord(Workbench& wb, const PuzzleRecord& record) {
  // A record's own regions are taken; one that states its shape without
  // regions brings the boxes back, unless the command line gave regions.
  if (!record.regions.IsBoxes() || (record.statesShape && !wb.shapeLock.regions)) wb.regionLayout = record.regions;
  // Extra regions come with their rule, as a file states it.
  if (record.statesShape || !record.extraRegions.Empty()) wb.extraRegions = record.extraRegions;
  wb.SyncVariants();
  Puzzle& p = wb.puzzle;
  p.grid = record.grid;
  p.RebuildCandidates();
  if (!record.candidates.empty()) {
    for (int cell = 0; cell < p.cellCount; ++cell) {
      if (p.grid[cell] != 0) continue;
      for (int d = 0; d < p.gridSize; ++d) {
        if (((record.candidates[static_cast<std::size_t>(cell)] >> d) & 1u) == 0) {
          p.EliminateCandidate(cell / p.gridSize, cell % p.gridSize, d);
        }
      }
    }
  }
  wb.lastPuzzleString = OneLineForm(p);
  wb.RecordGivens();
  wb.givens = record.givens;
  wb.puzzleNotes = record.notes;
}

WrittenDocument WriteCurrentPuzzle(Workbench& wb, FormatId format) {
  return WriteFormat(format, {CurrentRecord(wb)}, Layout::Document);
}

}  // namespace quillion
