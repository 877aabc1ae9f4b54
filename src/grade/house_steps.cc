#include "grade/house_steps.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "deduce/combination_search.h"
#include "deduce/house_graph.h"
#include "deduce/units.h"

namespace quillion {

namespace {

bool BoxLike(HouseKind kind) { return kind == HouseKind::Box || kind == HouseKind::Window; }

bool InHouse(const HouseGraph& houses, int cell, int house) {
  const auto of = houses.HousesOf(cell);
  return std::find(of.begin(), of.end(), house) != of.end();
}

std::string NameOf(int cell, int n) { return CellName({cell / n, cell % n}); }

// The other cells of the house, the causes of a single placed in it.
std::vector<int> OthersOf(const HouseGraph& houses, int house, int cell) {
  std::vector<int> others;
  for (int other : houses.CellsOf(house)) {
    if (other != cell) others.push_back(other);
  }
  return others;
}

// An eliminated candidate, to be taken back when a trial fails.
struct Removed {
  int cell;
  int d;
};

void Eliminate(Puzzle& pz, const std::vector<Removed>& removed) {
  for (const Removed& r : removed) pz.EliminateCandidate(r.cell / pz.gridSize, r.cell % pz.gridSize, r.d);
}

void Restore(Puzzle& pz, const std::vector<Removed>& removed) {
  for (const Removed& r : removed) pz.RestoreCandidate(r.cell / pz.gridSize, r.cell % pz.gridSize, r.d);
}

// A hidden single that the eliminations left in a house of an eliminated cell.
struct Single {
  int house = -1;
  int cell = -1;
  int d = -1;
};

// Which houses a direct step may take its single from.
using SingleHouses = std::function<bool(int house)>;

Single SingleLeftBy(const Puzzle& pz, const HouseGraph& houses, const std::vector<Removed>& removed,
                    const SingleHouses& wanted) {
  for (const Removed& r : removed) {
    for (int h : houses.HousesOf(r.cell)) {
      if (!wanted(h)) continue;
      const BigInteger places = houses.Places(pz, h, r.d);
      if (BigPopCount(places) == 1) return {h, houses.CellsOf(h)[BigLowestBit(places)], r.d};
    }
  }
  return {};
}

std::string SingleText(const HouseGraph& houses, const Single& single, int n) {
  return "hidden single in " + houses.Name(single.house) + ": " + NameOf(single.cell, n) + " = " +
         std::to_string(single.d + 1);
}

void PlaceSingle(Puzzle& pz, const Single& single) {
  pz.PlaceDigit(single.cell / pz.gridSize, single.cell % pz.gridSize, single.d);
}

// The first hidden single in a house of the kinds that `wanted` accepts.
template <typename Wanted>
void HiddenSingle(DeductionContext& ctx, Wanted wanted) {
  Puzzle& pz = ctx.puzzle;
  const HouseGraph& houses = HousesInForce(pz);
  for (int h = 0; h < houses.HouseCount(); ++h) {
    if (!wanted(houses.KindOf(h))) continue;
    for (int d = 0; d < pz.gridSize; ++d) {
      const BigInteger places = houses.Places(pz, h, d);
      if (BigPopCount(places) != 1) continue;
      const Single single{h, houses.CellsOf(h)[BigLowestBit(places)], d};
      PlaceSingle(pz, single);
      if (ctx.verboseLog) {
        ctx.LogStep(SingleText(houses, single, pz.gridSize), {{single.cell}, OthersOf(houses, h, single.cell)});
      }
      if (ctx.stopAtFirst) return;
    }
  }
}

// Logs a find (with verboseLog set): its text and cells. A direct step
// changed only the single's cell: the cells that would have lost candidates
// join the causes.
void LogFind(DeductionContext& ctx, const std::string& text, const std::vector<Removed>& removed,
             std::vector<int> causes, const Single* single) {
  if (!ctx.verboseLog) return;
  const HouseGraph& houses = HousesInForce(ctx.puzzle);
  std::vector<int> lost;
  for (const Removed& r : removed) lost.push_back(r.cell);
  std::sort(lost.begin(), lost.end());
  lost.erase(std::unique(lost.begin(), lost.end()), lost.end());
  if (single == nullptr) {
    ctx.LogStep(text, {std::move(lost), std::move(causes)});
    return;
  }
  causes.insert(causes.end(), lost.begin(), lost.end());
  ctx.LogStep("direct " + text + "; " + SingleText(houses, *single, ctx.puzzle.gridSize),
              {{single->cell}, std::move(causes)});
}

// Makes the eliminations of a find. A direct find only looks whether they
// leave a hidden single in a house it accepts, and takes them back: the step
// places that single alone, and a later step that needs the eliminations
// finds them again. False when a direct find leaves no single.
bool MakeFind(Puzzle& pz, const std::vector<Removed>& removed, bool direct, const SingleHouses& singleIn,
              Single& single) {
  Eliminate(pz, removed);
  if (!direct) return true;
  single = SingleLeftBy(pz, HousesInForce(pz), removed, singleIn);
  Restore(pz, removed);
  return single.cell >= 0;
}

// Pointing and claiming: the places of a digit in house `from` all lie in
// house `to`, which loses the digit outside `from`. A direct one counts only
// a single in a house of the same kind as `from` (a box for a box's
// pointing, a row for a row's claiming, a column for a column's), as Sudoku
// Explainer counts them.
void Intersection(DeductionContext& ctx, bool pointing, bool direct) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  const HouseGraph& houses = HousesInForce(pz);
  std::vector<int> placeCells;
  for (int from = 0; from < houses.HouseCount(); ++from) {
    if (BoxLike(houses.KindOf(from)) != pointing) continue;
    const SingleHouses sourceKind = [&](int house) { return houses.KindOf(house) == houses.KindOf(from); };
    for (int d = 0; d < n; ++d) {
      const BigInteger places = houses.Places(pz, from, d);
      if (BigPopCount(places) < 2) continue;
      placeCells.clear();
      ForEachBit(places, [&](int m) { placeCells.push_back(houses.CellsOf(from)[m]); });
      for (int to : houses.HousesOf(placeCells.front())) {
        if (to == from ||
            !std::all_of(placeCells.begin(), placeCells.end(), [&](int cell) { return InHouse(houses, cell, to); })) {
          continue;
        }
        std::vector<Removed> removed;
        ForEachBit(houses.Places(pz, to, d), [&](int m) {
          const int cell = houses.CellsOf(to)[m];
          if (!InHouse(houses, cell, from)) removed.push_back({cell, d});
        });
        Single single;
        if (removed.empty() || !MakeFind(pz, removed, direct, sourceKind, single)) continue;
        if (direct) PlaceSingle(pz, single);
        std::vector<int> cells;
        for (const Removed& r : removed) cells.push_back(r.cell);
        LogFind(ctx,
                houses.Name(from) + " candidates for number " + std::to_string(d + 1) + " all in " + houses.Name(to) +
                    (pointing ? " (pointing): " : " (claiming): ") + CellList(cells, n) + "<> " + std::to_string(d + 1),
                removed, placeCells, direct ? &single : nullptr);
        if (ctx.stopAtFirst) return;
      }
    }
  }
}

// Naked (cells) or hidden (digits) subsets of size k in every house.
void Subset(DeductionContext& ctx, bool naked, int k, bool direct) {
  if (k < 1) return;
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  const HouseGraph& houses = HousesInForce(pz);
  CombinationSearch search(k, n);
  std::vector<BigInteger> sets(n);
  bool done = false;
  for (int h = 0; h < houses.HouseCount() && !done; ++h) {
    const std::span<const int> cells = houses.CellsOf(h);
    // Per member its set: a cell's digits, or a digit's places. The search
    // ends at the first find, and a trial that fails is taken back, so the
    // sets stay as read.
    for (int m = 0; m < n; ++m) sets[m] = naked ? pz.cellCands[cells[m]] : houses.Places(pz, h, m);
    auto found = [&](const std::vector<int>& chosen, BigInteger unionSet) {
      std::vector<Removed> removed;
      std::string text;
      if (naked) {
        // The subset's digits leave the other cells of the house.
        const BigInteger members = SetOfMembers(chosen);
        ForEachBit(unionSet, [&](int e) {
          const std::size_t before = removed.size();
          ForEachBit(BigAndNot(houses.Places(pz, h, e), members), [&](int m) { removed.push_back({cells[m], e}); });
          if (removed.size() == before || !ctx.verboseLog) return;
          std::vector<int> lost;
          for (std::size_t i = before; i < removed.size(); ++i) lost.push_back(removed[i].cell);
          text += CellList(lost, n) + "<> " + std::to_string(e + 1) + "  ";
        });
      } else {
        // The subset's cells lose their other digits.
        const BigInteger digits = SetOfMembers(chosen);
        ForEachBit(unionSet, [&](int m) {
          const BigInteger others = BigAndNot(pz.cellCands[cells[m]], digits);
          if (!BigNonEmpty(others)) return;
          ForEachBit(others, [&](int e) { removed.push_back({cells[m], e}); });
          if (ctx.verboseLog) text += NameOf(cells[m], n) + " <> " + DigitList(others) + "  ";
        });
      }
      Single single;
      if (removed.empty() || !MakeFind(
                                 pz, removed, direct, [h](int house) { return house == h; }, single))
        return;
      done = ctx.stopAtFirst;
      if (direct) PlaceSingle(pz, single);
      if (ctx.verboseLog) {
        std::vector<int> subsetCells;
        BigInteger digits = BigClear();
        if (naked) {
          for (int m : chosen) subsetCells.push_back(cells[m]);
          digits = unionSet;
        } else {
          ForEachBit(unionSet, [&](int m) { subsetCells.push_back(cells[m]); });
          digits = SetOfMembers(chosen);
        }
        std::sort(subsetCells.begin(), subsetCells.end());
        LogFind(ctx,
                std::string(naked ? "naked" : "hidden") + " tuple of size " + std::to_string(k) + " " +
                    DigitList(digits) + " at " + CellList(subsetCells, n) + "in " + houses.Name(h) + ": " + text,
                removed, subsetCells, direct ? &single : nullptr);
      }
    };
    search.Run(
        n, [&](int m) { return sets[m]; }, found, [&] { return done; });
  }
}

}  // namespace

