// Unique rectangles and unique loops, types 1 to 4.
//
// A deadly pattern is a set of empty cells that all hold two digits a and b
// among their candidates, every house holding none or two of them: four
// cells in two rows, two columns and two boxes (a rectangle), or a longer
// loop (six cells in three rows, columns and boxes, ...). Were they all a or
// b, exchanging a and b in them would give a second solution, since each
// house holds one a and one b of them either way and none of them is a
// given. So in a puzzle known to have one solution some cell of the pattern
// takes another digit (its "extras" are its candidates besides a and b):
//
//   type 1  one cell has extras: it loses a and b
//   type 2  the cells with extras hold the same one extra c: c goes from
//           every cell that sees all of them
//   type 4  two cells with extras share a house where a has no place but
//           them: one of them is a, the other then not b, so neither is b
//   type 3  two cells with extras share a house: their extras act as one
//           cell, which with k - 1 other cells of the house holds k digits
//           (a naked subset): the house's other cells lose those digits
//
// Example (type 1): r1c1, r1c4, r2c1 hold (3,7), r2c4 holds (3,7,9): r2c4
// loses 3 and 7, so it is 9.
//
// It runs only where the context knows that the puzzle has one solution.
// The houses are those of the rules in force (the extra houses of X, P and
// W among them), and a pattern is used only where exchanging a and b keeps
// every rule (deduce/uniqueness.h: anti-knight, anti-king, NC+ and
// nonconsecutive look at the cells around it). The scan takes the patterns
// by size (rectangles first, then loops of 6, 8, ... up to 12 cells), each
// size over the pairs of digits that some cell holds alone (every type has
// such a cell) in order, and each pattern by type 1, 2, 4, 3; with stopAtFirst set it ends after the first find. The
// chain recorded is the pattern: nodes its cells, kind its type (3: 30 + the size of the subset).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "deduce/uniqueness.h"
#include "deduce/units.h"
#include "deduce/wings.h"

namespace quillion {

namespace {

constexpr int kMostCells = 12;

BigInteger PairOf(int a, int b) {
  BigInteger pair = BigClear();
  BigSet(pair, a);
  BigSet(pair, b);
  return pair;
}

// The sets of cells holding a and b of which every house holds none or two,
// of one size, each with its least cell first. One search serves every pair
// (its buffers are the size of the grid).
class PatternSearch {
 public:
  PatternSearch(const Puzzle& pz, const HouseGraph& houses)
      : pz_(pz), houses_(houses), houseCount_(houses.HouseCount(), 0), in_(pz.cellCount, false) {
    for (int cell = 0; cell < pz.cellCount; ++cell) {
      mostHousesOfCell_ = std::max(mostHousesOfCell_, static_cast<int>(houses.HousesOf(cell).size()));
    }
  }

  // The cells that hold both digits, row by row from the rows' views.
  void Prepare(int a, int b) {
    a_ = a;
    b_ = b;
    holders_.clear();
    const int n = pz_.gridSize;
    for (int r = 0; r < n; ++r) {
      ForEachBit(BigAnd(pz_.rowCands[r * n + a], pz_.rowCands[r * n + b]),
                 [&](int c) { holders_.push_back(r * n + c); });
    }
  }

  bool Enough() const { return static_cast<int>(holders_.size()) >= 4; }

  // Calls found(cells) for every pattern of that size until it returns true;
  // whether one did.
  template <typename Found>
  bool Run(int size, Found&& found) {
    size_ = size;
    for (int start : holders_) {
      start_ = start;
      Add(start);
      const bool done = Grow(found);
      Remove(start);
      if (done) return true;
    }
    return false;
  }

 private:
  bool HasExtras(int cell) const { return BigPopCount(pz_.cellCands[cell]) > 2; }

  void Add(int cell) {
    cells_.push_back(cell);
    in_[cell] = true;
    for (int h : houses_.HousesOf(cell)) open_ += ++houseCount_[h] == 1 ? 1 : -1;
  }

  void Remove(int cell) {
    cells_.pop_back();
    in_[cell] = false;
    for (int h : houses_.HousesOf(cell)) open_ += --houseCount_[h] == 0 ? -1 : 1;
  }

