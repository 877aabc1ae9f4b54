// Alternating inference chains (AIC).
//
// The nodes are candidates: a digit in a cell, written (4)r1c1. Two nodes
// are joined by
//
//   a strong link  when one of them is true: the two candidates of a cell
//                  with two, or the two places of a digit in a house with two
//   a weak link    when they cannot both be true: two candidates of one cell,
//                  one digit in two cells that share a house, and under NC+
//                  a digit and its neighbour digit (one more or one less,
//                  1 and N included) in cells side by side
//
// A strong link is weak as well. A chain runs from s to t by links that
// alternate, strong first and strong last:
//
//   s = a - b = c - ... = t       (= strong, - weak)
//
// Read from s: if s is false, a is true; then b is false, so c is true; ...
// so t is true. Either s or t is true, and any candidate with a weak link to
// both cannot be: a digit in a cell that sees both ends (both ends on that
// digit), another candidate of the cell (both ends in one cell), the digit
// of one end in the other end's cell when the two cells see each other (the
// ends on different digits), and under NC+ a neighbour digit beside both.
// When the chain comes back to its start (s false makes s true), s is true
// and every candidate with a weak link to it goes.
//
// Example: (4)r1c1=(4)r6c1-(4)r6c5=(7)r6c5-(7)r2c5=(7)r2c1: r1c1 holds 4 or
// r2c1 holds 7, so r2c1 loses its 4 (a weak link to both: it sees r1c1, and
// shares its cell with (7)r2c1).
//
// X-chains (one digit) and XY-chains (bivalue cells only) are the chains of
// one kind of strong link; an AIC mixes both. The search goes breadth first
// over "true" and "false" states of the candidates that have a strong link,
// from every such candidate assumed false, so each pair of ends gets its
// shortest chain; every step is an implication on its own, so a chain found
// that way is sound. Chains have at least three links (one strong link is
// what pointing, claiming and the singles see) and at most kMaxNodes
// candidates. The chain's length is its number of candidates
// (DeductionContext::lastChain). With stopAtFirst set the call makes the find with
// the shortest chain (the first of those in candidate order); without it,
// every find, all from the candidates as they stood before the first of
// them: a strong link stays true when candidates go, a weak link always.
//
// Houses and strong links are those of the rules in force
// (deduce/house_graph.h).
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "deduce/alternating_search.h"
#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

// The longest chain looked for, in candidates.
constexpr int kMaxNodes = 18;

struct Candidate {
  int cell;
  int d;
  bool operator==(const Candidate&) const = default;
};

struct AICFind {
  std::vector<Candidate> path;        // s first: strong and weak links by turns, strong first and last
  std::vector<Candidate> eliminated;  // in cell and digit order
  int Nodes() const { return static_cast<int>(path.size()); }
};

// Whether the two candidates (present, different) cannot both be true.
bool WeakLink(const HouseGraph& houses, Candidate a, Candidate b) { return houses.Excludes(a.cell, a.d, b.cell, b.d); }

// The candidates with a strong link and their links, by index into `nodes`.
struct Links {
  std::vector<Candidate> nodes;
  std::vector<std::vector<int>> strong, weak;
};

