// BUG (bivalue universal grave), types 1 to 4.
//
// A BUG is a position whose empty cells all hold two candidates and whose
// houses hold each digit as a candidate twice or not at all. It cannot have
// exactly one solution: given one, give every empty cell its other
// candidate; in each house a digit's two places then swap it, so that is a
// second solution. So when every empty cell holds two candidates but a few
// (the BUG cells), and taking one or more "extras" out of each BUG cell would
// leave a BUG, then in a puzzle known to have one solution some BUG cell
// holds one of its extras:
//
//   type 1  one BUG cell: it loses its two other digits
//   type 2  every BUG cell has the same one extra c: c goes from every cell
//           that sees all of them
//   type 3  the BUG cells share a house: their extras act as one cell, which
//           with k - 1 other cells of the house holds k digits (a naked
//           subset): the house's other cells lose those digits
//   type 4  two BUG cells share a house where a digit x that both keep has
//           no other place: one is x, so the other holds its extra; each
//           loses the digit it keeps besides x
//
// Example (type 1): every empty cell holds two candidates but r5c5 (2,4,7),
// and 7 appears three times in row 5, column 5 and box 5: r5c5 is 7.
//
// The argument holds for every house alike, so the houses counted are all
// those of the rules in force (X's diagonals, P's position groups and W's
// windows too). Under the rules of cells that must differ and of related
// neighbours the second solution must keep those as well: a way is taken
// only where the exchange keeps every rule (deduce/uniqueness.h).
//
// It runs only where the context knows that the puzzle has one solution. It looks at up to 6 BUG
// cells, every way of keeping two digits in each (4096 ways at most); the first way that leaves
// a BUG is taken, by type 1, 2, 4, 3. The chain recorded: nodes the BUG
// cells, kind the type (3: 30 + the size of the subset).
#include <algorithm>
#include <string>
#include <vector>

#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "deduce/uniqueness.h"
#include "deduce/units.h"
#include "deduce/wings.h"

