// One puzzle as a file holds it, apart from the workbench: its box size and
// rules, the digits of its grid with the givens among them, its candidates
// where it has any, and the notes about it (author, source, level, ...).
// The readers and writers of the foreign formats trade in records, and the
// workbench keeps the records of a collection that was read.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/puzzle.h"

namespace quillion {

// Bit d-1 set: digit d is a candidate. The formats that keep candidates hold
// grids of at most 35x35, so 64 bits are enough.
using CandidateMask = std::uint64_t;

// A note about a puzzle: a key of kInfoKeys and its text.
using PuzzleNote = std::pair<std::string, std::string>;

struct PuzzleRecord {
  int boxRows = 3;
  int boxCols = 3;
  RuleSet rules;
  RegionLayout regions;       // irregular regions in place of the boxes; the boxes when empty
  ExtraRegions extraRegions;  // the houses of the rule Extra regions; none when empty
  // Whether the format states the box size and the rules (f-puzzles, and the
  // classic 9x9 formats), so that reading it sets them.
  bool statesShape = false;
  std::vector<std::uint16_t> grid;    // row-major, 0 = empty, every digit shown
  std::vector<std::uint16_t> givens;  // the givens among them; a digit only in grid was placed
  // Per cell, the candidates of an empty cell; empty when the record keeps
  // none, so that they follow from the grid as after a paste.
  std::vector<CandidateMask> candidates;
  std::vector<PuzzleNote> notes;

  int GridSize() const { return boxRows * boxCols; }
  int CellCount() const { return GridSize() * GridSize(); }

  friend bool operator==(const PuzzleRecord&, const PuzzleRecord&) = default;
};

// The keys of the notes, in the order the formats write them.
inline constexpr const char* kInfoKeys[] = {"title",  "author", "description", "comment", "date",
                                            "source", "level",  "url",         "rules"};

}  // namespace quillion
