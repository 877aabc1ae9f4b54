// Simple colouring.
//
// Take one digit d and its strong links: the pairs of cells that alone can
// take d in some house, so exactly one of each pair holds it. Cells joined
// by strong links form clusters; colour each cluster with two colours so
// that the ends of every link differ. In each cluster one colour holds d
// everywhere and the other nowhere. Two rules follow:
//
//   colour trap  a cell outside the cluster that shares a house with a cell
//                of each colour cannot be d, whichever colour is true.
//                Example on 4: r1c1=r1c5=r7c5=r7c9; r1c9 sees r1c1 and r7c9
//                and loses its 4.
//   colour wrap  two cells of one colour that share a house cannot both be
//                d, so that colour is false: every cell of it loses d.
//
// Each find stands for an X-chain: the strong links from one seen cell to
// the other, nodes counted along the shortest such path
// (DeductionContext::lastChain). With stopAtFirst set the call makes the find with
// the shortest chain over all digits (the first of those in digit and cell
// order); without it, every find of every digit. Traps of one pair of seen
// cells are one find. A cluster whose links cannot be coloured (an odd
// cycle: the puzzle has no solution) is passed over.
//
// Houses and strong links are those of the rules in force
// (deduce/house_graph.h). NC+ adds no house; the eliminations hold under it
// all the same.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "deduce/digit_finds.h"
#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

struct ColouringFind {
  int d = 0;
  bool wrap = false;
  std::vector<int> path;        // the chain from one seen cell to the other, by strong links
  std::vector<int> eliminated;  // cells that lose d
  int Nodes() const { return static_cast<int>(path.size()); }
};

// One cluster: its cells, their colours and the distances between them.
class Cluster {
 public:
  Cluster(std::vector<int> cells, const std::vector<std::vector<int>>& adjacent) : cells_(std::move(cells)) {
    const int s = static_cast<int>(cells_.size());
    distance_.assign(static_cast<std::size_t>(s) * s, -1);
    parent_.assign(static_cast<std::size_t>(s) * s, -1);
    for (int from = 0; from < s; ++from) {
      std::vector<int> queue{from};
      distance_[from * s + from] = 0;
      for (std::size_t q = 0; q < queue.size(); ++q) {
        const int at = queue[q];
        for (int next : adjacent[at]) {
          if (distance_[from * s + next] >= 0) continue;
          distance_[from * s + next] = distance_[from * s + at] + 1;
          parent_[from * s + next] = at;
          queue.push_back(next);
        }
      }
    }
    // Colours by the parity of the distance from the first cell; a link
    // between two cells of one parity is an odd cycle.
    for (int a = 0; a < s; ++a) {
      for (int b : adjacent[a]) {
        if (Colour(a) == Colour(b)) colourable_ = false;
      }
    }
  }

  int Size() const { return static_cast<int>(cells_.size()); }
  int CellAt(int i) const { return cells_[i]; }
  bool Colourable() const { return colourable_; }
  int Colour(int i) const { return distance_[i] % 2; }
  int Distance(int a, int b) const { return distance_[a * Size() + b]; }
  // The cells from a to b along the strong links, a first.
  std::vector<int> Path(int a, int b) const {
    std::vector<int> path;
    for (int at = b; at != -1; at = parent_[a * Size() + at]) path.push_back(cells_[at]);
    std::reverse(path.begin(), path.end());
    return path;
  }

 private:
  std::vector<int> cells_;  // the cells; their indexes here are the nodes of `adjacent`
  std::vector<int> distance_, parent_;
  bool colourable_ = true;
};

// The finds of one cluster, in cell order of their targets (traps) and then the wrap.
void FindsOfCluster(const Puzzle& pz, const HouseGraph& houses, const Cluster& cluster, int d,
                    std::vector<ColouringFind>& finds) {
  const int s = cluster.Size();
  // Colour wrap: the shortest path between two cells of one colour that see each other.
  int bestA = -1, bestB = -1;
  for (int a = 0; a < s; ++a) {
    for (int b = a + 1; b < s; ++b) {
      if (cluster.Colour(a) != cluster.Colour(b) || !houses.Sees(cluster.CellAt(a), cluster.CellAt(b))) continue;
      if (bestA < 0 || cluster.Distance(a, b) < cluster.Distance(bestA, bestB)) bestA = a, bestB = b;
    }
  }
  if (bestA >= 0) {
    ColouringFind wrap{d, true, cluster.Path(bestA, bestB), {}};
    for (int i = 0; i < s; ++i) {
      if (cluster.Colour(i) == cluster.Colour(bestA)) wrap.eliminated.push_back(cluster.CellAt(i));
    }
    std::sort(wrap.eliminated.begin(), wrap.eliminated.end());
    finds.push_back(std::move(wrap));
    return;  // a wrap settles the whole cluster
  }
  // Colour traps, grouped by the pair of seen cells of the shortest chain.
  std::vector<int> members;
  for (int i = 0; i < s; ++i) members.push_back(cluster.CellAt(i));
  std::sort(members.begin(), members.end());
  std::vector<int> seen[2];
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (!BigTest(pz.cellCands[cell], d) || std::binary_search(members.begin(), members.end(), cell)) continue;
    seen[0].clear();
    seen[1].clear();
    for (int i = 0; i < s; ++i) {
      if (houses.Sees(cell, cluster.CellAt(i))) seen[cluster.Colour(i)].push_back(i);
    }
    int a = -1, b = -1;
    for (int x : seen[0]) {
      for (int y : seen[1]) {
        if (a < 0 || cluster.Distance(x, y) < cluster.Distance(a, b)) a = x, b = y;
      }
    }
    if (a < 0) continue;
    std::vector<int> path = cluster.Path(std::min(a, b), std::max(a, b));
    auto same = std::find_if(finds.begin(), finds.end(), [&](const ColouringFind& f) { return f.path == path; });
    if (same != finds.end()) {
      same->eliminated.push_back(cell);
    } else {
      finds.push_back({d, false, std::move(path), {cell}});
    }
  }
}