namespace quillion {

namespace {

constexpr int kMostBugCells = 6;
constexpr std::size_t kMostWays = 4096;  // of keeping two digits in every BUG cell

struct BugCell {
  int cell;
  BigInteger kept;    // the two digits it keeps in the BUG
  BigInteger extras;  // the rest
};

std::string BugText(const Puzzle& pz, const std::vector<BugCell>& bug, int type) {
  std::string text = "BUG type " + std::to_string(type) + " with extras";
  for (const BugCell& b : bug) {
    text += ' ';
    text += CellName({b.cell / pz.gridSize, b.cell % pz.gridSize});
    text += ' ';
    text += DigitList(b.extras);
  }
  return text;
}

std::vector<int> CellsOf(const std::vector<BugCell>& bug) {
  std::vector<int> cells;
  for (const BugCell& b : bug) cells.push_back(b.cell);
  return cells;
}

// The houses that hold every BUG cell.
std::vector<int> SharedHouses(const HouseGraph& houses, const std::vector<BugCell>& bug) {
  std::vector<int> shared;
  for (int h : houses.HousesOf(bug[0].cell)) {
    if (std::all_of(bug.begin(), bug.end(), [&](const BugCell& b) {
          const auto of = houses.HousesOf(b.cell);
          return std::find(of.begin(), of.end(), h) != of.end();
        })) {
      shared.push_back(h);
    }
  }
  return shared;
}

bool Type2(DeductionContext& ctx, const HouseGraph& houses, const std::vector<BugCell>& bug) {
  const BigInteger extra = bug[0].extras;
  if (BigPopCount(extra) != 1 ||
      !std::all_of(bug.begin(), bug.end(), [&](const BugCell& b) { return BigEqual(b.extras, extra); })) {
    return false;
  }
  const int c = BigLowestBit(extra);
  const std::vector<int> cells = CellsOf(bug);
  std::vector<UniquenessElimination> eliminations;
  for (int cell : CellsSeeingAll(ctx.puzzle, houses, cells, c)) eliminations.push_back({cell, c});
  if (eliminations.empty()) return false;
  ApplyUniquenessFind(ctx, BugText(ctx.puzzle, bug, 2), cells, eliminations, {static_cast<int>(bug.size()), 2});
  return true;
}

bool Type4(DeductionContext& ctx, const HouseGraph& houses, const std::vector<BugCell>& bug) {
  if (bug.size() != 2) return false;
  const Puzzle& pz = ctx.puzzle;
  const BigInteger common = BigAnd(bug[0].kept, bug[1].kept);
  for (int h : SharedHouses(houses, bug)) {
    for (int x = 0; x < pz.gridSize; ++x) {
      if (!BigTest(common, x) || BigPopCount(houses.Places(pz, h, x)) != 2) continue;
      std::vector<UniquenessElimination> eliminations;
      for (const BugCell& b : bug) {
        BigInteger other = b.kept;
        BigReset(other, x);
        eliminations.push_back({b.cell, BigLowestBit(other)});
      }
      ApplyUniquenessFind(ctx, BugText(pz, bug, 4) + ", " + std::to_string(x + 1) + " locked in " + houses.Name(h),
                          CellsOf(bug), eliminations, {2, 4});
      return true;
    }
  }
  return false;
}

bool Type3(DeductionContext& ctx, const HouseGraph& houses, const std::vector<BugCell>& bug) {
  const Puzzle& pz = ctx.puzzle;
  BigInteger extras = BigClear();
  for (const BugCell& b : bug) extras = BigOr(extras, b.extras);
  const std::vector<int> cells = CellsOf(bug);
  for (int h : SharedHouses(houses, bug)) {
    std::vector<int> others;
    for (int cell : houses.CellsOf(h)) {
      if (pz.grid[cell] == 0 && std::find(cells.begin(), cells.end(), cell) == cells.end()) others.push_back(cell);
    }
    const auto text = [&](const BigInteger& digits) {
      return BugText(pz, bug, 3) + ", naked subset " + DigitList(digits) + " in " + houses.Name(h);
    };
    if (ApplyExtrasSubset(ctx, cells, others, extras, text)) return true;
  }
  return false;
}

bool ApplyBug(DeductionContext& ctx, const HouseGraph& houses, const std::vector<BugCell>& bug) {
  if (bug.size() == 1) {
    std::vector<UniquenessElimination> eliminations;
    ForEachBit(bug[0].kept, [&](int d) { eliminations.push_back({bug[0].cell, d}); });
    ApplyUniquenessFind(ctx, BugText(ctx.puzzle, bug, 1), {bug[0].cell}, eliminations, {1, 1});
    return true;
  }
  return Type2(ctx, houses, bug) || Type4(ctx, houses, bug) || Type3(ctx, houses, bug);
}

}  // namespace

void BivalueUniversalGrave(DeductionContext& ctx, int /*size*/) {
  ctx.madeProgress = false;
  if (!UniquenessArgumentsHold(ctx)) return;
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  const HouseGraph& houses = HousesInForce(pz);
  std::vector<BugCell> bug;
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (pz.grid[cell] != 0) continue;
    const int count = BigPopCount(pz.cellCands[cell]);
    if (count < 2) return;
    if (count > 2) bug.push_back({cell, BigClear(), BigClear()});
    if (static_cast<int>(bug.size()) > kMostBugCells) return;
  }
  if (bug.empty()) return;
  // How often each digit is a candidate in each house; a house without a BUG
  // cell must hold each twice or not at all already.
  std::vector<int> count(static_cast<std::size_t>(houses.HouseCount()) * n);
  std::vector<bool> touched(houses.HouseCount(), false);
  for (const BugCell& b : bug) {
    for (int h : houses.HousesOf(b.cell)) touched[h] = true;
  }
  for (int h = 0; h < houses.HouseCount(); ++h) {
    for (int d = 0; d < n; ++d) {
      count[h * n + d] = BigPopCount(houses.Places(pz, h, d));
      if (!touched[h] && count[h * n + d] != 0 && count[h * n + d] != 2) return;
    }
  }
  // Every way of keeping two digits in each BUG cell, as an odometer over
  // the pairs of each cell's candidates.
  std::vector<std::vector<BigInteger>> pairs;
  for (const BugCell& b : bug) {
    std::vector<BigInteger> ofCell;
    std::vector<int> digits;
    ForEachBit(pz.cellCands[b.cell], [&](int d) { digits.push_back(d); });
    for (std::size_t i = 0; i < digits.size(); ++i) {
      for (std::size_t j = i + 1; j < digits.size(); ++j) {
        BigInteger pair = BigClear();
        BigSet(pair, digits[i]);
        BigSet(pair, digits[j]);
        ofCell.push_back(pair);
      }
    }
    pairs.push_back(std::move(ofCell));
  }
  std::size_t ways = 1;
  for (const auto& ofCell : pairs) {
    ways *= ofCell.size();
    if (ways > kMostWays) return;
  }
  // The grave the exchange argument takes: every empty cell on its two
  // candidates, each BUG cell on the two it keeps in the way tried.
  std::vector<PatternCell> grave;
  std::vector<std::size_t> bugAt;
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (pz.grid[cell] != 0) continue;
    if (BigPopCount(pz.cellCands[cell]) > 2) bugAt.push_back(grave.size());
    grave.push_back({cell, pz.cellCands[cell]});
  }
  std::vector<std::size_t> choice(bug.size(), 0);
  std::vector<int> left = count;
  for (;;) {
    for (std::size_t i = 0; i < bug.size(); ++i) {
      bug[i].kept = pairs[i][choice[i]];
      bug[i].extras = BigAndNot(pz.cellCands[bug[i].cell], bug[i].kept);
    }
    std::copy(count.begin(), count.end(), left.begin());
    for (const BugCell& b : bug) {
      ForEachBit(b.extras, [&](int e) {
        for (int h : houses.HousesOf(b.cell)) --left[h * n + e];
      });
    }
    bool isBug = true;
    for (int h = 0; h < houses.HouseCount() && isBug; ++h) {
      if (!touched[h]) continue;
      for (int d = 0; d < n && isBug; ++d) isBug = left[h * n + d] == 0 || left[h * n + d] == 2;
    }
    if (isBug) {
      for (std::size_t i = 0; i < bug.size(); ++i) grave[bugAt[i]].pair = bug[i].kept;
      if (ExchangeKeepsRules(pz, houses, grave) && ApplyBug(ctx, houses, bug)) return;
    }
    std::size_t i = 0;
    while (i < bug.size() && ++choice[i] == pairs[i].size()) choice[i++] = 0;
    if (i == bug.size()) return;
    if (ctx.PollStopRequest()) return;
  }
}

}  // namespace quillion