Links LinksOf(const Puzzle& pz, const HouseGraph& houses) {
  const int n = pz.gridSize;
  std::vector<std::pair<int, int>> pairs;  // candidate ids c*N + d, each pair a strong link
  for (int cell : BivalueCells(pz)) {
    const int low = BigLowestBit(pz.cellCands[cell]);
    BigInteger rest = pz.cellCands[cell];
    BigReset(rest, low);
    pairs.emplace_back(cell * n + low, cell * n + BigLowestBit(rest));
  }
  for (int d = 0; d < n; ++d) {
    for (const StrongLink& link : houses.StrongLinks(pz, d)) pairs.emplace_back(link.a * n + d, link.b * n + d);
  }
  std::vector<int> ids;
  for (const auto& [a, b] : pairs) {
    ids.push_back(a);
    ids.push_back(b);
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  auto indexOf = [&](int id) { return static_cast<int>(std::lower_bound(ids.begin(), ids.end(), id) - ids.begin()); };

  Links links;
  for (int id : ids) links.nodes.push_back({id / n, id % n});
  const std::size_t m = ids.size();
  links.strong.resize(m);
  links.weak.resize(m);
  for (const auto& [a, b] : pairs) {
    const int i = indexOf(a), j = indexOf(b);
    if (std::find(links.strong[i].begin(), links.strong[i].end(), j) != links.strong[i].end()) continue;
    links.strong[i].push_back(j);
    links.strong[j].push_back(i);
  }
  for (std::size_t a = 0; a < m; ++a) {
    for (std::size_t b = a + 1; b < m; ++b) {
      if (WeakLink(houses, links.nodes[a], links.nodes[b])) {
        links.weak[a].push_back(static_cast<int>(b));
        links.weak[b].push_back(static_cast<int>(a));
      }
    }
  }
  return links;
}

// Every candidate of the puzzle with a weak link to the given one, in cell
// and digit order.
std::vector<Candidate> WeakPeersOf(const Puzzle& pz, const HouseGraph& houses, Candidate of, std::vector<int>& peers) {
  std::vector<Candidate> found;
  houses.RelationNeighboursOf(of.cell, peers);
  std::vector<int> seen;
  houses.PeersOf(of.cell, seen);
  peers.insert(peers.end(), seen.begin(), seen.end());
  peers.push_back(of.cell);
  std::sort(peers.begin(), peers.end());
  peers.erase(std::unique(peers.begin(), peers.end()), peers.end());
  for (int cell : peers) {
    if (pz.grid[cell] != 0) continue;
    ForEachBit(pz.cellCands[cell], [&](int d) {
      const Candidate other{cell, d};
      if (!(other == of) && WeakLink(houses, of, other)) found.push_back(other);
    });
  }
  return found;
}

// The finds whose chains start at a candidate not after their end, in the
// order of their starts and then their ends.
std::vector<AICFind> Finds(DeductionContext& ctx, const HouseGraph& houses) {
  const Puzzle& pz = ctx.puzzle;
  std::vector<AICFind> finds;
  const Links links = LinksOf(pz, houses);
  const int m = static_cast<int>(links.nodes.size());
  std::vector<std::vector<Candidate>> weakPeers(m);
  std::vector<int> scratch;
  for (int v = 0; v < m; ++v) weakPeers[v] = WeakPeersOf(pz, houses, links.nodes[v], scratch);
  // State 2v: candidate v is false; 2v+1: it is true.
  AlternatingSearch search;
  for (int s = 0; s < m; ++s) {
    if (ctx.PollStopRequest()) return {};
    search.From(s, links.strong, links.weak, kMaxNodes);
    for (int t = s; t < m; ++t) {
      // s is false => t is true, by at least three links.
      if (search.distance[2 * t + 1] < 3) continue;
      // The candidates with a weak link to both ends (both lists in order).
      std::vector<Candidate> eliminated;
      const auto less = [](Candidate a, Candidate b) { return a.cell != b.cell ? a.cell < b.cell : a.d < b.d; };
      std::set_intersection(weakPeers[s].begin(), weakPeers[s].end(), weakPeers[t].begin(), weakPeers[t].end(),
                            std::back_inserter(eliminated), less);
      if (eliminated.empty()) continue;
      AICFind find{{}, std::move(eliminated)};
      for (int state = 2 * t + 1; state != -1; state = search.parent[state])
        find.path.push_back(links.nodes[state / 2]);
      std::reverse(find.path.begin(), find.path.end());
      finds.push_back(std::move(find));
    }
  }
  return finds;
}

std::string NodeName(Candidate node, int n) {
  std::string name(1, '(');
  name += std::to_string(node.d + 1);
  name += ')';
  name += CellName({node.cell / n, node.cell % n});
  return name;
}

// Makes the find's eliminations that an earlier find of the call left to do.
void Apply(DeductionContext& ctx, AICFind& find) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  std::erase_if(find.eliminated, [&](Candidate c) { return !BigTest(pz.cellCands[c.cell], c.d); });
  if (find.eliminated.empty()) return;
  for (Candidate c : find.eliminated) pz.EliminateCandidate(c.cell / n, c.cell % n, c.d);
  ctx.madeProgress = true;
  ctx.RecordChain({find.Nodes(), 0});
  if (!ctx.verboseLog) return;
  std::string chain;
  std::vector<int> causes;
  for (std::size_t i = 0; i < find.path.size(); ++i) {
    if (i > 0) chain += i % 2 == 1 ? '=' : '-';
    chain += NodeName(find.path[i], n);
    if (std::find(causes.begin(), causes.end(), find.path[i].cell) == causes.end()) causes.push_back(find.path[i].cell);
  }
  // The eliminations digit by digit: "r1c4 r1c6 <> 4, r2c3 <> 7".
  std::string removed;
  std::vector<int> changed;
  for (int d = 0; d < n; ++d) {
    std::vector<int> cells;
    for (Candidate c : find.eliminated) {
      if (c.d == d) cells.push_back(c.cell);
    }
    if (cells.empty()) continue;
    if (!removed.empty()) removed += ", ";
    removed += CellList(cells, n) + "<> " + std::to_string(d + 1);
  }
  for (Candidate c : find.eliminated) {
    if (changed.empty() || changed.back() != c.cell) changed.push_back(c.cell);
  }
  ctx.LogStep("AIC: " + chain + ": " + removed, {changed, causes});
}

}  // namespace

void AlternatingInferenceChains(DeductionContext& ctx, int /*size*/) {
  ctx.madeProgress = false;
  const HouseGraph& houses = HousesInForce(ctx.puzzle);
  if (ctx.PollStopRequest()) return;
  std::vector<AICFind> finds = Finds(ctx, houses);
  if (ctx.stopAtFirst) {
    auto shortest = std::min_element(finds.begin(), finds.end(),
                                     [](const AICFind& a, const AICFind& b) { return a.Nodes() < b.Nodes(); });
    if (shortest != finds.end()) Apply(ctx, *shortest);
    return;
  }
  for (AICFind& find : finds) Apply(ctx, find);
}

}  // namespace quillion
