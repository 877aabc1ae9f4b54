#include "model/puzzle.h"

#include <algorithm>

#include "model/bit_matrix.h"

namespace quillion {

void Puzzle::Resize(int rows, int cols) {
  SetBoxSize(rows, cols);
  grid.resize(cellCount, 0);
  for (auto& cell : grid) {
    if (cell > gridSize) cell = 0;
  }
  for (auto* view : {&cellCands, &rowCands, &colCands, &boxCands, &posCands}) view->resize(cellCount);
  RebuildCandidates();
}

void Puzzle::ChangeRegions(const RegionLayout& layout, const ExtraRegions& extra) {
  const RegionLayout before = regions;
  const ExtraRegions extraBefore = extraRegions;
  SetRegions(layout);
  SetExtraRegions(extra);
  if (!(regions == before) || !(extraRegions == extraBefore)) RebuildCandidates();
}

// The position view is kept in step with the others whatever the rules: a
// clear bit costs less than asking whether the position groups are in force.
void Puzzle::RemoveCandidate(int r, int c, int d) {
  const int n = gridSize;
  ++candCount;
  BigReset(cellCands[r * n + c], d);
  BigReset(rowCands[r * n + d], c);
  BigReset(colCands[c * n + d], r);
  const int b = BoxOf(r, c);
  const int p = PosInBox(r, c);
  BigReset(boxCands[b * n + d], p);
  BigReset(posCands[p * n + d], b);
}

void Puzzle::RestoreCandidate(int r, int c, int d) {
  const int n = gridSize;
  BigInteger& cell = cellCands[r * n + c];
  if (BigTest(cell, d)) return;
  --candCount;
  BigSet(cell, d);
  BigSet(rowCands[r * n + d], c);
  BigSet(colCands[c * n + d], r);
  const int b = BoxOf(r, c);
  const int p = PosInBox(r, c);
  BigSet(boxCands[b * n + d], p);
  BigSet(posCands[p * n + d], b);
}

bool Puzzle::CanPlace(int r, int c, int d) const {
  const int n = gridSize;
  if (grid[r * n + c] != 0) return false;
  const int digit = d + 1;
  const int b = BoxOf(r, c);
  for (int k = 0; k < n; ++k) {
    if (grid[k * n + c] == digit) return false;
    if (grid[r * n + k] == digit) return false;
    if (grid[BoxCellRow(b, k) * n + BoxCellCol(b, k)] == digit) return false;
  }
  bool held = false;
  ForEachExtraKind(*this, rules, [&](HouseKind kind) {
    if (kind != HouseKind::Position) return;
    ForEachMember(*this, kind, PosInBox(r, c), [&](int x, int y) { held |= grid[x * n + y] == digit; });
  });
  return !held;
}

void Puzzle::PlaceDigit(int r, int c, int d) {
  const int n = gridSize;
  ++placedCount;
  ForEachPeerWalk(
      r, c, [&](int k) { EliminateCandidate(r, c, k); }, [&](int x, int y) { EliminateCandidate(x, y, d); });
  if (!rules.Empty()) ForEachRuleExclusion(r, c, d, [&](int x, int y, int e) { EliminateCandidate(x, y, e); });
  grid[r * n + c] = static_cast<std::uint16_t>(d + 1);
}

void Puzzle::UnplaceDigit(int r, int c, int d) {
  const int n = gridSize;
  --placedCount;
  // The emptied cell: every digit that no filled cell rules out.
  ForEachBit(BigAndNot(fullMask, DigitsRuledOut(r, c)), [&](int k) { RestoreCandidate(r, c, k); });

  // The cells that share a house with (r, c), or must differ from it, lost
  // d; it comes back wherever no other digit rules it out. A cell that
  // shares several houses is tried more than once, which changes nothing.
  // The neighbours of a relation lost the digits related to d+1, which come
  // back alike.
  const DigitHouses houses = HousesHolding(d);
  auto giveBack = [&](int x, int y) {
    if (grid[x * n + y] == 0 && !RuledOut(houses, x, y, d)) RestoreCandidate(x, y, d);
  };
  ForEachPeerWalk(
      r, c, [](int) {}, giveBack);
  ForEachRuleCell(r, c, [&](int x, int y, const RuleSpec& rule) {
    if (rule.form != RuleForm::Relation) {
      giveBack(x, y);
      return;
    }
    if (grid[x * n + y] != 0) return;
    const BigInteger ruledOut = DigitsRuledOut(x, y);  // once per neighbour, for all its related digits
    ForEachRelated(rule.relation, d, gridSize, [&](int e) {
      if (!BigTest(ruledOut, e)) RestoreCandidate(x, y, e);
    });
  });
}

Puzzle::DigitHouses Puzzle::HousesHolding(int d) const {
  const int n = gridSize;
  DigitHouses houses;
  ForEachExtraKind(*this, rules, [&](HouseKind kind) { houses.kinds[houses.extraKinds++] = kind; });
  const RuleSet inEffect = RulesInEffect();
  houses.cellRules = AnyOfForm(inEffect, RuleForm::MustDiffer) || AnyOfForm(inEffect, RuleForm::Relation);
  for (int r = 0; r < n; ++r) {
    const std::uint16_t* row = &grid[r * n];
    for (int c = 0; c < n; ++c) {
      if (row[c] != d + 1) continue;
      BigSet(houses.rows, r);
      BigSet(houses.cols, c);
      BigSet(houses.boxes, BoxOf(r, c));
      for (int i = 0; i < houses.extraKinds; ++i) {
        if (const int h = HouseOfCell(*this, houses.kinds[i], r, c); h >= 0) BigSet(houses.extra[i], h);
      }
    }
  }
  return houses;
}

bool Puzzle::RuledOut(const DigitHouses& houses, int r, int c, int d) const {
  if (BigTest(houses.rows, r) || BigTest(houses.cols, c) || BigTest(houses.boxes, BoxOf(r, c))) return true;
  for (int i = 0; i < houses.extraKinds; ++i) {
    const int h = HouseOfCell(*this, houses.kinds[i], r, c);
    if (h >= 0 && BigTest(houses.extra[i], h)) return true;
  }
  // A must-differ cell holding d+1, or a neighbour holding a digit related
  // to it (a relation goes both ways: v related to d+1 is d+1 related to v).
  if (!houses.cellRules) return false;
  bool ruledOut = false;
  ForEachRuleCell(
      r, c,
      [&](int x, int y, const RuleSpec& rule) {
        const int v = Cell(x, y);
        if (v == 0) return;
        ruledOut |= rule.form == RuleForm::Relation ? IsRelated(rule.relation, d, v - 1, gridSize) : v == d + 1;
      },
      false);
  return ruledOut;
}

void Puzzle::AddCellRuleDigits(int r, int c, BigInteger& digits) const {
  ForEachRuleCell(
      r, c,
      [&](int x, int y, const RuleSpec& rule) {
        const int v = Cell(x, y);
        if (v == 0) return;
        if (rule.form == RuleForm::Relation) {
          ForEachRelated(rule.relation, v - 1, gridSize, [&](int e) { BigSet(digits, e); });
        } else {
          BigSet(digits, v - 1);
        }
      },
      false);
}

BigInteger Puzzle::DigitsRuledOut(int r, int c) const {
  const int n = gridSize;
  BigInteger ruledOut;
  auto add = [&](int x, int y) {
    if (const int v = grid[x * n + y]; v != 0) BigSet(ruledOut, v - 1);
  };
  ForEachPeerWalk(
      r, c, [](int) {}, add);
  ForEachRuleCell(r, c, [&](int x, int y, const RuleSpec& rule) {
    if (rule.form == RuleForm::ExtraHouses) add(x, y);
  });
  AddCellRuleDigits(r, c, ruledOut);
  return ruledOut;
}

// The views after placing every digit of the grid in turn are the same
// whatever the order: a candidate is gone exactly when some placed digit
// rules it out. So cellCands is computed from the digits each unit holds, and
// the other views are its transposes, unit by unit.
void Puzzle::RebuildCandidates() {
  const int n = gridSize;
  std::vector<BigInteger> rowUsed(n), colUsed(n), boxUsed(n);
  // The digits of each extra house in force, kind by kind.
  std::vector<HouseKind> kinds;
  ForEachExtraKind(*this, rules, [&](HouseKind kind) { kinds.push_back(kind); });
  std::vector<std::vector<BigInteger>> extraUsed;
  for (HouseKind kind : kinds) extraUsed.emplace_back(static_cast<std::size_t>(std::max(HouseCount(*this, kind), 0)));
  const RuleSet inEffect = RulesInEffect();
  const bool cellRules = AnyOfForm(inEffect, RuleForm::MustDiffer) || AnyOfForm(inEffect, RuleForm::Relation);
  placedCount = 0;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int v = grid[r * n + c];
      if (v == 0) continue;
      ++placedCount;
      const int d = v - 1;
      BigSet(rowUsed[r], d);
      BigSet(colUsed[c], d);
      BigSet(boxUsed[BoxOf(r, c)], d);
      for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (const int h = HouseOfCell(*this, kinds[i], r, c); h >= 0) BigSet(extraUsed[i][h], d);
      }
    }
  }

  int left = 0;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      BigInteger& cands = cellCands[r * n + c];
      if (grid[r * n + c] != 0) {
        cands = BigClear();
        continue;
      }
      BigInteger used = BigOr(BigOr(rowUsed[r], colUsed[c]), boxUsed[BoxOf(r, c)]);
      for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (const int h = HouseOfCell(*this, kinds[i], r, c); h >= 0) used = BigOr(used, extraUsed[i][h]);
      }
      if (cellRules) AddCellRuleDigits(r, c, used);
      cands = BigAndNot(fullMask, used);
      left += BigPopCount(cands);
    }
  }
  candCount = varCount - left;

  std::vector<BigInteger> unit(n);
  for (int r = 0; r < n; ++r) TransposeBits(&cellCands[r * n], n, &rowCands[r * n]);
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) unit[r] = cellCands[r * n + c];
    TransposeBits(unit.data(), n, &colCands[c * n]);
  }
  for (int b = 0; b < n; ++b) {
    for (int p = 0; p < n; ++p) unit[p] = cellCands[BoxCellRow(b, p) * n + BoxCellCol(b, p)];
    TransposeBits(unit.data(), n, &boxCands[b * n]);
  }
  for (int p = 0; p < n; ++p) {
    for (int b = 0; b < n; ++b) unit[b] = cellCands[PGroupCellRow(p, b) * n + PGroupCellCol(p, b)];
    TransposeBits(unit.data(), n, &posCands[p * n]);
  }
}

}  // namespace quillion
