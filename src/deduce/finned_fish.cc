// Finned and sashimi fish.
//
// A basic fish of size k with fins: k base rows whose candidates of a digit d
// lie in k cover columns, except for a few cells outside them, the fins. If
// no fin is d, the base rows are a basic fish, and the cover columns take
// their d in the base rows; if a fin is d, every cell that shares a house
// with it loses d. So a cell of a cover column outside the base rows that
// shares a house with every fin cannot be d. Example (finned X-wing on 4):
// rows 2 and 7 hold the 4 in columns 3 and 8, and row 2 also in r2c1 and
// r2c2 (the fins, in box 1); r3c3 loses its 4. The fish is "sashimi" when a
// base row would hold d in fewer than two cover columns without its fins.
// The same holds with rows and columns exchanged.
//
// A target must see every fin, and with rows, columns and boxes only a box
// does that, so the fins lie in one box, within the width of a stack: the
// search extends a combination of base lines only while its candidates lie
// in at most k + that width lines, and tries every choice of k cover lines
// among them. Targets are tested against all houses of the rules in force
// (deduce/house_graph.h). NC+ adds no house; the eliminations hold under it
// all the same. A finned fish of size k stands for a chain of 2k + 2 nodes
// (DeductionContext::lastChain).
//
// For every digit in order, the base lines are tried in lexicographic order
// and for each the cover lines; with stopAtFirst set the call ends after the
// first fish that eliminated something.
#include <algorithm>
#include <string>

#include "deduce/combination_search.h"
#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

class FinnedFishSearch {
 public:
  FinnedFishSearch(DeductionContext& ctx, bool baseRows, int size)
      : ctx_(ctx),
        pz_(ctx.puzzle),
        houses_(HousesInForce(ctx.puzzle)),
        n_(ctx.puzzle.gridSize),
        baseRows_(baseRows),
        size_(size),
        finWidth_(baseRows ? ctx.puzzle.boxCols : ctx.puzzle.boxRows),
        baseView_(baseRows ? ctx.puzzle.rowCands : ctx.puzzle.colCands) {}

  void Run() {
    for (d_ = 0; d_ < n_; ++d_) {
      bases_.clear();
      Extend(0, BigClear());
      if (Done()) return;
    }
  }

 private:
  bool Done() const { return (ctx_.stopAtFirst && ctx_.madeProgress) || ctx_.StopRequested(); }

  int CellOf(int base, int cover) const { return baseRows_ ? base * n_ + cover : cover * n_ + base; }

  // Chooses the next base line from first on; union: their cover positions.
  void Extend(int first, BigInteger unionSoFar) {
    if (static_cast<int>(bases_.size()) == size_) {
      if (BigPopCount(unionSoFar) > size_) TryCovers(unionSoFar);
      return;
    }
    for (int line = first; line <= n_ - (size_ - static_cast<int>(bases_.size())); ++line) {
      if (Done() || ctx_.PollStopRequest()) return;
      const BigInteger places = baseView_[line * n_ + d_];
      if (!BigNonEmpty(places)) continue;
      const BigInteger grown = BigOr(unionSoFar, places);
      if (BigPopCount(grown) > size_ + finWidth_) continue;
      bases_.push_back(line);
      Extend(line + 1, grown);
      bases_.pop_back();
    }
  }

  // Every choice of k cover lines among the union: the rest are the fins' lines.
  void TryCovers(BigInteger unionOfBases) {
    std::vector<int> lines;
    ForEachBit(unionOfBases, [&](int v) { lines.push_back(v); });
    const int count = static_cast<int>(lines.size());
    CombinationSearch covers(size_, count);
    // Each line of the union is a member whose set is itself, so every
    // combination of k members is visited.
    covers.Run(
        count,
        [&](int m) {
          BigInteger one = BigClear();
          BigSet(one, m);
          return one;
        },
        [&](const std::vector<int>& chosen, BigInteger) {
          BigInteger coverSet = BigClear();
          for (int m : chosen) BigSet(coverSet, lines[m]);
          TryFish(coverSet);
        },
        [&] { return Done(); });
  }

  void TryFish(const BigInteger& coverSet) {
    std::vector<int> fins;
    BigInteger baseSet = BigClear();
    bool sashimi = false;
    for (int base : bases_) {
      BigSet(baseSet, base);
      const BigInteger places = baseView_[base * n_ + d_];
      ForEachBit(BigAndNot(places, coverSet), [&](int v) { fins.push_back(CellOf(base, v)); });
      if (BigPopCount(BigAnd(places, coverSet)) < 2) sashimi = true;
    }
    if (fins.empty()) return;
    // The cells of the cover lines outside the base lines that see every fin.
    const std::vector<BigInteger>& coverView = baseRows_ ? pz_.colCands : pz_.rowCands;
    std::vector<int> eliminated;
    ForEachBit(coverSet, [&](int cover) {
      ForEachBit(BigAndNot(coverView[cover * n_ + d_], baseSet), [&](int j) {
        const int cell = CellOf(j, cover);
        for (int fin : fins) {
          if (!houses_.Sees(cell, fin)) return;
        }
        eliminated.push_back(cell);
      });
    });
    if (eliminated.empty()) return;
    std::sort(eliminated.begin(), eliminated.end());
    for (int cell : eliminated) pz_.EliminateCandidate(cell / n_, cell % n_, d_);
    ctx_.madeProgress = true;
    ctx_.RecordChain({2 * size_ + 2, 0});
    if (!ctx_.verboseLog) return;
    std::vector<int> coverList;
    ForEachBit(coverSet, [&](int v) { coverList.push_back(v); });
    std::vector<int> causes;
    for (int base : bases_) {
      ForEachBit(baseView_[base * n_ + d_], [&](int v) { causes.push_back(CellOf(base, v)); });
    }
    ctx_.LogStep(std::string(sashimi ? "sashimi" : "finned") + " fish of size " + std::to_string(size_) +
                     (baseRows_ ? " with basesets at row positions " : " with basesets at column positions ") +
                     MemberList(bases_) + ", coversets " + MemberList(coverList) + " and fins " + CellList(fins, n_) +
                     "on fish digit " + std::to_string(d_ + 1) + ": " + CellList(eliminated, n_) + "<> " +
                     std::to_string(d_ + 1),
                 {eliminated, causes});
  }

  DeductionContext& ctx_;
  Puzzle& pz_;
  const HouseGraph& houses_;
  const int n_;
  const bool baseRows_;
  const int size_;
  const int finWidth_;
  const std::vector<BigInteger>& baseView_;
  int d_ = 0;
  std::vector<int> bases_;
};

}  // namespace

void FinnedFishRows(DeductionContext& ctx, int size) {
  ctx.madeProgress = false;
  if (size < 2) return;
  FinnedFishSearch(ctx, true, size).Run();
}

void FinnedFishCols(DeductionContext& ctx, int size) {
  ctx.madeProgress = false;
  if (size < 2) return;
  FinnedFishSearch(ctx, false, size).Run();
}

}  // namespace quillion
