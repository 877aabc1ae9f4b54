// X-chains.
//
// Take one digit d. A strong link joins the only two places of d in a house:
// if one is not d, the other is. A weak link joins two cells that share a
// house: if one is d, the other is not. An X-chain runs from a cell s to a
// cell t by links that alternate, strong first and strong last:
//
//   s = c1 - c2 = c3 - ... = t       (= strong, - weak)
//
// Read from s: if s is not d, c1 is; then c2 is not, so c3 is; ... so t is.
// Either s or t holds d, and a cell that shares a house with both cannot.
// Example on 4: r1c1=r6c1 (column 1), r6c1-r6c5 (row 6), r6c5=r2c5
// (column 5): r1c1 or r2c5 holds 4, so r1c6, which sees r1c1 (row 1) and r2c5
// (box 2), loses its 4, and so do r1c4, r2c2 and r2c3 where they have one.
//
// A chain has at least four cells; one of two cells (a single strong link)
// is what pointing and claiming already see. The search goes breadth first
// from every cell, so each pair of ends gets its shortest chain, and records
// the number of cells as the chain's nodes (DeductionContext::lastChain). With
// stopAtFirst set the call makes the find with the shortest chain over all
// digits (the first of those in digit and cell order); without it, every
// find. The finds of a digit are all made from the candidates as they stood
// before the first of them: a strong link stays true when places go (the
// house still holds d), a weak link always, so each stays sound.
//
// Houses and strong links are those of the rules in force
// (deduce/house_graph.h). NC+ adds no house; the eliminations hold under it
// all the same.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "deduce/alternating_search.h"
#include "deduce/digit_finds.h"
#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

struct XChainFind {
  int d = 0;
  std::vector<int> path;        // cells, s first: strong and weak links by turns, strong first and last
  std::vector<int> eliminated;  // cells that lose d
  int Nodes() const { return static_cast<int>(path.size()); }
};

// The cells of one digit and their links, by index into `cells`, each list
// in increasing order.
struct DigitLinks {
  std::vector<int> cells;
  std::vector<std::vector<int>> strong, weak;
};

// Without any strong link there is no chain, and the weak links (pairs of
// cells, seconds on a nearly empty large grid) are left out. Once stop says
// yes the weak links are incomplete.
DigitLinks LinksOf(const Puzzle& pz, const HouseGraph& houses, int d, std::vector<int>& nodeOf,
                   const std::function<bool()>& stop) {
  DigitLinks links;
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (pz.grid[cell] == 0 && BigTest(pz.cellCands[cell], d)) {
      nodeOf[cell] = static_cast<int>(links.cells.size());
      links.cells.push_back(cell);
    }
  }
  const std::size_t m = links.cells.size();
  links.strong.resize(m);
  links.weak.resize(m);
  const std::vector<StrongLink> strong = houses.StrongLinks(pz, d);
  for (const StrongLink& link : strong) {
    links.strong[nodeOf[link.a]].push_back(nodeOf[link.b]);
    links.strong[nodeOf[link.b]].push_back(nodeOf[link.a]);
  }
  for (std::size_t a = 0; a < m && !strong.empty() && !stop(); ++a) {
    for (std::size_t b = a + 1; b < m; ++b) {
      if (houses.Sees(links.cells[a], links.cells[b])) {
        links.weak[a].push_back(static_cast<int>(b));
        links.weak[b].push_back(static_cast<int>(a));
      }
    }
  }
  for (int cell : links.cells) nodeOf[cell] = -1;
  return links;
}

// The finds of digit d whose chains start at a cell before their end, in
// the order of their starts and then their ends.
std::vector<XChainFind> FindsOfDigit(const Puzzle& pz, const HouseGraph& houses, int d, std::vector<int>& nodeOf,
                                     const std::function<bool()>& stop) {
  std::vector<XChainFind> finds;
  const DigitLinks links = LinksOf(pz, houses, d, nodeOf, stop);
  const int m = static_cast<int>(links.cells.size());
  // State 2v: cell v is not d; 2v+1: cell v is d.
  AlternatingSearch search;
  for (int s = 0; s < m; ++s) {
    if (links.strong[s].empty()) continue;
    if (stop()) return {};
    search.From(s, links.strong, links.weak);
    for (int t = s + 1; t < m; ++t) {
      // s is not d => t is d, by at least three links.
      if (search.distance[2 * t + 1] < 3) continue;
      // The cells with d that see both ends (the lists are in increasing order).
      std::vector<int> eliminated;
      const std::vector<int>& nearS = links.weak[s];
      const std::vector<int>& nearT = links.weak[t];
      for (auto a = nearS.begin(), b = nearT.begin(); a != nearS.end() && b != nearT.end();) {
        if (*a < *b) {
          ++a;
        } else if (*b < *a) {
          ++b;
        } else {
          eliminated.push_back(links.cells[*a]);
          ++a;
          ++b;
        }
      }
      if (eliminated.empty()) continue;
      XChainFind find{d, {}, std::move(eliminated)};
      for (int state = 2 * t + 1; state != -1; state = search.parent[state])
        find.path.push_back(links.cells[state / 2]);
      std::reverse(find.path.begin(), find.path.end());
      finds.push_back(std::move(find));
    }
  }
  return finds;
}

// Makes the find's eliminations that an earlier find of the call left to do.
void Apply(DeductionContext& ctx, XChainFind& find) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  std::erase_if(find.eliminated, [&](int cell) { return !BigTest(pz.cellCands[cell], find.d); });
  if (find.eliminated.empty()) return;
  for (int cell : find.eliminated) pz.EliminateCandidate(cell / n, cell % n, find.d);
  ctx.madeProgress = true;
  ctx.RecordChain({find.Nodes(), 0});
  if (!ctx.verboseLog) return;
  std::string chain;
  for (std::size_t i = 0; i < find.path.size(); ++i) {
    if (i > 0) chain += i % 2 == 1 ? '=' : '-';
    chain += CellName({find.path[i] / n, find.path[i] % n});
  }
  const std::string digit = std::to_string(find.d + 1);
  ctx.LogStep("X-chain for digit " + digit + ": " + chain + ": " + CellList(find.eliminated, n) + "<> " + digit,
              {find.eliminated, find.path});
}

}  // namespace

void XChains(DeductionContext& ctx, int /*size*/) { ApplyDigitFinds(ctx, FindsOfDigit, Apply); }

}  // namespace quillion
