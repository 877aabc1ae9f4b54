// XY-chains.
//
// A chain of cells with two candidates each, every one sharing a house with
// the next and a digit with it: start at a cell s = (x,y). If s is not x it
// is y; the next cell holds y and another digit, and since it sees s it is
// not y, so it is its other digit; and so on down the chain. When the last
// cell t is forced to x that way, s or t holds x, and a cell that shares a
// house with both cannot be x.
//
//   (x=y)s - (y=z)c1 - (z=w)c2 - ... - (v=x)t
//
// Example: r1c1 (4,7), r1c6 (7,2), r5c6 (2,9), r5c3 (9,4): if r1c1 is not 4
// it is 7, r1c6 is 2, r5c6 is 9 and r5c3 is 4; r2c3, which sees r1c1 (box 1)
// and r5c3 (column 3), loses its 4.
//
// A chain has at least three cells (two cells of the same pair are a naked
// pair); one of three is an XY-Wing. Each cell counts as two nodes (its two
// candidates) for the chain's length (DeductionContext::lastChain). The search goes
// breadth first from every cell and each of its digits, so each pair of ends
// and digit gets its shortest chain. With stopAtFirst set the call makes the
// find with the shortest chain (the first of those in cell and digit order);
// without it, every find, all from the candidates as they stood before the
// first of them (a chain stays sound when candidates go).
//
// Houses are those of the rules in force (deduce/house_graph.h). NC+ adds
// no house; the eliminations hold under it all the same.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

// One cell of a chain: the digit it is not, so the one it holds.
struct ChainCell {
  int cell;
  int isNot;
  int holds;
};

struct XYChainFind {
  int x = 0;                    // the digit that s or t holds
  std::vector<ChainCell> path;  // s first
  std::vector<int> eliminated;  // cells that lose x
  int Nodes() const { return 2 * static_cast<int>(path.size()); }
};

// The bivalue cells, their two digits and the cells they see.
struct Pairs {
  std::vector<int> cells;
  std::vector<std::array<int, 2>> digits;
  std::vector<std::vector<int>> peers;
};

Pairs PairsOf(const Puzzle& pz, const HouseGraph& houses) {
  Pairs pairs;
  pairs.cells = BivalueCells(pz);
  const std::size_t m = pairs.cells.size();
  for (int cell : pairs.cells) {
    const int low = BigLowestBit(pz.cellCands[cell]);
    BigInteger rest = pz.cellCands[cell];
    BigReset(rest, low);
    pairs.digits.push_back({low, BigLowestBit(rest)});
  }
  pairs.peers.resize(m);
  for (std::size_t a = 0; a < m; ++a) {
    for (std::size_t b = a + 1; b < m; ++b) {
      if (houses.Sees(pairs.cells[a], pairs.cells[b])) {
        pairs.peers[a].push_back(static_cast<int>(b));
        pairs.peers[b].push_back(static_cast<int>(a));
      }
    }
  }
  return pairs;
}

// The finds whose chains start at a cell before their end, in the order of
// their starts, start digits and ends.
std::vector<XYChainFind> Finds(const Puzzle& pz, const HouseGraph& houses) {
  std::vector<XYChainFind> finds;
  const Pairs pairs = PairsOf(pz, houses);
  const int m = static_cast<int>(pairs.cells.size());
  // State 2v + i: cell v holds its digit i.
  std::vector<int> distance(2 * m), parent(2 * m);
  std::vector<int> queue;
  for (int s = 0; s < m; ++s) {
    for (int i = 0; i < 2; ++i) {
      const int x = pairs.digits[s][i];
      // s is not x: it holds its other digit.
      const int start = 2 * s + (1 - i);
      std::fill(distance.begin(), distance.end(), -1);
      queue.assign(1, start);
      distance[start] = 0;
      parent[start] = -1;
      for (std::size_t q = 0; q < queue.size(); ++q) {
        const int state = queue[q];
        const int held = pairs.digits[state / 2][state % 2];
        for (int w : pairs.peers[state / 2]) {
          // A peer with the held digit cannot be it: it holds its other one.
          const int j = pairs.digits[w][0] == held ? 0 : pairs.digits[w][1] == held ? 1 : -1;
          if (j < 0) continue;
          const int next = 2 * w + (1 - j);
          if (distance[next] >= 0) continue;
          distance[next] = distance[state] + 1;
          parent[next] = state;
          queue.push_back(next);
        }
      }
      for (int t = s + 1; t < m; ++t) {
        // s is not x => t is x, over at least three cells.
        const int end = pairs.digits[t][0] == x ? 2 * t : pairs.digits[t][1] == x ? 2 * t + 1 : -1;
        if (end < 0 || distance[end] < 2) continue;
        const int sCell = pairs.cells[s], tCell = pairs.cells[t];
        std::vector<int> eliminated;
        for (int cell = 0; cell < pz.cellCount; ++cell) {
          if (cell == sCell || cell == tCell || pz.grid[cell] != 0 || !BigTest(pz.cellCands[cell], x)) continue;
          if (houses.Sees(cell, sCell) && houses.Sees(cell, tCell)) eliminated.push_back(cell);
        }
        if (eliminated.empty()) continue;
        XYChainFind find{x, {}, std::move(eliminated)};
        for (int state = end; state != -1; state = parent[state]) {
          const std::array<int, 2>& digits = pairs.digits[state / 2];
          find.path.push_back({pairs.cells[state / 2], digits[1 - state % 2], digits[state % 2]});
        }
        std::reverse(find.path.begin(), find.path.end());
        finds.push_back(std::move(find));
      }
    }
  }
  return finds;
}

// Makes the find's eliminations that an earlier find of the call left to do.
void Apply(DeductionContext& ctx, XYChainFind& find) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  std::erase_if(find.eliminated, [&](int cell) { return !BigTest(pz.cellCands[cell], find.x); });
  if (find.eliminated.empty()) return;
  for (int cell : find.eliminated) pz.EliminateCandidate(cell / n, cell % n, find.x);
  ctx.madeProgress = true;
  ctx.RecordChain({find.Nodes(), 0});
  if (!ctx.verboseLog) return;
  // Each cell written as (not=holds): the digit it is not, then the one it holds.
  std::string chain;
  std::vector<int> cells;
  for (const ChainCell& link : find.path) {
    if (!chain.empty()) chain += '-';
    chain += '(';
    chain += std::to_string(link.isNot + 1);
    chain += '=';
    chain += std::to_string(link.holds + 1);
    chain += ')';
    chain += CellName({link.cell / n, link.cell % n});
    cells.push_back(link.cell);
  }
  const std::string digit = std::to_string(find.x + 1);
  ctx.LogStep("XY-chain for digit " + digit + ": " + chain + ": " + CellList(find.eliminated, n) + "<> " + digit,
              {find.eliminated, cells});
}

}  // namespace

void XYChains(DeductionContext& ctx, int /*size*/) {
  ctx.madeProgress = false;
  Puzzle& pz = ctx.puzzle;
  const HouseGraph& houses = HousesInForce(pz);
  if (ctx.PollStopRequest()) return;
  std::vector<XYChainFind> finds = Finds(pz, houses);
  if (ctx.stopAtFirst) {
    auto shortest = std::min_element(finds.begin(), finds.end(),
                                     [](const XYChainFind& a, const XYChainFind& b) { return a.Nodes() < b.Nodes(); });
    if (shortest != finds.end()) Apply(ctx, *shortest);
    return;
  }
  for (XYChainFind& find : finds) Apply(ctx, find);
}

}  // namespace quillion
