// The puzzle state: the grid of digits, the five candidate views and the two
// counters, with the operations that keep them in step.
//
// The five views hold the same set of (cell, digit) pairs, each sorted another
// way so that a whole unit of one digit is one BigInteger:
//
//   view       entry            bit j means
//   cellCands  [r*N + c]        digit j+1 is a candidate of cell (r, c)
//   rowCands   [r*N + d]        column j of row r holds digit d+1
//   colCands   [c*N + d]        row j of column c holds digit d+1
//   boxCands   [b*N + d]        position j of box b holds digit d+1
//   posCands   [p*N + d]        box j at position p holds digit d+1 (P variant)
//
// Digits are stored 1..N in the grid (0 = empty) and as indexes 0..N-1
// everywhere else. The variant rules in force are in `variants`; the
// workbench refreshes them from the switches whenever they may have changed.
#pragma once

#include <cstdint>
#include <vector>

#include "model/big_integer.h"
#include "model/geometry.h"

namespace quillion {

struct Variants {
  bool x = false;   // both main diagonals
  bool p = false;   // the cells at the same position of every box
  bool w = false;   // extra windows (square boxes only)
  bool nc = false;  // orthogonal neighbours never consecutive, 1 and N included

  friend bool operator==(const Variants&, const Variants&) = default;
};

class Puzzle : public Geometry {
 public:
  std::vector<std::uint16_t> grid;  // row-major, 0 = empty, 1..N = digit
  std::vector<BigInteger> cellCands, rowCands, colCands, boxCands, posCands;
  int placedCount = 0;  // digits placed since the last reset
  int candCount = 0;    // candidates eliminated since the last reset
  Variants variants;

  // Sizes the state for a new box size. The first cellCount cells of the grid
  // are kept, read in the new layout, and new cells are empty; a kept value
  // above the new grid size is emptied, so no digit ever lies outside 1..N.
  // The candidates and counters are rebuilt from the kept cells, so that they
  // describe the grid that is shown.
  void Resize(int rows, int cols);

  int CandidatesLeft() const { return varCount - candCount; }

  bool IsCandidate(int r, int c, int digit) const {  // digit 1..N
    return BigTest(cellCands[r * gridSize + c], digit - 1);
  }
  // Removes digit index d as a candidate of (r, c) from every view; counts it
  // only when it was there, so repeated eliminations are free.
  void EliminateCandidate(int r, int c, int d) {
    if (BigTest(cellCands[r * gridSize + c], d)) RemoveCandidate(r, c, d);
  }
  void RestoreCandidate(int r, int c, int d);
  bool CanPlace(int r, int c, int d) const;
  void PlaceDigit(int r, int c, int d);
  // After the caller has emptied (r, c): gives back the candidates that digit
  // index d ruled out, as far as the remaining digits allow. In its row,
  // column, box, position group (P) and diagonals (X) that is what CanPlace
  // allows, which ignores the diagonals, windows and NC+ neighbours, so a few
  // candidates may come back that those rules exclude (never one too few).
  // In its window (W) and at its NC+ neighbours every active rule is tested.
  void UnplaceDigit(int r, int c, int d);

  // Resets all views and both counters and places every digit of the grid
  // anew under the variants in force.
  void RebuildCandidates();

  // Whether (r, c) lies inside the grid.
  bool InGrid(int r, int c) const { return r >= 0 && r < gridSize && c >= 0 && c < gridSize; }
  int Cell(int r, int c) const { return grid[r * gridSize + c]; }

 private:
  void RemoveCandidate(int r, int c, int d);
  void ConditionalRestore(int r, int c, int d) {
    if (CanPlace(r, c, d)) RestoreCandidate(r, c, d);
  }
  // CanPlace, and no digit on a diagonal (X), in the window (W) or beside the
  // cell (NC+) rules digit index d out, for the rules in force.
  bool AllRulesAllow(int r, int c, int d) const;
  void RestoreWhereAllRulesAllow(int r, int c, int d) {
    if (AllRulesAllow(r, c, d)) RestoreCandidate(r, c, d);
  }
};

}  // namespace quillion
