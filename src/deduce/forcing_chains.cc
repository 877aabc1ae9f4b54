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
// contradiction technique takes its candidate.
//
// Static and dynamic. A placement in a branch is a single because the
// branch removed the other candidates of its cell, or the other places of
// its digit in a house. Where that cell or house held two, the link was
// there before the branch (a strong link of the position): chains of such
// links alone are Sudoku Explainer's cell, region and Nishio forcing
// chains. Where it held more, the branch's own removals made the single:
// a dynamic forcing chain. With stopAtFirst each technique looks for
// static chains first (its branches placing only singles of cells and
// houses that held two) and only then for dynamic ones; without it, the
// dynamic search alone, whose finds take in the static ones'.
//
// The chain's length (DeductionContext::lastChain) is what Sudoku Explainer
// counts: every placement and removal that the consequence rests on in
// each branch, summed over the branches (for a contradiction the removals
// that emptied the cell or house, what they rest on, and one more); its
// kind says dynamic (kDynamicForcingChain). With stopAtFirst the call
// makes the cheapest find (static before dynamic, then the shortest; the
// first of those in the order of the starts: cells in order, then houses
// and digits in order), and of that find only the consequences of its
// shortest chain; without it, every find, each from the candidates as they
// stood before the first of them (what follows from a position stays true
// after sound eliminations).
//
// Houses are those of the rules in force (deduce/house_graph.h); NC+ takes
// part through the placements (Puzzle::PlaceDigit), which take the digits
// next to a placed one from the cells beside it.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "deduce/house_graph.h"
#include "deduce/nested_refutation.h"
#include "deduce/singles_propagation.h"
#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

// Where a placement of a branch was a single: its cell (house -1), or the
// house where its digit had one place left; the assumption has house -2.
// Its parents are the candidates whose removal made it one: the other
// candidates of the cell, or the other places of the digit in the house,
// as the position had them. One parent: that cell or house held two, a
// strong link of the position. More: the chain is dynamic, it needs
// removals of its own.
struct SingleSource {
  int cell = 0;
  int d = 0;
  int house = -2;
  int parents = 0;
};

// One assumed candidate and what the singles make of it.
struct Branch {
  bool contradiction = false;
  bool capped = false;  // the singles were cut short
  int placed = 0;       // digits placed, the assumption the first
  // Candidate ids (cell * N + d) the branch removes, in id order, with the
  // number of digits placed when each went (so the placement that took it
  // is sources[count - 1]).
  std::vector<std::pair<int, int>> gone;
  // Cells the branch fills: (cell * N + d, digits placed up to it), in id order.
  std::vector<std::pair<int, int>> filled;
  // Each placement, in order, with where it was a single (SingleSource).
  std::vector<SingleSource> sources;
  // Of a contradiction: the candidate ids whose removal emptied a cell or
  // took a digit's last place in a house (the one of the fewest).
  std::vector<int> emptied;
};

// Of the ways the placement is a single now, the one of the fewest parents.
SingleSource SourceOf(const Puzzle& pz, const Puzzle& now, const HouseGraph& houses, int cell, int d) {
  SingleSource source{cell, d, -2, INT_MAX};
  if (BigPopCount(now.cellCands[cell]) == 1) source = {cell, d, -1, BigPopCount(pz.cellCands[cell]) - 1};
  for (int h : houses.HousesOf(cell)) {
    if (source.parents <= 1) break;
    if (BigPopCount(houses.Places(now, h, d)) != 1) continue;
    const int parents = BigPopCount(houses.Places(pz, h, d)) - 1;
    if (parents < source.parents) source = {cell, d, h, parents};
  }
  return source;
}

// Calls f with the candidate id of each parent of the placement.
template <typename F>
void ForEachParent(const Puzzle& pz, const HouseGraph& houses, const SingleSource& source, F&& f) {
  const int n = pz.gridSize;
  if (source.house == -1) {
    ForEachBit(pz.cellCands[source.cell], [&](int e) {
      if (e != source.d) f(source.cell * n + e);
    });
  } else if (source.house >= 0) {
    ForEachBit(houses.Places(pz, source.house, source.d), [&](int m) {
      const int other = houses.CellsOf(source.house)[m];
      if (other != source.cell) f(other * n + source.d);
    });
  }
}

