// Single-digit patterns: Skyscraper, 2-String Kite and Turbot Fish.
//
// All three are one chain of four candidates of one digit d: a strong link
// a=b (a house in which d fits only a and b), a weak link b-c (b and c share
// a house, so not both are d) and a strong link c=e. If a is not d, b is d,
// so c is not, so e is d: either a or e holds d, and a cell that shares a
// house with both cannot hold it.
//
//   Skyscraper      both strong links in rows (or both in columns); b and c
//                   share a column (row). Example on 4: r1c2=r5c2 and
//                   r5c7=r2c7 (columns 2 and 7): r1c8 and r2c3 lose the 4.
//   2-String Kite   one strong link in a row, the other in a column; b and c
//                   share a box.
//   Turbot Fish     any other pair of houses (a box, a diagonal, a position
//                   group, a window).
//
// Houses and strong links are those of the rules in force
// (deduce/house_graph.h). NC+ adds no house; the eliminations hold under it
// all the same. Every pattern is a chain of four nodes (DeductionContext::lastChain).
//
// The scan takes the digits in order, then the pairs of strong links in
// house order, each way round; with stopAtFirst set it ends after the first
// pattern that eliminated something.
#include <string>

#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

bool IsLine(HouseKind kind) { return kind == HouseKind::Row || kind == HouseKind::Column; }

const char* PatternName(HouseKind first, HouseKind second) {
  if (IsLine(first) && first == second) return "Skyscraper";
  if (IsLine(first) && IsLine(second)) return "2-String Kite";
  return "Turbot Fish";
}

}  // namespace

void SingleDigitPatterns(DeductionContext& ctx, int /*size*/) {
  ctx.madeProgress = false;
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  const HouseGraph& houses = HousesInForce(pz);
  for (int d = 0; d < n; ++d) {
    const std::vector<StrongLink> links = houses.StrongLinks(pz, d);
    if (links.size() < 2) continue;
    for (std::size_t i = 0; i < links.size(); ++i) {
      // Each pair of links once (the other order is the same chain read
      // backwards), each link both ways round: a=b first, c=e second.
      for (std::size_t j = i + 1; j < links.size(); ++j) {
        for (int turn = 0; turn < 4; ++turn) {
          const StrongLink& first = links[i];
          const StrongLink& second = links[j];
          const int a = turn & 1 ? first.b : first.a, b = turn & 1 ? first.a : first.b;
          const int c = turn & 2 ? second.b : second.a, e = turn & 2 ? second.a : second.b;
          if (a == c || a == e || b == c || b == e || !houses.Sees(b, c)) continue;
          if (!BigTest(pz.cellCands[a], d) || !BigTest(pz.cellCands[b], d) || !BigTest(pz.cellCands[c], d) ||
              !BigTest(pz.cellCands[e], d)) {
            continue;
          }
          std::vector<int> eliminated;
          for (int cell = 0; cell < pz.cellCount; ++cell) {
            if (cell != a && cell != e && BigTest(pz.cellCands[cell], d) && houses.Sees(cell, a) &&
                houses.Sees(cell, e)) {
              eliminated.push_back(cell);
            }
          }
          if (eliminated.empty()) continue;
          for (int cell : eliminated) pz.EliminateCandidate(cell / n, cell % n, d);
          ctx.madeProgress = true;
          ctx.RecordChain({4, 0});
          if (ctx.verboseLog) {
            ctx.LogStep(std::string(PatternName(houses.KindOf(first.house), houses.KindOf(second.house))) +
                            " for digit " + std::to_string(d + 1) + ": " + CellName({a / n, a % n}) + "=" +
                            CellName({b / n, b % n}) + "-" + CellName({c / n, c % n}) + "=" + CellName({e / n, e % n}) +
                            ": " + CellList(eliminated, n) + "<> " + std::to_string(d + 1),
                        {eliminated, {a, b, c, e}});
          }
          if (ctx.stopAtFirst) return;
        }
      }
      if (ctx.PollStopRequest()) return;
    }
  }
}

}  // namespace quillion
