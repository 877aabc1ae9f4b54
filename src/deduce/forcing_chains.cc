// Forcing chains.
//
// Assume a candidate true and follow the singles from it
// (deduce/singles_propagation.h): the assumption with what follows is a
// branch. Three techniques share this file:
//
//   ForcingChainsPair      a cell with two candidates, or a digit with two
//                          places in a house: one of them is true, so
//                          whatever both branches agree on holds: a
//                          candidate that both remove goes, a digit that
//                          both place in a cell is placed there
//   ForcingChainsTriple    the same from three candidates or three places
//   ForcingChainsContradiction
//                          a candidate of such a start (of two or three,
//                          or one left) whose branch runs into a cell
//                          without candidates, or a house where a digit has
//                          no place left: the assumption is false and the
//                          candidate goes
//
// Example: r5c1 holds 1 or 2, and so does r5c5. If r5c1 is 1, r5c5 is 2
// (a single); if r5c1 is 2, r5c5 is 1: either way the rest of row 5 loses
// its 1 and its 2. And a 1 in r5c3 empties r5c1 and r5c5 of it, so one of
// them, left 2 alone, takes the 2 from the other: a contradiction.
//
// A start with a failing branch gives no common consequences here: the
// contradiction technique takes its candidate. The chain's length
// (DeductionContext::lastChain) is the number of candidates it passes: for a
// contradiction the assumption, the digits placed and the contradiction (as
// the rater's search measure counts a refutation); for a consequence, in
// every branch the assumption and the digits placed up to the one that gave
// it, and the consequence itself. With stopAtFirst set the call makes the
// find of the shortest chain (the first of those in the order of the starts:
// cells in order, then houses and digits in order), and of that find only
// the consequences of its shortest chain; without it, every find, each from
// the candidates as they stood before the first of them (what follows from a
// position stays true after sound eliminations).
//
// Houses are those of the rules in force (deduce/house_graph.h); NC+ takes
// part through the placements (Puzzle::PlaceDigit), which take the digits
// next to a placed one from the cells beside it.
#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>
#include <vector>

#include "deduce/house_graph.h"
#include "deduce/singles_propagation.h"
#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

// One assumed candidate and what the singles make of it.
struct Branch {
  bool contradiction = false;
  bool capped = false;  // the singles were cut short
  int placed = 0;       // digits placed, the assumption the first
  // Candidate ids (cell * N + d) the branch removes, in id order, with the
  // number of digits placed when each went.
  std::vector<std::pair<int, int>> gone;
  // Cells the branch fills: (cell * N + d, digits placed up to it), in id order.
  std::vector<std::pair<int, int>> filled;
};

// The branch of digit d in the cell, its singles cut after maxPlaced
// placements.
Branch Follow(const Puzzle& pz, const HouseGraph& houses, int cell, int d, int maxPlaced, Puzzle& trial,
              std::vector<int>& goneAt) {
  const int n = pz.gridSize;
  Branch branch;
  trial = pz;
  std::vector<int> goneIds;
  // Records what placing e in c takes away: its cell's other candidates, e
  // from the cells it sees, the digits related to e beside it (NC+).
  auto record = [&](int c, int e) {
    ++branch.placed;
    branch.filled.emplace_back(c * n + e, branch.placed);
    auto take = [&](int at, int digit) {
      const int id = at * n + digit;
      if (trial.grid[at] != 0 || !BigTest(trial.cellCands[at], digit) || goneAt[id] >= 0) return;
      goneAt[id] = branch.placed;
      goneIds.push_back(id);
    };
    ForEachBit(trial.cellCands[c], [&](int other) {
      if (other != e) take(c, other);
    });
    houses.ForEachExclusion(c, e, take);
  };
  record(cell, d);
  trial.PlaceDigit(cell / n, cell % n, d);
  const SinglesRun run = PropagateSingles(trial, houses, record, maxPlaced);
  branch.contradiction = run.contradiction;
  branch.capped = run.capped;
  std::sort(goneIds.begin(), goneIds.end());
  for (int id : goneIds) {
    branch.gone.emplace_back(id, goneAt[id]);
    goneAt[id] = -1;
  }
  std::sort(branch.filled.begin(), branch.filled.end());
  return branch;
}

