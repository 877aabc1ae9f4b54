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
//   posCands   [p*N + d]        box j at position p holds digit d+1
//
// Digits are stored 1..N in the grid (0 = empty) and as indexes 0..N-1
// everywhere else. The rules in force are in `rules` (model/rules.h); the
// workbench refreshes them from the switches whenever they may have changed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/big_integer.h"
#include "model/geometry.h"
#include "model/houses.h"
#include "model/rules.h"

namespace quillion {

class Puzzle : public Geometry {
 public:
  std::vector<std::uint16_t> grid;  // row-major, 0 = empty, 1..N = digit
  std::vector<BigInteger> cellCands, rowCands, colCands, boxCands, posCands;
  int placedCount = 0;  // digits placed since the last reset
  int candCount = 0;    // candidates eliminated since the last reset
  RuleSet rules;

  // Sizes the state for a new box size (a layout of regions stays while N
  // does). The first cellCount cells of the grid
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
  // Whether (r, c) is empty and digit index d is not yet in its row, column,
  // box or position group (when those are in force); the diagonals, windows,
  // must-differ cells and neighbours are not consulted.
  bool CanPlace(int r, int c, int d) const;
  void PlaceDigit(int r, int c, int d);
  // After the caller has emptied (r, c): gives back what digit index d ruled
  // out, exactly as far as the digits left allow under the rules in force:
  // every digit of (r, c) that none of them rules out, d wherever d+1 stood in
  // a house or a must-differ cell of (r, c), and at the neighbours of a
  // relation the digits related to d+1. From a state whose candidates are
  // those of a rebuild, the result is a rebuild of the grid left, also when
  // several cells are emptied before any of them is given back. Other
  // eliminations stay as they are.
  void UnplaceDigit(int r, int c, int d);

  // Resets all views and both counters and places every digit of the grid
  // anew under the rules in force.
  void RebuildCandidates();
  // Takes the layout of regions (the boxes when it does not fit N) and the
  // extra regions, and rebuilds the candidates when either changed.
  void ChangeRegions(const RegionLayout& layout, const ExtraRegions& extra = {});

  // The rules that take effect with this box shape (W needs square boxes of
  // side 2 or more). Kept for the last rules and shape asked about: the
  // candidate bookkeeping asks for every cell it gives a digit back to (a
  // puzzle serves one thread at a time, as its workbench does).
  RuleSet RulesInEffect() const {
    if (rules != effectFor_.rules || boxRows != effectFor_.boxRows || boxCols != effectFor_.boxCols ||
        HasRegions() != effectFor_.regions) {
      effectFor_ = {rules, boxRows, boxCols, HasRegions()};
      inEffect_ = InEffect(rules, boxRows, boxCols, HasRegions());
    }
    return inEffect_;
  }

  // Calls f(x, y, rule) for every cell that a rule in effect ties to (r, c):
  // the other members of its extra houses, its must-differ cells, the
  // neighbours of a relation. The ties go both ways (the offsets of a rule
  // come in pairs). A cell may come more than once, (r, c) itself never.
  // Without houses, the members of extra houses are left out.
  template <typename F>
  void ForEachRuleCell(int r, int c, F&& f, bool houses = true) const;
  // Calls f(x, y) for every cell that the rule ties to (r, c).
  template <typename F>
  void ForEachRuleCellOf(const RuleSpec& rule, int r, int c, F&& f) const;
  // Calls f(x, y, e) for every candidate that the rules take away when (r, c)
  // holds digit index d, beyond the cell and its row, column and box: d at
  // the cells of its extra houses and its must-differ cells, the digits
  // related to d at the neighbours of a relation.
  template <typename F>
  void ForEachRuleExclusion(int r, int c, int d, F&& f) const {
    ForEachRule(RulesInEffect(), [&](const RuleSpec& rule) {
      if (rule.form != RuleForm::Relation) {
        ForEachRuleCellOf(rule, r, c, [&](int x, int y) { f(x, y, d); });
        return;
      }
      // The related digits once, for all the neighbours.
      std::array<int, kMaxRelationDifferences> related{};
      int count = 0;
      ForEachRelated(rule.relation, d, gridSize, [&](int e) { related[count++] = e; });
      for (const CellOffset& o : rule.cells) {
        if (!InGrid(r + o.dr, c + o.dc)) continue;
        for (int i = 0; i < count; ++i) f(r + o.dr, c + o.dc, related[i]);
      }
    });
  }

