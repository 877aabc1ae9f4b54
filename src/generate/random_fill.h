// A randomised search for a full grid under any rules in force: every house
// of model/houses.h holds every digit once, cells that must differ hold
// different digits, and no digit stands beside one related to it (NC+: its
// successor, N's successor being 1).
//
// It works as an exact-cover search: the items to cover are the cells and
// the (house, digit) pairs; each item counts its remaining options (the
// candidates of a cell, the cells of a house that may still take a digit)
// and sits in a bucket by that count. The search always branches on an item
// with the fewest options, so singles of both kinds come first as moves with
// one option, and tries the options in random order. Candidates are bit sets;
// every change goes on a trail and is undone by walking back along it.
//
// Runs restart with fresh random orders after a number of dead ends that
// follows the Luby sequence. A run that searches its whole tree without a
// grid proves that the rules allow none.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "generate/grid_random.h"
#include "model/puzzle.h"

namespace quillion {

enum class FillOutcome {
  Filled,  // a grid was found
  NoGrid,  // a run searched every possibility: the rules allow no grid
  GaveUp,  // the effort limit came first
  Stopped  // stop() returned true
};

struct FillResult {
  FillOutcome outcome = FillOutcome::GaveUp;
  std::vector<std::uint16_t> grid;  // Filled: row-major, digits 1..N
  std::uint64_t deadEnds = 0;       // over all runs
  std::uint64_t work = 0;           // assignments and eliminations made, over all runs
  int runs = 0;
};

class RandomFill {
 public:
  // With regions: irregular regions in place of the boxes.
  RandomFill(int boxRows, int boxCols, RuleSet rules, const RegionLayout& regions = {}, const ExtraRegions& extra = {});

  // Searches until a grid is found, none can exist, maxWork assignments and
  // eliminations are spent over all runs (the effort limit, which takes
  // about as long at every size), or stop() (asked every few thousand moves)
  // says so. stop may be empty.
  FillResult Fill(GridRandom& random, std::uint64_t maxWork, const std::function<bool()>& stop);

  // Dead ends of the first run; each later run gets a Luby multiple of it.
  static constexpr std::uint64_t kRunUnit = 64;

 private:
  enum class RunEnd { Filled, Exhausted, OutOfBudget, Stopped };
  struct TrailEntry {
    int cell;
    int digit;
    bool assigned;  // an assignment; otherwise an elimination
  };
  struct Frame {
    int optionStart;  // into options_
    int optionCount;
    int next;               // the option to try next
    std::size_t trailMark;  // the trail before the first option
  };

  // Items: cells 0 .. cells-1, then (house h, digit d) at cells + h*N + d.
  int HouseItem(int house, int digit) const { return cells_ + house * n_ + digit; }
  bool HasCandidate(int cell, int digit) const {
    return (cand_[static_cast<std::size_t>(cell) * words_ + (digit >> 6)] >> (digit & 63)) & 1u;
  }

  void Reset();
  RunEnd Run(GridRandom& random, std::uint64_t budget, std::uint64_t maxWork, FillResult& totals,
             const std::function<bool()>& stop);
  void PushFrame(int item, GridRandom& random);
  void Assign(int cell, int digit);
  void Eliminate(int cell, int digit);
  void Undo(std::size_t mark);
  // A relation (NC+): a cell left with two digits rules out, beside it, a
  // digit related to both.
  void PropagateNeighbours();

  void Link(int item);
  void Unlink(int item);
  void Activate(int item);
  void Deactivate(int item);
  void Decrement(int item);
  void Increment(int item);

  // The rules, fixed for the shape.
  int n_ = 0, cells_ = 0, words_ = 0, items_ = 0;
  std::vector<int> houseCells_;         // house h: cells h*N .. h*N+N-1
  std::vector<int> cellHouses_;         // per cell kMaxHouses entries, -1 after the last
  static constexpr int kMaxHouses = 8;  // row, column, box, position, window, two diagonals, extra region
  // A cell tied to another by a rule: its neighbour under relation (an index
  // into relations_), or one that must differ from it (relation -1).
  struct Tie {
    int cell;
    int relation;
  };
  std::vector<const DigitRelation*> relations_;
  std::vector<int> tiedStart_;  // per cell its ties: tied_[tiedStart_[cell] .. tiedStart_[cell + 1]]
  std::vector<Tie> tied_;

  // The search state.
  std::vector<std::uint64_t> cand_;      // per cell `words_` words
  std::vector<int> digit_;               // per cell: its digit index, or -1
  std::vector<int> count_;               // per item: its options
  std::vector<std::uint8_t> active_;     // per item: not covered yet
  std::vector<int> next_, prev_, head_;  // the buckets by count: lists of active items
  std::vector<TrailEntry> trail_;
  std::vector<Frame> frames_;
  std::vector<int> options_;  // cell * N + digit
  std::vector<int> twoLeft_;  // under a relation: cells just left with two candidates
  bool conflict_ = false;     // an assigned cell lost its digit (a relation, cells that must differ)
  std::uint64_t work_ = 0;    // assignments and eliminations made
};

}  // namespace quillion