// The pairs whose ids are in every list, with the sum of their counts.
std::vector<std::pair<int, int>> Common(const std::vector<const std::vector<std::pair<int, int>>*>& lists) {
  std::vector<std::pair<int, int>> common = *lists[0];
  for (std::size_t i = 1; i < lists.size(); ++i) {
    std::vector<std::pair<int, int>> next;
    auto a = common.begin();
    auto b = lists[i]->begin();
    while (a != common.end() && b != lists[i]->end()) {
      if (a->first < b->first) {
        ++a;
      } else if (b->first < a->first) {
        ++b;
      } else {
        next.emplace_back(a->first, a->second + b->second);
        ++a;
        ++b;
      }
    }
    common = std::move(next);
  }
  return common;
}

// One consequence: a candidate that goes, or a digit placed.
struct Consequence {
  int cell;
  int d;
  bool place;
  int nodes;
};

struct ForcingFind {
  std::string start;        // "cell r1c1 (4,7)", "digit 4 in row 3"; a contradiction's "r1c1 = 4"
  std::vector<int> starts;  // the cells of the assumptions
  std::vector<Consequence> consequences;
  int Nodes() const {
    int least = 0;
    for (const Consequence& c : consequences) {
      if (least == 0 || c.nodes < least) least = c.nodes;
    }
    return least;
  }
  // Keeps only the consequences of the shortest chain.
  void KeepShortest() {
    const int least = Nodes();
    std::erase_if(consequences, [&](const Consequence& c) { return c.nodes != least; });
  }
};

// The branches are kept by candidate as they are followed: a table over
// every candidate would take gigabytes on a 441x441 grid (and seconds to
// fill, with no look at a stop), where a nearly empty one has no start.
class Finder {
 public:
  Finder(const Puzzle& pz, const HouseGraph& houses, int maxPlaced)
      : pz_(pz), houses_(houses), n_(pz.gridSize), maxPlaced_(maxPlaced) {}

  // Whether some branch was cut short.
  bool Capped() const { return capped_; }

  const Branch& BranchOf(int cell, int d) {
    const auto [kept, added] = memo_.try_emplace(cell * n_ + d);
    if (added) {
      if (goneAt_.empty()) goneAt_.assign(static_cast<std::size_t>(pz_.cellCount) * n_, -1);
      kept->second = Follow(pz_, houses_, cell, d, maxPlaced_, trial_, goneAt_);
      capped_ = capped_ || kept->second.capped;
    }
    return kept->second;
  }

  // The finds of one start: its assumptions (cell, digit index).
  void AddFinds(const std::vector<std::pair<int, int>>& assumptions, const std::string& start,
                std::vector<ForcingFind>& finds) {
    std::vector<const Branch*> branches;
    for (const auto& [cell, d] : assumptions) {
      const Branch& branch = BranchOf(cell, d);
      if (branch.contradiction) return;
      branches.push_back(&branch);
    }
    std::vector<const std::vector<std::pair<int, int>>*> gone, filled;
    for (const Branch* b : branches) {
      gone.push_back(&b->gone);
      filled.push_back(&b->filled);
    }
    ForcingFind find{start, {}, {}};
    for (const auto& [cell, d] : assumptions) {
      if (find.starts.empty() || find.starts.back() != cell) find.starts.push_back(cell);
    }
    std::vector<bool> placedCell(pz_.cellCount, false);
    for (const auto& [id, sum] : Common(filled)) {
      const int cell = id / n_;
      if (pz_.grid[cell] != 0) continue;
      find.consequences.push_back({cell, id % n_, true, sum + 1});
      placedCell[cell] = true;
    }
    for (const auto& [id, sum] : Common(gone)) {
      const int cell = id / n_;
      if (placedCell[cell]) continue;
      find.consequences.push_back({cell, id % n_, false, sum + 1});
    }
    if (!find.consequences.empty()) finds.push_back(std::move(find));
  }

 private:
  const Puzzle& pz_;
  const HouseGraph& houses_;
  int n_;
  int maxPlaced_;
  bool capped_ = false;
  Puzzle trial_;
  std::unordered_map<int, Branch> memo_;  // by candidate id, cell * N + d
  std::vector<int> goneAt_;               // per candidate id; sized at the first branch
};

