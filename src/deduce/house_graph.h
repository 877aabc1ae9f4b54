// The houses of the rules in force, as the techniques beyond the specified
// ones see the grid: rows, columns and boxes and the extra houses of the
// rules (both diagonals of X, the position groups of P, the windows of W)
// alike, each a set of N cells that holds every digit once (model/houses.h
// lists them). On top of them:
//
//   Sees(a, b)            two cells cannot hold the same digit: they share a
//                         house, or a rule makes them differ (anti-knight)
//   Places(pz, h, d)      the members of house h where digit d is a candidate
//   StrongLinks(pz, d)    conjugate pairs: the two cells of a house that alone
//                         can take d, so one of them holds it
//   Excludes(a, d, b, e)  the two candidates cannot both be true (a weak link)
//   BivalueCells(pz)      the empty cells with exactly two candidates
//
// Cells are indexes r*N + c. Cells that must differ are no house (they need
// not hold every digit), so they give no strong link; a relation of
// neighbours (NC+) makes no cell see another, since two neighbours may hold
// the same digit. Every elimination drawn from "sees" holds under every rule,
// and one drawn from houses alone as well, since a rule only removes
// solutions. The chain techniques take a relation's own links (a digit
// beside one related to it) from Excludes.
//
// HousesInForce keeps one graph per thread for the shape and rules last
// asked for; a technique takes it at the start of a call.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/big_integer.h"
#include "model/houses.h"
#include "model/puzzle.h"

namespace quillion {

// One conjugate pair: the only two places of a digit in a house.
struct StrongLink {
  int a;      // cell, the first in the house's member order
  int b;      // cell
  int house;  // index into HouseGraph's houses
};

class HouseGraph {
 public:
  HouseGraph(const Geometry& g, RuleSet rules);

  int GridSize() const { return n_; }
  int HouseCount() const { return static_cast<int>(kinds_.size()); }
  HouseKind KindOf(int house) const { return kinds_[house]; }
  // The N cells of the house in member order (model/houses.h).
  std::span<const int> CellsOf(int house) const { return {&cells_[house * n_], static_cast<std::size_t>(n_)}; }
  // The houses that hold the cell.
  std::span<const int> HousesOf(int cell) const {
    return {&housesOf_[houseStart_[cell]], static_cast<std::size_t>(houseStart_[cell + 1] - houseStart_[cell])};
  }
  // "row 3", "column 5", "box 2", "diagonal", "anti-diagonal", "position 4",
  // "window 1": the house as the log lines name it.
  std::string Name(int house) const;

  // Whether two different cells cannot hold the same digit: they share a
  // house, or must differ.
  bool Sees(int a, int b) const;
  // The cells that the cell sees (each once, itself not), in increasing order.
  void PeersOf(int cell, std::vector<int>& peers) const;
  // Whether digit index d in cell a and digit index e in cell b cannot both
  // be true: two digits of one cell, one digit in cells that see each other,
  // or related digits in neighbours of a relation.
  bool Excludes(int a, int d, int b, int e) const;
  // The cells beside the cell under a relation of the rules in force (each
  // once, itself not), in increasing order; none without one.
  void RelationNeighboursOf(int cell, std::vector<int>& neighbours) const;
  // Calls f(other, e) for every candidate that digit index d in the cell
  // rules out elsewhere: d in the cells it sees, the related digits at its
  // neighbours. A candidate may come more than once.
  template <typename F>
  void ForEachExclusion(int cell, int d, F&& f) const {
    for (int h : HousesOf(cell)) {
      for (int other : CellsOf(h)) {
        if (other != cell) f(other, d);
      }
    }
    const int r = cell / n_, c = cell % n_;
    for (const CellOffset& o : mustDiffer_) {
      if (InGrid(r + o.dr, c + o.dc)) f((r + o.dr) * n_ + c + o.dc, d);
    }
    for (const RuleSpec* rule : relations_) {
      for (const CellOffset& o : rule->cells) {
        if (!InGrid(r + o.dr, c + o.dc)) continue;
        ForEachRelated(rule->relation, d, n_, [&](int e) { f((r + o.dr) * n_ + c + o.dc, e); });
      }
    }
  }

  // The members of the house (bits of member indexes) where digit index d is
  // still a candidate.
  BigInteger Places(const Puzzle& pz, int house, int d) const;
  // The conjugate pairs of digit index d, house by house; a pair of cells
  // that is conjugate in two houses (a row and a box) is listed once.
  std::vector<StrongLink> StrongLinks(const Puzzle& pz, int d) const;

 private:
  bool InGrid(int r, int c) const { return r >= 0 && r < n_ && c >= 0 && c < n_; }
  bool MustDiffer(int a, int b) const;

  int n_;
  bool regions_;  // irregular regions in place of the boxes: named "region"
  std::vector<HouseKind> kinds_;
  std::vector<int> indexInKind_;
  std::vector<int> cells_;  // HouseCount() * N
  std::vector<int> houseStart_, housesOf_;
  int kindsInForce_ = 0;         // rows, columns, boxes, then the extra kinds
  std::vector<int> houseIndex_;  // per cell, per kind in force: its house of that kind, or -1
  OffsetList mustDiffer_;
  std::vector<const RuleSpec*> relations_;
};

// The graph of the puzzle's shape and rules in force, kept per thread.
const HouseGraph& HousesInForce(const Puzzle& pz);

// The empty cells with exactly two candidates, in increasing order.
std::vector<int> BivalueCells(const Puzzle& pz);

// "(4,7)": the digits of a set counted from 1, as the log lines write a
// cell's candidates.
std::string DigitList(const BigInteger& digits);

// "r1c2 r3c4 " for cell indexes, each followed by a blank, as the log lines
// list the cells that lose a candidate.
std::string CellList(const std::vector<int>& cells, int n);

}  // namespace quillion