// What a contradiction at the end of a branch rests on: the removals that
// emptied a cell, or that left a digit without a place in a house (of the
// one with the fewest; empty when none shows).
std::vector<int> EmptiedBy(const Puzzle& pz, const Puzzle& now, const HouseGraph& houses) {
  const int n = pz.gridSize;
  std::vector<int> best;
  bool found = false;
  auto consider = [&](std::vector<int>&& ids) {
    if (!found || ids.size() < best.size()) best = std::move(ids);
    found = true;
  };
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (now.grid[cell] != 0 || BigPopCount(now.cellCands[cell]) != 0) continue;
    std::vector<int> ids;
    ForEachBit(pz.cellCands[cell], [&](int e) { ids.push_back(cell * n + e); });
    consider(std::move(ids));
  }
  for (int h = 0; h < houses.HouseCount(); ++h) {
    for (int d = 0; d < n; ++d) {
      if (BigPopCount(houses.Places(now, h, d)) != 0) continue;
      bool placed = false;
      for (int member : houses.CellsOf(h)) placed = placed || now.grid[member] == d + 1;
      if (placed) continue;
      std::vector<int> ids;
      ForEachBit(houses.Places(pz, h, d), [&](int m) { ids.push_back(houses.CellsOf(h)[m] * n + d); });
      consider(std::move(ids));
    }
  }
  return best;
}