  // Calls f(x, y) for every cell of the box (region) of (r, c), (r, c)
  // included, in position order.
  template <typename F>
  void ForEachBoxCell(int r, int c, F&& f) const {
    if (HasRegions()) {
      const int b = BoxOf(r, c);
      for (int k = 0; k < gridSize; ++k) f(BoxCellRow(b, k), BoxCellCol(b, k));
      return;
    }
    // The box's cells row by row from its top-left corner: position order
    // without a division per cell.
    const int top = r - r % boxRows, left = c - c % boxCols;
    for (int x = top; x < top + boxRows; ++x) {
      for (int y = left; y < left + boxCols; ++y) f(x, y);
    }
  }

  // Walks the row, the column and the box (region) of (r, c) in one pass:
  // step(k) for k = 0..N-1, and cell(x, y) for every cell of the row, of the
  // column and of the box, (r, c) among them. With boxes, the k-th cell of
  // each comes in the same step, the box's row by row from its top-left
  // corner (position order without a division per cell).
  template <typename Step, typename Cell>
  void ForEachPeerWalk(int r, int c, Step&& step, Cell&& cell) const {
    const int n = gridSize;
    // One call of cell for each of the three in the loop, so that it is
    // inlined; a region's cells come from its table.
    const std::int32_t* region = HasRegions() ? &RegionCells()[BoxOf(r, c) * n] : nullptr;
    const int boxLeft = c - c % boxCols;
    int boxRow = r - r % boxRows;
    int boxCol = boxLeft;
    for (int k = 0; k < n; ++k) {
      step(k);
      cell(r, k);
      cell(k, c);
      if (region != nullptr) [[unlikely]] {
        cell(region[k] / n, region[k] % n);
        continue;
      }
      cell(boxRow, boxCol);
      if (++boxCol == boxLeft + boxCols) {
        boxCol = boxLeft;
        ++boxRow;
      }
    }
  }

  // Whether (r, c) lies inside the grid.
  bool InGrid(int r, int c) const { return r >= 0 && r < gridSize && c >= 0 && c < gridSize; }
  int Cell(int r, int c) const { return grid[r * gridSize + c]; }

 private:
  struct RulesAndShape {
    RuleSet rules;
    int boxRows = 0, boxCols = 0;
    bool regions = false;
  };
  mutable RulesAndShape effectFor_;
  mutable RuleSet inEffect_;

  void RemoveCandidate(int r, int c, int d);
  // The houses that hold one digit: bit i of rows is set when row i holds
  // it, and so on for columns, boxes and the extra houses of each kind in
  // force (in the order of ForEachExtraKind).
  struct DigitHouses {
    BigInteger rows, cols, boxes;
    std::array<HouseKind, 8> kinds{};
    std::array<BigInteger, 8> extra{};
    int extraKinds = 0;
    bool cellRules = false;  // a rule of must-differ cells or of neighbours is in force
  };
  // The houses of digit index d, in one pass over the grid.
  DigitHouses HousesHolding(int d) const;
  // Whether a filled cell rules out digit index d at (r, c) under the rules in
  // force: a house of (r, c) holds d+1 (houses = HousesHolding(d)), a
  // must-differ cell holds it, or a neighbour holds a related digit.
  bool RuledOut(const DigitHouses& houses, int r, int c, int d) const;
  // The digit indexes that the filled cells rule out of (r, c): those of its
  // houses and must-differ cells, and those related to the digits of its
  // neighbours.
  BigInteger DigitsRuledOut(int r, int c) const;
  // Adds to digits those that the filled must-differ cells and neighbours of
  // (r, c) rule out of it.
  void AddCellRuleDigits(int r, int c, BigInteger& digits) const;
};

template <typename F>
void Puzzle::ForEachRuleCell(int r, int c, F&& f, bool houses) const {
  ForEachRule(RulesInEffect(), [&](const RuleSpec& rule) {
    if (rule.form == RuleForm::ExtraHouses && !houses) return;
    ForEachRuleCellOf(rule, r, c, [&](int x, int y) { f(x, y, rule); });
  });
}

template <typename F>
void Puzzle::ForEachRuleCellOf(const RuleSpec& rule, int r, int c, F&& f) const {
  if (rule.form == RuleForm::ExtraHouses) {
    for (HouseKind kind : rule.houses) {
      const int house = HouseOfCell(*this, kind, r, c);
      if (house < 0) continue;
      ForEachMember(*this, kind, house, [&](int x, int y) {
        if (x != r || y != c) f(x, y);
      });
    }
    return;
  }
  for (const CellOffset& o : rule.cells) {
    if (InGrid(r + o.dr, c + o.dc)) f(r + o.dr, c + o.dc);
  }
}

}  // namespace quillion
