/*
 * Counts the grids that satisfy a puzzle, stopping at two, by depth-first search over 64-bit
 * candidate masks. Count first has Prepare lay out flat tables of houses, peers and neighbours,
 * then loads the grid into levels_[0] and hands over to Branch. Branch lets Propagate place
 * whatever is forced, then guesses a digit and recurses on a copy of the state one level deeper.
 * Assign and Eliminate make the changes to a state that is in use, and cells that drop to one
 * candidate wait in queue_, which all depths share. A false return from any of them means that the
 * state admits no solution and is to be dropped.
 */
#include "solver/grid_search.h"

#include <algorithm>
#include <bit>

#include "model/houses.h"

namespace quillion {

namespace {

constexpr int kMaxSearchGridSize = 64;

// A 9x9 search makes over a thousand guesses a millisecond: the budget gives
// up on a 9x9 grid after some 20 ms (the hardest known puzzles take a few
// hundred guesses), and shrinks with the cells of a larger grid, whose
// guesses cost more.
constexpr long kBudgetCellGuesses = 2'000'000;

}  // namespace

// A 9x9 grid gets 2,000,000 / 81 = 24,691 guesses, a 16x16 grid 7,812.
long GridSearch::DefaultBudget(const Puzzle& puzzle) {
  return std::max(50L, kBudgetCellGuesses / std::max(1, puzzle.cellCount));
}

// The tables depend only on the shape and the variants, so searches of further puzzles of the same
// kind reuse them. Anything new that the tables come to depend on must join this comparison, or
// stale tables would be used.
void GridSearch::Prepare(const Puzzle& p) {
  if (prepared_ && boxRows_ == p.boxRows && boxCols_ == p.boxCols && variants_ == p.variants) return;
  prepared_ = true;
  boxRows_ = p.boxRows;
  boxCols_ = p.boxCols;
  variants_ = p.variants;
  n_ = p.gridSize;
  cells_ = p.cellCount;
  // Shifting a 64-bit value by 64 is undefined, hence the separate case; N = 9 gives 511, nine set
  // bits.
  full_ = n_ >= 64 ? ~Mask{0} : (Mask{1} << n_) - 1;
  fits_ = n_ <= kMaxSearchGridSize;
  houseCells_.clear();
  if (!fits_) return;

  std::vector<CellRef> refs;
  for (HouseKind kind : HouseKindsInForce(p.variants)) {
    for (int i = 0; i < HouseCount(p, kind); ++i) {
      HouseCells(p, kind, i, refs);
      for (const CellRef& ref : refs) {
        // The index pushed for a cell outside the grid may be out of range, but the return after
        // the loops comes before any use of it.
        if (!p.InGrid(ref.r, ref.c)) fits_ = false;
        houseCells_.push_back(ref.r * n_ + ref.c);
      }
    }
  }
  if (!fits_) return;

  std::vector<std::vector<int>> housesOf(static_cast<std::size_t>(cells_));
  const int houses = static_cast<int>(houseCells_.size()) / n_;
  for (int h = 0; h < houses; ++h) {
    for (int k = 0; k < n_; ++k) housesOf[houseCells_[h * n_ + k]].push_back(h);
  }
  // The entries of a cell run from its start up to the start of the next cell, so each start table
  // has one element more than there are cells.
  houseStart_.assign(1, 0);
  housesOf_.clear();
  for (const std::vector<int>& list : housesOf) {
    housesOf_.insert(housesOf_.end(), list.begin(), list.end());
    houseStart_.push_back(static_cast<int>(housesOf_.size()));
  }
  // Marks hold the number of the cell being handled, so they need no clearing between cells.
  // Marking the cell itself first keeps it out of its own peers.
  std::vector<int> seenBy(static_cast<std::size_t>(cells_), -1);
  peerStart_.assign(1, 0);
  peers_.clear();
  neighbourStart_.assign(1, 0);
  neighbours_.clear();
  for (int cell = 0; cell < cells_; ++cell) {
    seenBy[cell] = cell;
    for (int h : housesOf[cell]) {
      for (int k = 0; k < n_; ++k) {
        const int other = houseCells_[h * n_ + k];
        if (seenBy[other] != cell) {
          seenBy[other] = cell;
          peers_.push_back(other);
        }
      }
    }
    peerStart_.push_back(static_cast<int>(peers_.size()));
    if (p.variants.nc) {
      const int r = cell / n_, c = cell % n_;
      for (const CellRef& d : {CellRef{-1, 0}, CellRef{1, 0}, CellRef{0, -1}, CellRef{0, 1}}) {
        if (p.InGrid(r + d.r, c + d.c)) neighbours_.push_back((r + d.r) * n_ + c + d.c);
      }
    }
    neighbourStart_.push_back(static_cast<int>(neighbours_.size()));
  }
}

bool GridSearch::Eliminate(State& s, int cell, Mask bits) {
  Mask m = s.cand[cell];
  if ((m & bits) == 0) return true;
  m &= ~bits;
  s.cand[cell] = m;
  if (m == 0) return false;  // also a placed cell that loses its digit: two of a kind
  // A cell gets here with one bit left only when it has just lost another, so it is queued once.
  if (!s.placed[cell] && (m & (m - 1)) == 0) queue_.push_back(cell);
  return true;
}

// The cell must not be placed yet, or open would count it twice. On false the state is left half
// updated.
bool GridSearch::Assign(State& s, int cell, Mask bit) {
  s.cand[cell] = bit;
  s.placed[cell] = 1;
  --s.open;
  for (int i = houseStart_[cell]; i < houseStart_[cell + 1]; ++i) s.housePlaced[housesOf_[i]] |= bit;
  for (int i = peerStart_[cell]; i < peerStart_[cell + 1]; ++i) {
    if (!Eliminate(s, peers_[i], bit)) return false;
  }
  if (neighbourStart_[cell] < neighbourStart_[cell + 1]) {
    // The digit's successor and predecessor, N and 1 counting as consecutive.
    const Mask next = bit == (Mask{1} << (n_ - 1)) ? Mask{1} : bit << 1;
    // With N = 9, a placed 9 takes 1 and 8 from its neighbours, and a placed 1 takes 2 and 9.
    const Mask previous = bit == 1 ? Mask{1} << (n_ - 1) : bit >> 1;
    for (int i = neighbourStart_[cell]; i < neighbourStart_[cell + 1]; ++i) {
      if (!Eliminate(s, neighbours_[i], next | previous)) return false;
    }
  }
  return true;
}

bool GridSearch::Propagate(State& s) {
  const int houses = static_cast<int>(houseCells_.size()) / n_;
  for (;;) {
    while (!queue_.empty()) {
      const int cell = queue_.back();
      queue_.pop_back();
      // A hidden single may have placed the cell while it waited in the queue.
      if (!s.placed[cell] && !Assign(s, cell, s.cand[cell])) return false;
    }
    if (s.open == 0) return true;
    // Hidden singles: every house holds every digit once.
    bool placedAny = false;
    for (int h = 0; h < houses; ++h) {
      const Mask fixed = s.housePlaced[h];
      if (fixed == full_) continue;
      const int* house = &houseCells_[h * n_];
      // Candidates {1,2}, {1,2}, {1,3} with N = 3 end with once = 111 and twice = 011 in binary,
      // so 3 has a single place, the third cell.
      Mask once = 0, twice = 0;
      for (int k = 0; k < n_; ++k) {
        const Mask m = s.cand[house[k]];
        twice |= once & m;
        once |= m;
      }
      if (once != full_) return false;
      for (Mask hidden = once & ~twice & ~fixed; hidden != 0; hidden &= hidden - 1) {
        const Mask bit = hidden & (~hidden + 1);
        int k = 0;
        while (k < n_ && (s.cand[house[k]] & bit) == 0) ++k;
        if (k == n_) return false;  // an earlier single of this house took its only place
        if (!s.placed[house[k]]) {
          if (!Assign(s, house[k], bit)) return false;
          placedAny = true;
        }
      }
    }
    if (!placedAny && queue_.empty()) return true;
  }
}

void GridSearch::Branch(std::size_t depth) {
  State& s = levels_[depth];
  if (!Propagate(s)) return;
  if (s.open == 0) {
    if (++found_ == 1) {
      first_.resize(static_cast<std::size_t>(cells_));
      for (int cell = 0; cell < cells_; ++cell) {
        first_[cell] = static_cast<std::uint16_t>(std::countr_zero(s.cand[cell]) + 1);
      }
    }
    return;
  }
  // After Propagate every open cell has at least two candidates, so the scan can stop at the first
  // cell with two.
  int chosen = -1, fewest = n_ + 1;
  for (int cell = 0; cell < cells_ && fewest > 2; ++cell) {
    if (s.placed[cell]) continue;
    const int count = std::popcount(s.cand[cell]);
    if (count < fewest) {
      fewest = count;
      chosen = cell;
    }
  }
  for (Mask left = s.cand[chosen]; left != 0 && found_ < 2 && !gaveUp_;) {
    const Mask bit = left & (~left + 1);
    left &= left - 1;
    if (++guesses_ > budget_) {
      gaveUp_ = true;
      return;
    }
    // A branch that failed may have left cells of its own state in the queue.
    queue_.clear();
    if (left == 0) {  // the last digit of the cell: no state to keep for a later one
      if (Assign(s, chosen, bit)) Branch(depth);
      return;
    }
    State& child = levels_[depth + 1];
    child = s;
    if (Assign(child, chosen, bit)) Branch(depth + 1);
  }
}

SearchResult GridSearch::Count(const Puzzle& p, long guessBudget) {
  Prepare(p);
  if (!fits_) return {};
  // Each deeper level has at least one more cell placed, so this depth suffices. Resizing during
  // the search would invalidate the State references that Branch holds.
  if (levels_.size() < static_cast<std::size_t>(cells_) + 1) levels_.resize(static_cast<std::size_t>(cells_) + 1);
  budget_ = guessBudget;
  guesses_ = 0;
  found_ = 0;
  gaveUp_ = false;
  queue_.clear();

  State& s = levels_[0];
  s.cand.assign(static_cast<std::size_t>(cells_), 0);
  s.placed.assign(static_cast<std::size_t>(cells_), 0);
  s.housePlaced.assign(houseCells_.size() / static_cast<std::size_t>(n_), 0);
  s.open = cells_;
  // All masks are set before the first Assign, which removes digits from peers and would otherwise
  // have its work overwritten.
  for (int cell = 0; cell < cells_; ++cell) {
    const int digit = p.grid[cell];
    const Mask m = digit != 0 ? Mask{1} << (digit - 1) : p.cellCands[cell].words[0];
    if (m == 0) return {SolutionCount::None, {}};  // an empty cell without candidates
    s.cand[cell] = m;
    if (digit == 0 && (m & (m - 1)) == 0) queue_.push_back(cell);
  }
  for (int cell = 0; cell < cells_; ++cell) {
    const int digit = p.grid[cell];
    if (digit != 0 && !Assign(s, cell, Mask{1} << (digit - 1))) return {SolutionCount::None, {}};
  }
  Branch(0);

  if (found_ >= 2) return {SolutionCount::Several, {}};
  // One solution found before giving up proves nothing about a second, so the answer stays
  // Unknown.
  if (gaveUp_) return {};
  if (found_ == 0) return {SolutionCount::None, {}};
  return {SolutionCount::One, first_};
}

}  // namespace quillion
