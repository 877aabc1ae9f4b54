// W-Wing.
//
// Two cells A and B that hold the same two candidates x and y and do not
// share a house, and a strong link on y: a house in which y fits only two
// cells a and b, where a shares a house with A and b with B. If A is not x,
// A is y, so a is not y, so b is y, so B is not y: B is x. Either A or B is
// x, so a cell that shares a house with both cannot be x. Example: r1c2 and
// r5c8 hold (3,6), and in column 7 the 6 fits only r1c7 and r5c7: r1c8 and
// r5c2 lose their 3. As a chain: x(A)=y(A) - y(a)=y(b) - y(B)=x(B), six
// nodes.
//
// Houses and strong links are those of the rules in force
// (deduce/house_graph.h). NC+ adds no house; the eliminations hold under it
// all the same.
//
// The scan takes the pairs of cells in cell order, x the smaller digit of the
// pair first, then the strong links in house order; with stopAtFirst set it
// ends after the first wing that eliminated something.
#include <string>

#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

// Eliminates x from the cells that see both A and B; the cells that lost it.
std::vector<int> EliminateSeeingBoth(Puzzle& pz, const HouseGraph& houses, int cellA, int cellB, int x) {
  std::vector<int> eliminated;
  const int n = pz.gridSize;
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (BigTest(pz.cellCands[cell], x) && houses.Sees(cell, cellA) && houses.Sees(cell, cellB)) {
      eliminated.push_back(cell);
    }
  }
  for (int cell : eliminated) pz.EliminateCandidate(cell / n, cell % n, x);
  return eliminated;
}

}  // namespace

void WWing(DeductionContext& ctx, int /*size*/) {
  ctx.madeProgress = false;
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  const HouseGraph& houses = HousesInForce(pz);
  const std::vector<int> bivalue = BivalueCells(pz);
  std::vector<std::vector<StrongLink>> links(n);
  std::vector<bool> linksRead(n, false);
  for (std::size_t i = 0; i < bivalue.size(); ++i) {
    for (std::size_t j = i + 1; j < bivalue.size(); ++j) {
      const int cellA = bivalue[i], cellB = bivalue[j];
      const BigInteger pair = pz.cellCands[cellA];
      if (BigPopCount(pair) != 2 || !BigEqual(pair, pz.cellCands[cellB]) || houses.Sees(cellA, cellB)) continue;
      const int low = BigLowestBit(pair);
      BigInteger high = pair;
      BigReset(high, low);
      for (const int x : {low, BigLowestBit(high)}) {
        const int y = x == low ? BigLowestBit(high) : low;
        if (!linksRead[y]) {
          links[y] = houses.StrongLinks(pz, y);
          linksRead[y] = true;
        }
        for (const StrongLink& link : links[y]) {
          if (link.a == cellA || link.a == cellB || link.b == cellA || link.b == cellB) continue;
          if (!BigTest(pz.cellCands[link.a], y) || !BigTest(pz.cellCands[link.b], y)) continue;
          const bool straight = houses.Sees(link.a, cellA) && houses.Sees(link.b, cellB);
          const bool crossed = houses.Sees(link.b, cellA) && houses.Sees(link.a, cellB);
          if (!straight && !crossed) continue;
          const std::vector<int> eliminated = EliminateSeeingBoth(pz, houses, cellA, cellB, x);
          if (eliminated.empty()) continue;
          ctx.madeProgress = true;
          ctx.RecordChain({6, 0});
          if (ctx.verboseLog) {
            const int nearA = straight ? link.a : link.b;
            const int nearB = straight ? link.b : link.a;
            ctx.LogStep("W-Wing: " + CellName({cellA / n, cellA % n}) + " and " + CellName({cellB / n, cellB % n}) +
                            " " + DigitList(pair) + ", strong link on " + std::to_string(y + 1) + " " +
                            CellName({nearA / n, nearA % n}) + "=" + CellName({nearB / n, nearB % n}) + " in " +
                            houses.Name(link.house) + ": " + CellList(eliminated, n) + "<> " + std::to_string(x + 1),
                        {eliminated, {cellA, nearA, nearB, cellB}});
          }
          if (ctx.stopAtFirst) return;
          // The cells of the pair keep x and y; a link read before may have
          // lost y in the meantime, which the test above catches.
          break;
        }
      }
    }
    if (ctx.PollStopRequest()) return;
  }
}

}  // namespace quillion