  // A cell may join when none of its houses holds two pattern cells yet.
  bool MayJoin(int cell) const {
    if (cell <= start_ || in_[cell] || pz_.grid[cell] != 0) return false;
    if (!BigTest(pz_.cellCands[cell], a_) || !BigTest(pz_.cellCands[cell], b_)) return false;
    for (int h : houses_.HousesOf(cell)) {
      if (houseCount_[h] >= 2) return false;
    }
    return true;
  }

  // More than two cells with extras serve type 2 alone: each one extra, the same.
  bool ExtrasStillUseful() const {
    int withExtras = 0;
    BigInteger first = BigClear();
    bool sameSingleExtra = true;
    for (int cell : cells_) {
      if (!HasExtras(cell)) continue;
      const BigInteger extra = BigAndNot(pz_.cellCands[cell], PairOf(a_, b_));
      if (withExtras++ == 0) first = extra;
      sameSingleExtra = sameSingleExtra && BigPopCount(extra) == 1 && BigEqual(extra, first);
    }
    return withExtras <= 2 || sameSingleExtra;
  }

  template <typename Found>
  bool Grow(Found& found) {
    const int count = static_cast<int>(cells_.size());
    if (open_ == 0) return count == size_ && found(cells_);
    // Each cell to come closes as many open houses as it is in at most
    // (three under the classic rules; up to seven with diagonals, a
    // position group and a window).
    if (count >= size_ || (size_ - count) * mostHousesOfCell_ < open_ || !ExtrasStillUseful()) return false;
    // The first house that holds one pattern cell needs its second.
    for (int cell : cells_) {
      for (int h : houses_.HousesOf(cell)) {
        if (houseCount_[h] != 1) continue;
        for (int next : houses_.CellsOf(h)) {
          if (!MayJoin(next)) continue;
          Add(next);
          const bool done = Grow(found);
          Remove(next);
          if (done) return true;
        }
        return false;
      }
    }
    return false;
  }

