// The search of any grid up to 64x64, under every rule. It keeps two views
// of the candidates, each a 64-bit mask:
//
//   cand [cell]           bit d: the cell may hold digit d+1
//   where[house * N + d]  bit i: member i of the house may hold digit d+1
//                         (members in the order of model/houses.h)
//
// A placed digit keeps its own bit in both. Every elimination updates both
// views, and a house whose members for a digit shrink is looked at again:
//  - one member left: the digit goes there (hidden single);
//  - in a box, all left in one row or column of it: the digit leaves the
//    rest of that row or column; in a row or column, all left in one box:
//    it leaves the rest of that box (locked candidates);
//  - a cell left with one digit takes it (naked single);
//  - a placed digit leaves the cells that must differ from it, and the
//    digits related to it leave its neighbours (NC+: no digit beside its
//    successor, N's successor being 1).
// Then it guesses on a cell with the fewest candidates.
#pragma once

#include <cstdint>
#include <vector>

#include "model/puzzle.h"
#include "search/search_question.h"

namespace quillion {

class CellSearch {
 public:
  // Whether grids of this shape are searched: N <= 64.
  static bool Fits(const Geometry& g);

  // The shape and rules in force; the tables are kept while they stay.
  void SetRules(const Geometry& g, RuleSet rules);

  // Counts the question's solutions up to its limit.
  SearchAnswer Run(const SearchQuestion& question);

 private:
  using Mask = std::uint64_t;

  // One state of the search.
  struct State {
    std::vector<Mask> cand;
    std::vector<Mask> where;
    std::vector<std::uint8_t> placed;
    int openCells = 0;
  };

  // A house that a cell belongs to, and the cell's member index in it.
  struct Membership {
    int house;
    int index;
  };

  bool Setup(State& s, const SearchQuestion& q);
  bool Eliminate(State& s, int cell, int digit);
  bool Assign(State& s, int cell, int digit);
  bool RemoveFromMembers(State& s, int house, Mask members, int digit);
  bool Settle(State& s, int houseDigit);
  bool Propagate(State& s);
  void ChooseBranch(const State& s, std::vector<CellDigit>& choices);
  void Branch(std::size_t depth);
  void Record(const State& s);
  void Notice(int houseDigit);
  void ClearQueues();

  // The shape and rules the tables below were made for.
  int boxRows_ = 0, boxCols_ = 0;
  RuleSet rules_;
  RegionLayout regions_;  // the boxes, or the irregular regions in their place
  ExtraRegions extraRegions_;
  bool prepared_ = false;

  int n_ = 0;
  int cells_ = 0;
  int houses_ = 0;  // rows 0..N-1, columns N..2N-1, boxes 2N..3N-1, then the rules' extra houses
  Mask full_ = 0;
  bool fits_ = false;             // every house lies inside the grid and N <= 64
  std::vector<int> houseCells_;   // per house its N cells in member order
  std::vector<int> memberStart_;  // per cell its memberships
  std::vector<Membership> members_;
  int words_ = 0;               // masks to a set of cells
  std::vector<Mask> peerSets_;  // per cell words_ masks: the other cells of its houses, and those that must differ
  // A cell tied to another by a rule: a neighbour under relation (an index
  // into relations_), or one that must differ (relation -1).
  struct Tie {
    int cell;
    int relation;
  };
  struct Relation {
    std::vector<Mask> related;  // per digit index the digits related to it
  };
  std::vector<int> tieStart_;  // per cell its ties: ties_[tieStart_[cell] .. tieStart_[cell + 1]]
  std::vector<Tie> ties_;
  std::vector<Relation> relations_;
  std::vector<Mask> boxRow_, boxColumn_;          // members of a box in its row i / column j
  std::vector<Mask> rowSegment_, columnSegment_;  // members of a row in box k of its band / of a column in band k
  std::vector<Mask> alongLine_, alongColumn_;     // per house * N + member: see SetRules

  std::vector<State> levels_;          // the state at every depth; their memory is kept between searches
  std::vector<int> cellQueue_;         // cells left with one candidate
  std::vector<int> houseQueue_;        // house * N + digit whose members changed
  std::vector<std::uint8_t> noticed_;  // per house * N + digit: in houseQueue_
  std::vector<Mask> housePlaced_;      // scratch for Setup
  // Scratch for ChooseBranch: the open cells, those with two candidates, the cells compared.
  std::vector<Mask> openSet_, pairSet_;
  std::vector<int> compared_;
  std::vector<std::vector<CellDigit>> choicesAt_;  // per depth the guesses on trial
  const SearchQuestion* question_ = nullptr;
  long guesses_ = 0;
  int found_ = 0;
  bool gaveUp_ = false;
  std::vector<std::uint16_t> first_;
};

}  // namespace quillion
