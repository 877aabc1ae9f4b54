#include "textio/formats/record_tools.h"

#include <algorithm>
#include <bit>

namespace quillion {

PuzzleRecord EmptyRecord(int boxRows, int boxCols) {
  PuzzleRecord record;
  record.boxRows = boxRows;
  record.boxCols = boxCols;
  record.grid.assign(static_cast<std::size_t>(record.CellCount()), 0);
  record.givens = record.grid;
  return record;
}

std::vector<CandidateMask> RebuiltCandidates(const PuzzleRecord& record) {
  Puzzle puzzle;
  puzzle.rules = record.rules;
  puzzle.Resize(record.boxRows, record.boxCols);
  puzzle.SetRegions(record.regions);
  puzzle.SetExtraRegions(record.extraRegions);
  puzzle.grid = record.grid;
  puzzle.RebuildCandidates();
  std::vector<CandidateMask> masks(puzzle.cellCands.size(), 0);
  for (std::size_t cell = 0; cell < masks.size(); ++cell) {
    if (puzzle.grid[cell] == 0) masks[cell] = puzzle.cellCands[cell].words[0];
  }
  return masks;
}

bool HoldsEliminations(const PuzzleRecord& record) {
  return !record.candidates.empty() && record.candidates != RebuiltCandidates(record);
}

void SetCandidates(PuzzleRecord& record, std::vector<CandidateMask> masks) {
  const std::vector<CandidateMask> rebuilt = RebuiltCandidates(record);
  for (std::size_t cell = 0; cell < masks.size(); ++cell) masks[cell] &= rebuilt[cell];
  if (masks == rebuilt) {
    record.candidates.clear();
  } else {
    record.candidates = std::move(masks);
  }
}

std::vector<CandidateMask> CandidatesOf(const PuzzleRecord& record) {
  return record.candidates.empty() ? RebuiltCandidates(record) : record.candidates;
}

std::vector<CandidateMask> WrittenCandidates(const PuzzleRecord& record) {
  const std::vector<CandidateMask> rebuilt = RebuiltCandidates(record);
  std::vector<CandidateMask> masks = CandidatesOf(record);
  const CandidateMask all = AllDigits(record.GridSize());
  for (std::size_t cell = 0; cell < masks.size(); ++cell) {
    if (record.grid[cell] != 0) {
      masks[cell] = CandidateMask{1} << (record.grid[cell] - 1);
    } else if (std::popcount(masks[cell]) == 1) {
      masks[cell] |= all & ~rebuilt[cell];
    }
  }
  return masks;
}

bool HoldsPlacedDigits(const PuzzleRecord& record) { return record.grid != record.givens; }

void PlaceGiven(PuzzleRecord& record, int cell, int digit) {
  record.grid[static_cast<std::size_t>(cell)] = static_cast<std::uint16_t>(digit);
  record.givens[static_cast<std::size_t>(cell)] = static_cast<std::uint16_t>(digit);
}

std::string RulesText(RuleSet rules) { return RuleNames(rules, ", ", " and "); }

std::string CannotHold(std::string_view title, std::string_view what) {
  return std::string(title) + " cannot hold " + std::string(what) + ": nothing written.";
}

std::string ClassicRefusal(const PuzzleRecord& record, std::string_view title, int boxRows, int boxCols) {
  if (record.boxRows != boxRows || record.boxCols != boxCols) {
    return CannotHold(title, "box size " + std::to_string(record.boxRows) + "x" + std::to_string(record.boxCols) +
                                 " (only " + std::to_string(boxRows) + "x" + std::to_string(boxCols) + ")");
  }
  if (!record.rules.Empty()) return CannotHold(title, "the rules " + RulesText(record.rules));
  return "";
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(
      line.begin(), line.end(), [](char ch) { return ch == '\n' || ch == '\r' || ch == '\t'; }, ' ');
  return line;
}

PuzzleRecord RecordFor(const ReadContext& context) {
  PuzzleRecord record = EmptyRecord(context.boxRows, context.boxCols);
  record.rules = context.rules;
  return record;
}

std::string NineByNineNeeded(const ReadContext& context, std::string_view title) {
  if (context.boxRows * context.boxCols == 9) return "";
  return "The text is a " + std::string(title) + ", which holds 9x9 grids: set the box size to 3x3 to read it.";
}

}  // namespace quillion