// The branch of digit d in the cell, its singles cut after maxPlaced
// placements; staticOnly: only the singles of a cell or house that held two
// (SE's static chains, whose links are the position's strong links).
Branch Follow(const Puzzle& pz, const HouseGraph& houses, int cell, int d, int maxPlaced, bool staticOnly,
              Puzzle& trial, std::vector<int>& goneAt) {
  const int n = pz.gridSize;
  Branch branch;
  trial = pz;
  std::vector<int> goneIds;
  // Records what placing e in c takes away: its cell's other candidates, e
  // from the cells it sees, the digits related to e beside it (NC+).
  auto record = [&](int c, int e) {
    // The first placement is the assumption.
    branch.sources.push_back(branch.placed == 0 ? SingleSource{c, e} : SourceOf(pz, trial, houses, c, e));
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
  std::function<bool(int, int)> allow;
  if (staticOnly) allow = [&](int c, int e) { return SourceOf(pz, trial, houses, c, e).parents == 1; };
  const SinglesRun run = PropagateSingles(trial, houses, record, maxPlaced, allow);
  branch.contradiction = run.contradiction;
  branch.capped = run.capped;
  if (branch.contradiction) branch.emptied = EmptiedBy(pz, trial, houses);
  std::sort(goneIds.begin(), goneIds.end());
  for (int id : goneIds) {
    branch.gone.emplace_back(id, goneAt[id]);
    goneAt[id] = -1;
  }
  std::sort(branch.filled.begin(), branch.filled.end());
  return branch;
}

// What a chain to some of the branch's placements and removals passes: the
// nodes (placements and removals) they rest on, themselves included, as
// Sudoku Explainer counts a chain's length, and whether any of them needed
// a removal of the chain to be a single (a dynamic chain).
struct Ancestry {
  int nodes = 0;
  bool dynamic = false;
};

Ancestry AncestryOf(const Puzzle& pz, const HouseGraph& houses, const Branch& branch, const std::vector<int>& removals,
                    const std::vector<int>& placements) {
  Ancestry ancestry;
  std::vector<char> seenPlacement(branch.sources.size(), 0);
  std::unordered_set<int> seenRemoval;
  std::vector<int> toPlacement(placements);
  auto removal = [&](int id) {
    const auto at = std::lower_bound(branch.gone.begin(), branch.gone.end(), std::pair<int, int>{id, INT_MIN});
    if (at == branch.gone.end() || at->first != id) return;
    if (!seenRemoval.insert(id).second) return;
    ++ancestry.nodes;
    toPlacement.push_back(at->second - 1);
  };
  for (int id : removals) removal(id);
  while (!toPlacement.empty()) {
    const int p = toPlacement.back();
    toPlacement.pop_back();
    if (p < 0 || p >= static_cast<int>(seenPlacement.size()) || seenPlacement[p]) continue;
    seenPlacement[p] = 1;
    ++ancestry.nodes;
    ancestry.dynamic = ancestry.dynamic || branch.sources[p].parents > 1;
    ForEachParent(pz, houses, branch.sources[p], removal);
  }
  return ancestry;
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

// One consequence: a candidate that goes, or a digit placed. placed counts
// the placements of its branches up to it (the log line's singles);
// chainNodes every node its chains rest on, their length as Sudoku
// Explainer counts it (AncestryOf, summed over the branches).
struct Consequence {
  int cell;
  int d;
  bool place;
  int placed;
  bool dynamic = false;
  int chainNodes = 0;
  // A chain that needs no removal of its own comes before every dynamic one.
  int Order() const { return dynamic ? kDynamicOrder + chainNodes : chainNodes; }
  StepChain Chain() const { return {chainNodes, dynamic ? kDynamicForcingChain : 0}; }
  static constexpr int kDynamicOrder = 1 << 24;
};

struct ForcingFind {
  std::string start;        // "cell r1c1 (4,7)", "digit 4 in row 3"; a contradiction's "r1c1 = 4"
  std::vector<int> starts;  // the cells of the assumptions
  std::vector<Consequence> consequences;
  // The order of its cheapest consequence (0 for none).
  int Nodes() const {
    int least = 0;
    for (const Consequence& c : consequences) {
      if (least == 0 || c.Order() < least) least = c.Order();
    }
    return least;
  }
  bool Dynamic() const { return Nodes() >= Consequence::kDynamicOrder; }
  // Keeps only the consequences of the cheapest chain.
  void KeepShortest() {
    const int least = Nodes();
    std::erase_if(consequences, [&](const Consequence& c) { return c.Order() != least; });
  }
};

// Where the branch placed the candidate id (an index of its placements), or -1.
int PlacementOf(const Branch& branch, int id) {
  const auto at = std::lower_bound(branch.filled.begin(), branch.filled.end(), std::pair<int, int>{id, INT_MIN});
  return at != branch.filled.end() && at->first == id ? at->second - 1 : -1;
}

// Sets the consequence's length: what each branch's chain to it rests on,
// summed over the branches.
void MeasureAncestry(const Puzzle& pz, const HouseGraph& houses, Consequence& c,
                     const std::vector<const Branch*>& branches) {
  const int id = c.cell * pz.gridSize + c.d;
  c.chainNodes = 0;
  c.dynamic = false;
  for (const Branch* b : branches) {
    const Ancestry ancestry =
        c.place ? AncestryOf(pz, houses, *b, {}, {PlacementOf(*b, id)}) : AncestryOf(pz, houses, *b, {id}, {});
    c.chainNodes += ancestry.nodes;
    c.dynamic = c.dynamic || ancestry.dynamic;
  }
}

// Up to this many cells the branches are followed to their end at once and
// kept for the position (BranchCache); above, the cap on their singles
// doubles from a few placements, so that a short find on a large grid
// costs little.
constexpr int kWholeBranchesUpTo = 256;

bool WholeBranches(const Puzzle& pz) { return pz.cellCount <= kWholeBranchesUpTo; }

// The whole branches of one position, by candidate id, static and dynamic:
// the rater asks the three techniques, static and dynamic, of the same
// position, and they share most branches. One per thread.
// The position is its shape, rules, digits and candidates (the houses
// follow from the shape and rules, as HousesInForce keeps them).
struct BranchCache {
  int boxRows = 0, boxCols = 0;
  RuleSet rules;
  std::vector<std::uint16_t> grid;
  std::vector<BigInteger> cands;
  std::array<std::unordered_map<int, Branch>, 2> memo;  // [staticOnly]

  std::unordered_map<int, Branch>& For(const Puzzle& pz, bool staticOnly) {
    const bool same = boxRows == pz.boxRows && boxCols == pz.boxCols && rules == pz.rules && grid == pz.grid &&
                      std::equal(cands.begin(), cands.end(), pz.cellCands.begin(), pz.cellCands.end(),
                                 [](const BigInteger& a, const BigInteger& b) { return BigEqual(a, b); });
    if (!same) {
      boxRows = pz.boxRows;
      boxCols = pz.boxCols;
      rules = pz.rules;
      grid = pz.grid;
      cands = pz.cellCands;
      for (auto& kept : memo) kept.clear();
    }
    return memo[staticOnly ? 1 : 0];
  }
};

thread_local BranchCache wholeBranches;

// The branches are kept by candidate as they are followed: a table over
// every candidate would take gigabytes on a 441x441 grid (and seconds to
// fill, with no look at a stop), where a nearly empty one has no start.
class Finder {
 public:
  Finder(const Puzzle& pz, const HouseGraph& houses, int maxPlaced, bool staticOnly)
      : pz_(pz),
        houses_(houses),
        n_(pz.gridSize),
        maxPlaced_(maxPlaced),
        staticOnly_(staticOnly),
        memo_(maxPlaced == INT_MAX && WholeBranches(pz) ? wholeBranches.For(pz, staticOnly) : ownMemo_) {}

  // Whether some branch was cut short.
  bool Capped() const { return capped_; }

  const Branch& BranchOf(int cell, int d) {
    const auto [kept, added] = memo_.try_emplace(cell * n_ + d);
    if (added) {
      if (goneAt_.empty()) goneAt_.assign(static_cast<std::size_t>(pz_.cellCount) * n_, -1);
      kept->second = Follow(pz_, houses_, cell, d, maxPlaced_, staticOnly_, trial_, goneAt_);
    }
    capped_ = capped_ || kept->second.capped;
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
    for (Consequence& c : find.consequences) MeasureAncestry(pz_, houses_, c, branches);
    if (!find.consequences.empty()) finds.push_back(std::move(find));
  }

 private:
  const Puzzle& pz_;
  const HouseGraph& houses_;
  int n_;
  int maxPlaced_;
  bool staticOnly_;
  bool capped_ = false;
  Puzzle trial_;
  std::unordered_map<int, Branch> ownMemo_;
  std::unordered_map<int, Branch>& memo_;  // by candidate id, cell * N + d
  std::vector<int> goneAt_;                // per candidate id; sized at the first branch
};

// The finds from the cells and the houses' digits with that many candidates
// or places, each branch's singles cut after maxPlaced placements (capped
// tells whether one was).
std::vector<ForcingFind> Finds(DeductionContext& ctx, const HouseGraph& houses, int branches, int maxPlaced,
                               bool staticOnly, bool& capped) {
  const Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  Finder finder(pz, houses, maxPlaced, staticOnly);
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

// The starts of a contradiction, by candidate id: the candidates of cells
// with three or fewer, the places of digits with three or fewer in a house.
std::vector<bool> StartCandidates(const Puzzle& pz, const HouseGraph& houses) {
  const int n = pz.gridSize;
  std::vector<bool> start(static_cast<std::size_t>(pz.cellCount) * n, false);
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
  return start;
}

// The candidates of the starts whose branch runs into a contradiction within
// maxPlaced placements, in cell and digit order (capped tells whether a branch was
// cut short).
std::vector<ForcingFind> Contradictions(DeductionContext& ctx, const HouseGraph& houses, int maxPlaced, bool staticOnly,
                                        bool& capped) {
  const Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  std::vector<ForcingFind> finds;
  Finder finder(pz, houses, maxPlaced, staticOnly);
  const std::vector<bool> start = StartCandidates(pz, houses);
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (pz.grid[cell] != 0) continue;
    if (ctx.PollStopRequest()) return {};
    ForEachBit(pz.cellCands[cell], [&](int d) {
      if (!start[cell * n + d]) return;
      const Branch& branch = finder.BranchOf(cell, d);
      if (!branch.contradiction) return;
      const std::string assumed = CellName({cell / n, cell % n}) + " = " + std::to_string(d + 1);
      // The log line's singles: the placements less the assumption.
      Consequence refuted{cell, d, false, branch.placed + 1};
      // The assumption, what it rests on, and the contradiction.
      const Ancestry ancestry = AncestryOf(pz, houses, branch, branch.emptied, {});
      refuted.dynamic = ancestry.dynamic;
      refuted.chainNodes = ancestry.nodes + 1;
      finds.push_back({assumed, {cell}, {refuted}});
    });
  }
  capped = finder.Capped();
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
  int placed = 0;
  int order = -1;
  StepChain chain;
  for (const Consequence& c : find.consequences) {
    // A placement of this find may have taken a later candidate already.
    if (pz.grid[c.cell] != 0 || !BigTest(pz.cellCands[c.cell], c.d)) continue;
    if (c.place) {
      pz.PlaceDigit(c.cell / n, c.cell % n, c.d);
    } else {
      pz.EliminateCandidate(c.cell / n, c.cell % n, c.d);
    }
    if (c.Order() > order) order = c.Order(), chain = c.Chain();
    placed = std::max(placed, c.placed);
    if (!done.empty()) done += ", ";
    done += CellName({c.cell / n, c.cell % n}) + (c.place ? " = " : " <> ") + std::to_string(c.d + 1);
    if (std::find(changed.begin(), changed.end(), c.cell) == changed.end()) changed.push_back(c.cell);
  }
  ctx.madeProgress = true;
  ctx.RecordChain(chain);
  if (!ctx.verboseLog) return;
  if (contradiction) {
    const int singles = placed - 2;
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

// The first cap on the singles of a branch when only the cheapest find is
// wanted; it doubles until a find shows up or no branch is cut short.
constexpr int kFirstCap = 4;

// Runs findsUnder(cap, capped), which gives the finds with each branch's
// singles cut after cap placements (INT_MAX: never) and says whether any
// was cut, and applies them. With stopAtFirst only the cheapest is wanted:
// the cap starts small and doubles until a find shows up. A chain's length
// is what it rests on, not the placements before it, so a find cut off
// under that cap may still be shorter: when a branch was cut, one more run
// follows every branch to its end.
template <typename FindsUnder>
void RunForcingChains(DeductionContext& ctx, int branches, FindsUnder findsUnder) {
  ctx.madeProgress = false;
  if (ctx.PollStopRequest()) return;
  bool capped = false;
  std::vector<ForcingFind> finds;
  if (!ctx.stopAtFirst || WholeBranches(ctx.puzzle)) {
    finds = findsUnder(INT_MAX, capped);
  } else {
    for (int cap = kFirstCap;; cap *= 2) {
      finds = findsUnder(cap, capped);
      if (ctx.PollStopRequest()) return;
      if (!finds.empty()) {
        if (capped) finds = findsUnder(INT_MAX, capped);
        break;
      }
      if (!capped) break;
    }
  }
  ApplyFinds(ctx, finds, branches == 0);
}

// With stopAtFirst the static chains first (SE's, of the position's strong
// links), then the dynamic ones; without it the dynamic search alone, whose
// singles take in every static chain's.
void ForcingChainsFrom(DeductionContext& ctx, int branches) {
  const HouseGraph& houses = HousesInForce(ctx.puzzle);
  if (ctx.stopAtFirst) {
    RunForcingChains(ctx, branches,
                     [&](int cap, bool& capped) { return Finds(ctx, houses, branches, cap, true, capped); });
    if (ctx.madeProgress) return;
  }
  RunForcingChains(ctx, branches,
                   [&](int cap, bool& capped) { return Finds(ctx, houses, branches, cap, false, capped); });
}

}  // namespace

void ForcingChainsPair(DeductionContext& ctx, int /*size*/) { ForcingChainsFrom(ctx, 2); }

void ForcingChainsTriple(DeductionContext& ctx, int /*size*/) { ForcingChainsFrom(ctx, 3); }

void ForcingChainsContradiction(DeductionContext& ctx, int /*size*/) {
  const HouseGraph& houses = HousesInForce(ctx.puzzle);
  if (ctx.stopAtFirst) {
    RunForcingChains(ctx, 0, [&](int cap, bool& capped) { return Contradictions(ctx, houses, cap, true, capped); });
    if (ctx.madeProgress) return;
  }
  RunForcingChains(ctx, 0, [&](int cap, bool& capped) { return Contradictions(ctx, houses, cap, false, capped); });
}

// The nested search tries every start with every refutation inside it, a
// cost that grows with the fourth power of the side: it runs up to 9x9.
constexpr int kNestedUpTo = 81;

void ForcingChainsNested(DeductionContext& ctx, int /*size*/) {
  ctx.madeProgress = false;
  Puzzle& pz = ctx.puzzle;
  if (pz.cellCount > kNestedUpTo) return;
  const int n = pz.gridSize;
  const HouseGraph& houses = HousesInForce(pz);
  const std::vector<bool> start = StartCandidates(pz, houses);
  const auto stop = [&ctx] { return ctx.PollStopRequest(); };
  Puzzle inside;
  // The first find, cells of fewest candidates first: the search for the
  // cheapest would try every start at this depth.
  for (int cell : CellsByCandidates(pz)) {
    for (int d = 0; d < n; ++d) {
      if (!BigTest(pz.cellCands[cell], d) || !start[cell * n + d]) continue;
      if (stop()) return;
      if (AssumeAndPropagate(pz, houses, cell, d, inside).contradiction) continue;  // a plain contradiction chain's
      int refutations = 0;
      if (!FailsWithNestedRefutations(inside, houses, stop, refutations)) continue;
      pz.EliminateCandidate(cell / n, cell % n, d);
      ctx.madeProgress = true;
      ctx.RecordChain({refutations, 0});
      if (ctx.verboseLog) {
        const std::string name = CellName({cell / n, cell % n});
        ctx.LogStep("Nested forcing chain: " + name + " = " + std::to_string(d + 1) +
                        " leads to a contradiction after " + std::to_string(refutations) +
                        (refutations == 1 ? " inner refutation: " : " inner refutations: ") + name + " <> " +
                        std::to_string(d + 1),
                    {{cell}, {cell}});
      }
      return;
    }
  }
}

}  // namespace quillion