  const Puzzle& pz_;
  const HouseGraph& houses_;
  int a_ = 0, b_ = 0;
  std::vector<int> holders_;
  std::vector<int> houseCount_;
  std::vector<bool> in_;
  std::vector<int> cells_;
  int mostHousesOfCell_ = 0;
  int open_ = 0;
  int size_ = 0;
  int start_ = 0;
};

// "Unique Rectangle type 1 (3,7) at r1c1 r1c4 r2c1 r2c4".
std::string PatternText(const Puzzle& pz, const std::vector<int>& cells, int a, int b, int type) {
  std::vector<int> sorted = cells;
  std::sort(sorted.begin(), sorted.end());
  std::string text = std::string(cells.size() == 4 ? "Unique Rectangle" : "Unique Loop") + " type " +
                     std::to_string(type) + " " + DigitList(PairOf(a, b)) + " at " + CellList(sorted, pz.gridSize);
  text.pop_back();
  return text;
}

// The houses that hold both cells.
std::vector<int> SharedHouses(const HouseGraph& houses, int p, int q) {
  std::vector<int> shared;
  const auto of = houses.HousesOf(q);
  for (int h : houses.HousesOf(p)) {
    if (std::find(of.begin(), of.end(), h) != of.end()) shared.push_back(h);
  }
  return shared;
}

// Type 3 in house h: the virtual cell of the extras and k - 1 other cells
// of h hold k digits together; the rest of h loses them.
bool SubsetWithExtras(DeductionContext& ctx, const HouseGraph& houses, const std::vector<int>& cells,
                      const std::array<int, 2>& roof, BigInteger extras, int h, int a, int b) {
  const Puzzle& pz = ctx.puzzle;
  std::vector<int> others;
  for (int cell : houses.CellsOf(h)) {
    if (pz.grid[cell] == 0 && cell != roof[0] && cell != roof[1]) others.push_back(cell);
  }
  const auto text = [&](const BigInteger& digits) {
    return PatternText(pz, cells, a, b, 3) + " with naked subset " + DigitList(digits) + " in " + houses.Name(h);
  };
  return ApplyExtrasSubset(ctx, cells, others, extras, text);
}

// The first type that eliminates something in the pattern, applied.
bool ApplyPattern(DeductionContext& ctx, const HouseGraph& houses, const std::vector<int>& cells, int a, int b) {
  Puzzle& pz = ctx.puzzle;
  const BigInteger pair = PairOf(a, b);
  // Without stopAtFirst an earlier find may have taken a or b from a cell
  // that the search had already chosen.
  if (!std::all_of(cells.begin(), cells.end(),
                   [&](int cell) { return BigEqual(BigAnd(pz.cellCands[cell], pair), pair); })) {
    return false;
  }
  // Every house already holds none or two of the cells; the exchange must
  // keep the other rules as well.
  std::vector<PatternCell> pattern;
  for (int cell : cells) pattern.push_back({cell, pair});
  if (!ExchangeKeepsRules(pz, houses, pattern)) return false;
  std::vector<int> withExtras;
  for (int cell : cells) {
    if (BigPopCount(pz.cellCands[cell]) > 2) withExtras.push_back(cell);
  }
  const int size = static_cast<int>(cells.size());
  if (withExtras.size() == 1) {
    const int cell = withExtras[0];
    ApplyUniquenessFind(ctx, PatternText(pz, cells, a, b, 1), cells, {{cell, a}, {cell, b}}, {size, 1});
    return true;
  }
  if (withExtras.size() < 2) return false;
  // Type 2: the same single extra everywhere.
  const BigInteger extra = BigAndNot(pz.cellCands[withExtras[0]], pair);
  if (BigPopCount(extra) == 1 && std::all_of(withExtras.begin(), withExtras.end(), [&](int cell) {
        return BigEqual(BigAndNot(pz.cellCands[cell], pair), extra);
      })) {
    const int c = BigLowestBit(extra);
    std::vector<UniquenessElimination> eliminations;
    for (int cell : CellsSeeingAll(pz, houses, withExtras, c)) eliminations.push_back({cell, c});
    if (!eliminations.empty()) {
      ApplyUniquenessFind(ctx, PatternText(pz, cells, a, b, 2) + " with extra " + std::to_string(c + 1), cells,
                          eliminations, {size, 2});
      return true;
    }
  }
  if (withExtras.size() != 2) return false;
  const std::array<int, 2> roof = {withExtras[0], withExtras[1]};
  const std::vector<int> shared = SharedHouses(houses, roof[0], roof[1]);
  // Type 4: a (or b) has no other place in a shared house.
  for (int h : shared) {
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
      if (BigPopCount(houses.Places(pz, h, x)) != 2) continue;
      ApplyUniquenessFind(
          ctx, PatternText(pz, cells, a, b, 4) + " with " + std::to_string(x + 1) + " locked in " + houses.Name(h),
          cells, {{roof[0], y}, {roof[1], y}}, {size, 4});
      return true;
    }
  }
  const BigInteger extras = BigAndNot(BigOr(pz.cellCands[roof[0]], pz.cellCands[roof[1]]), pair);
  for (int h : shared) {
    if (SubsetWithExtras(ctx, houses, cells, roof, extras, h, a, b)) return true;
  }
  return false;
}

}  // namespace

void UniqueRectangles(DeductionContext& ctx, int /*size*/) {
  ctx.madeProgress = false;
  if (!UniquenessArgumentsHold(ctx)) return;
  Puzzle& pz = ctx.puzzle;
  const HouseGraph& houses = HousesInForce(pz);
  // Every type needs a cell of the pattern that holds a and b alone (the
  // cells without extras): the pairs are those of the cells of two
  // candidates, each once, in digit order.
  std::vector<std::pair<int, int>> pairs;
  for (int cell : BivalueCells(pz)) {
    const int a = BigLowestBit(pz.cellCands[cell]);
    BigInteger rest = pz.cellCands[cell];
    BigReset(rest, a);
    pairs.emplace_back(a, BigLowestBit(rest));
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  PatternSearch search(pz, houses);
  for (int size = 4; size <= kMostCells; size += 2) {
    for (const auto& pair : pairs) {
      const int a = pair.first, b = pair.second;  // named: a lambda below takes them
      search.Prepare(a, b);
      if (!search.Enough()) continue;
      const bool stop = search.Run(size, [&](const std::vector<int>& cells) {
        return ApplyPattern(ctx, houses, cells, a, b) && ctx.stopAtFirst;
      });
      if (stop || ctx.PollStopRequest()) return;
    }
  }
}

}  // namespace quillion