// The finds from the cells and the houses' digits with that many candidates
// or places, each branch's singles cut after maxPlaced placements (capped
// tells whether one was).
std::vector<ForcingFind> Finds(DeductionContext& ctx, const HouseGraph& houses, int branches, int maxPlaced,
                               bool& capped) {
  const Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  Finder finder(pz, houses, maxPlaced);
  std::vector<ForcingFind> finds;
  std::vector<std::pair<int, int>> assumptions;
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (pz.grid[cell] != 0) continue;
    if (BigPopCount(pz.cellCands[cell]) != branches) continue;
    if (ctx.PollStopRequest()) return {};
    assumptions.clear();
    ForEachBit(pz.cellCands[cell], [&](int d) { assumptions.emplace_back(cell, d); });
    finder.AddFinds(assumptions, "cell " + CellName({cell / n, cell % n}) + " " + DigitList(pz.cellCands[cell]), finds);
  }
  for (int h = 0; h < houses.HouseCount(); ++h) {
    if (ctx.PollStopRequest()) return {};
    for (int d = 0; d < n; ++d) {
      const BigInteger places = houses.Places(pz, h, d);
      if (BigPopCount(places) != branches) continue;
      assumptions.clear();
      ForEachBit(places, [&](int m) { assumptions.emplace_back(houses.CellsOf(h)[m], d); });
      finder.AddFinds(assumptions, "digit " + std::to_string(d + 1) + " in " + houses.Name(h), finds);
    }
  }
  capped = finder.Capped();
  return finds;
}

// The candidates of the starts whose branch runs into a contradiction within
// maxPlaced placements, in cell and digit order (capped tells whether a branch was
// cut short).
std::vector<ForcingFind> Contradictions(DeductionContext& ctx, const HouseGraph& houses, int maxPlaced, bool& capped) {
  const Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  std::vector<ForcingFind> finds;
  Puzzle trial;
  capped = false;
  // The starts: the candidates of cells with three or fewer, the places of
  // digits with three or fewer in a house.
  std::vector<bool> start(pz.cellCount * n, false);
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (pz.grid[cell] != 0 || BigPopCount(pz.cellCands[cell]) > 3) continue;
    ForEachBit(pz.cellCands[cell], [&](int d) { start[cell * n + d] = true; });
  }
  for (int h = 0; h < houses.HouseCount(); ++h) {
    for (int d = 0; d < n; ++d) {
      const BigInteger places = houses.Places(pz, h, d);
      if (BigPopCount(places) > 3) continue;
      ForEachBit(places, [&](int m) { start[houses.CellsOf(h)[m] * n + d] = true; });
    }
  }
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (pz.grid[cell] != 0) continue;
    if (ctx.PollStopRequest()) return {};
    ForEachBit(pz.cellCands[cell], [&](int d) {
      if (!start[cell * n + d]) return;
      trial = pz;
      trial.PlaceDigit(cell / n, cell % n, d);
      const SinglesRun run = PropagateSingles(trial, houses, {}, maxPlaced);
      capped = capped || run.capped;
      if (!run.contradiction) return;
      const std::string assumed = CellName({cell / n, cell % n}) + " = " + std::to_string(d + 1);
      finds.push_back({assumed, {cell}, {{cell, d, false, run.placed + 2}}});
    });
  }
  return finds;
}