void FullHouseStep(DeductionContext& ctx, int /*size*/) {
  Puzzle& pz = ctx.puzzle;
  const HouseGraph& houses = HousesInForce(pz);
  for (int h = 0; h < houses.HouseCount(); ++h) {
    int empty = -1;
    int count = 0;
    for (int cell : houses.CellsOf(h)) {
      if (pz.grid[cell] == 0 && ++count == 1) empty = cell;
    }
    if (count != 1 || BigPopCount(pz.cellCands[empty]) != 1) continue;
    const int d = BigLowestBit(pz.cellCands[empty]);
    pz.PlaceDigit(empty / pz.gridSize, empty % pz.gridSize, d);
    if (ctx.verboseLog) {
      ctx.LogStep("full house in " + houses.Name(h) + ": " + NameOf(empty, pz.gridSize) + " = " + std::to_string(d + 1),
                  {{empty}, OthersOf(houses, h, empty)});
    }
    if (ctx.stopAtFirst) return;
  }
}

void BoxHiddenSingleStep(DeductionContext& ctx, int /*size*/) { HiddenSingle(ctx, BoxLike); }

void LineHiddenSingleStep(DeductionContext& ctx, int /*size*/) {
  HiddenSingle(ctx, [](HouseKind kind) { return !BoxLike(kind); });
}

void PointingStep(DeductionContext& ctx, int /*size*/) { Intersection(ctx, true, false); }
void ClaimingStep(DeductionContext& ctx, int /*size*/) { Intersection(ctx, false, false); }
void DirectPointingStep(DeductionContext& ctx, int /*size*/) { Intersection(ctx, true, true); }
void DirectClaimingStep(DeductionContext& ctx, int /*size*/) { Intersection(ctx, false, true); }
void NakedSubsetStep(DeductionContext& ctx, int size) { Subset(ctx, true, size, false); }
void HiddenSubsetStep(DeductionContext& ctx, int size) { Subset(ctx, false, size, false); }
void DirectHiddenSubsetStep(DeductionContext& ctx, int size) { Subset(ctx, false, size, true); }

}  // namespace quillion