// The finds of digit d, cluster by cluster in the order of their first cell.
std::vector<ColouringFind> FindsOfDigit(const Puzzle& pz, const HouseGraph& houses, int d, std::vector<int>& nodeOf,
                                        const std::function<bool()>& /*stop*/) {
  std::vector<ColouringFind> finds;
  const std::vector<StrongLink> links = houses.StrongLinks(pz, d);
  if (links.empty()) return finds;
  std::vector<int> cells;
  for (const StrongLink& link : links) cells.insert(cells.end(), {link.a, link.b});
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  std::vector<int> component(cells.size(), -1);
  for (std::size_t i = 0; i < cells.size(); ++i) nodeOf[cells[i]] = static_cast<int>(i);
  std::vector<std::vector<int>> adjacent(cells.size());
  for (const StrongLink& link : links) {
    adjacent[nodeOf[link.a]].push_back(nodeOf[link.b]);
    adjacent[nodeOf[link.b]].push_back(nodeOf[link.a]);
  }
  for (std::size_t start = 0; start < cells.size(); ++start) {
    if (component[start] >= 0) continue;
    // The cluster of start, its nodes numbered anew from 0.
    std::vector<int> members{static_cast<int>(start)};
    component[start] = static_cast<int>(start);
    for (std::size_t q = 0; q < members.size(); ++q) {
      for (int next : adjacent[members[q]]) {
        if (component[next] < 0) {
          component[next] = static_cast<int>(start);
          members.push_back(next);
        }
      }
    }
    std::vector<int> local(cells.size(), -1);
    for (std::size_t i = 0; i < members.size(); ++i) local[members[i]] = static_cast<int>(i);
    std::vector<std::vector<int>> localAdjacent(members.size());
    std::vector<int> memberCells;
    for (std::size_t i = 0; i < members.size(); ++i) {
      memberCells.push_back(cells[members[i]]);
      for (int next : adjacent[members[i]]) localAdjacent[i].push_back(local[next]);
    }
    const Cluster cluster(std::move(memberCells), localAdjacent);
    if (cluster.Colourable()) FindsOfCluster(pz, houses, cluster, d, finds);
  }
  for (int cell : cells) nodeOf[cell] = -1;
  return finds;
}

// Makes the find's eliminations that an earlier find of the call left to do.
void Apply(DeductionContext& ctx, ColouringFind& find) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  std::erase_if(find.eliminated, [&](int cell) { return !BigTest(pz.cellCands[cell], find.d); });
  if (find.eliminated.empty()) return;
  for (int cell : find.eliminated) pz.EliminateCandidate(cell / n, cell % n, find.d);
  ctx.madeProgress = true;
  ctx.RecordChain({find.Nodes(), 0});
  if (!ctx.verboseLog) return;
  std::string chain;
  for (int cell : find.path) {
    if (!chain.empty()) chain += '=';
    chain += CellName({cell / n, cell % n});
  }
  const int first = find.path.front(), last = find.path.back();
  const std::string digit = std::to_string(find.d + 1);
  ctx.LogStep("simple colouring for digit " + digit + (find.wrap ? ", colour wrap: " : ", colour trap: ") + chain +
                  (find.wrap ? " (" + CellName({first / n, first % n}) + " and " + CellName({last / n, last % n}) +
                                   " see each other)"
                             : "") +
                  ": " + CellList(find.eliminated, n) + "<> " + digit,
              {find.eliminated, find.path});
}

}  // namespace

void SimpleColouring(DeductionContext& ctx, int /*size*/) { ApplyDigitFinds(ctx, FindsOfDigit, Apply); }

}  // namespace quillion