// Makes the find's consequences that an earlier find of the call left to do.
void Apply(DeductionContext& ctx, ForcingFind& find, bool contradiction) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  std::erase_if(find.consequences,
                [&](const Consequence& c) { return pz.grid[c.cell] != 0 || !BigTest(pz.cellCands[c.cell], c.d); });
  if (find.consequences.empty()) return;
  std::string done;
  std::vector<int> changed;
  int nodes = 0;
  for (const Consequence& c : find.consequences) {
    // A placement of this find may have taken a later candidate already.
    if (pz.grid[c.cell] != 0 || !BigTest(pz.cellCands[c.cell], c.d)) continue;
    if (c.place) {
      pz.PlaceDigit(c.cell / n, c.cell % n, c.d);
    } else {
      pz.EliminateCandidate(c.cell / n, c.cell % n, c.d);
    }
    nodes = std::max(nodes, c.nodes);
    if (!done.empty()) done += ", ";
    done += CellName({c.cell / n, c.cell % n}) + (c.place ? " = " : " <> ") + std::to_string(c.d + 1);
    if (std::find(changed.begin(), changed.end(), c.cell) == changed.end()) changed.push_back(c.cell);
  }
  ctx.madeProgress = true;
  ctx.RecordChain({nodes, 0});
  if (!ctx.verboseLog) return;
  if (contradiction) {
    const int singles = nodes - 2;
    ctx.LogStep("Forcing chain: " + find.start + " leads to a contradiction after " + std::to_string(singles) +
                    (singles == 1 ? " single: " : " singles: ") + done,
                {changed, find.starts});
  } else {
    ctx.LogStep("Forcing chain from " + find.start + ": " + done, {changed, find.starts});
  }
}

// Makes the finds: all of them, or with stopAtFirst the one of the shortest
// chain, only its consequences of that length.
void ApplyFinds(DeductionContext& ctx, std::vector<ForcingFind>& finds, bool contradiction) {
  if (ctx.stopAtFirst) {
    auto shortest = std::min_element(finds.begin(), finds.end(),
                                     [](const ForcingFind& a, const ForcingFind& b) { return a.Nodes() < b.Nodes(); });
    if (shortest == finds.end()) return;
    shortest->KeepShortest();
    Apply(ctx, *shortest, contradiction);
    return;
  }
  for (ForcingFind& find : finds) Apply(ctx, find, contradiction);
}

// The least chain length of the finds.
int ShortestOf(const std::vector<ForcingFind>& finds) {
  int least = INT_MAX;
  for (const ForcingFind& find : finds) least = std::min(least, find.Nodes());
  return least;
}

// The first cap on the singles of a branch when only the shortest find is
// wanted; it doubles until a find shows up or no branch is cut short.
constexpr int kFirstCap = 4;

// Runs findsUnder(cap, capped), which gives the finds with each branch's
// singles cut after cap placements (INT_MAX: never) and says whether any
// was cut, and applies them. With stopAtFirst only the shortest is wanted:
// the cap starts small and doubles. A find missed under a cap of L is
// longer than L + branches + 1, so when the shortest find seen is longer
// than that, one more run lets every find of its length in. A
// contradiction (branches 0) missed under L needs more than L singles, so
// the first cap that shows one shows the shortest.
template <typename FindsUnder>
void RunForcingChains(DeductionContext& ctx, int branches, FindsUnder findsUnder) {
  ctx.madeProgress = false;
  if (ctx.PollStopRequest()) return;
  bool capped = false;
  std::vector<ForcingFind> finds;
  if (!ctx.stopAtFirst) {
    finds = findsUnder(INT_MAX, capped);
  } else {
    for (int cap = kFirstCap;; cap *= 2) {
      finds = findsUnder(cap, capped);
      if (ctx.PollStopRequest()) return;
      if (!finds.empty()) {
        const int shortest = ShortestOf(finds);
        if (branches > 0 && capped && shortest > cap + branches + 1) finds = findsUnder(shortest - branches, capped);
        break;
      }
      if (!capped) break;
    }
  }
  ApplyFinds(ctx, finds, branches == 0);
}

void ForcingChainsFrom(DeductionContext& ctx, int branches) {
  const HouseGraph& houses = HousesInForce(ctx.puzzle);
  RunForcingChains(ctx, branches, [&](int cap, bool& capped) { return Finds(ctx, houses, branches, cap, capped); });
}

}  // namespace

void ForcingChainsPair(DeductionContext& ctx, int /*size*/) { ForcingChainsFrom(ctx, 2); }

void ForcingChainsTriple(DeductionContext& ctx, int /*size*/) { ForcingChainsFrom(ctx, 3); }

void ForcingChainsContradiction(DeductionContext& ctx, int /*size*/) {
  const HouseGraph& houses = HousesInForce(ctx.puzzle);
  RunForcingChains(ctx, 0, [&](int cap, bool& capped) { return Contradictions(ctx, houses, cap, capped); });
}

}  // namespace quillion
