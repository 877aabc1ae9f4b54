#include "deduce/uniqueness.h"

#include <algorithm>

#include "deduce/units.h"

namespace quillion {

namespace {

// The pattern laid over the grid: which cells it holds, with their pairs.
class ExchangeCheck {
 public:
  // The pattern is kept sorted by cell and searched, not laid out over the
  // whole grid: it has a few cells (a BUG all the empty ones), the grid up
  // to 441x441.
  ExchangeCheck(const Puzzle& pz, const HouseGraph& houses, std::vector<PatternCell> pattern)
      : pz_(pz), houses_(houses), pattern_(std::move(pattern)) {
    std::sort(pattern_.begin(), pattern_.end(),
              [](const PatternCell& x, const PatternCell& y) { return x.cell < y.cell; });
  }

  // Every digit of the house's pattern cells' pairs lies in two of them and
  // in no other cell of the house.
  bool HouseKept(int h) const {
    BigInteger once = BigClear(), twice = BigClear(), more = BigClear(), elsewhere = BigClear();
    for (int cell : houses_.CellsOf(h)) {
      const PatternCell* p = Find(cell);
      if (p == nullptr) {
        elsewhere = BigOr(elsewhere, MayHold(cell));
        continue;
      }
      const BigInteger& pair = p->pair;
      more = BigOr(more, BigAnd(twice, pair));
      twice = BigOr(twice, BigAnd(once, pair));
      once = BigOr(once, pair);
    }
    const BigInteger broken = BigOr(BigOr(BigAndNot(once, twice), more), BigAnd(once, elsewhere));
    return BigPopCount(broken) == 0;
  }

  // No digits u at p and v at q that do not clash come to clash.
  template <typename Clash>
  bool PairKept(int p, int q, Clash clash) const {
    const BigInteger atQ = MayHold(q);
    bool kept = true;
    ForEachBit(MayHold(p), [&](int u) {
      ForEachBit(atQ, [&](int v) { kept = kept && (clash(u, v) || !clash(Exchanged(p, u), Exchanged(q, v))); });
    });
    return kept;
  }

 private:
  // The digits the cell may hold in a solution that puts the pattern on its
  // pairs.
  BigInteger MayHold(int cell) const {
    if (const PatternCell* p = Find(cell)) return p->pair;
    BigInteger digits = BigClear();
    if (pz_.grid[cell] != 0) {
      BigSet(digits, pz_.grid[cell] - 1);
      return digits;
    }
    digits = pz_.cellCands[cell];
    for (int h : houses_.HousesOf(cell)) digits = BigAndNot(digits, PairsHeldIn(h));
    return digits;
  }

  // The digits of a pair that two pattern cells of the house both have: the
  // two of them hold those digits.
  BigInteger PairsHeldIn(int h) const {
    std::vector<BigInteger> pairs;
    for (int cell : houses_.CellsOf(h)) {
      if (const PatternCell* p = Find(cell)) pairs.push_back(p->pair);
    }
    BigInteger held = BigClear();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      for (std::size_t j = i + 1; j < pairs.size(); ++j) {
        if (BigEqual(pairs[i], pairs[j])) held = BigOr(held, pairs[i]);
      }
    }
    return held;
  }

  // The digit the cell holds after the exchange where it held u before.
  int Exchanged(int cell, int u) const {
    const PatternCell* p = Find(cell);
    if (p == nullptr) return u;
    BigInteger other = p->pair;
    BigReset(other, u);
    return BigLowestBit(other);
  }

  const PatternCell* Find(int cell) const {
    const auto at = std::lower_bound(pattern_.begin(), pattern_.end(), cell,
                                     [](const PatternCell& p, int c) { return p.cell < c; });
    return at != pattern_.end() && at->cell == cell ? &*at : nullptr;
  }

  const Puzzle& pz_;
  const HouseGraph& houses_;
  std::vector<PatternCell> pattern_;
};

}  // namespace

bool ExchangeKeepsRules(const Puzzle& pz, const HouseGraph& houses, const std::vector<PatternCell>& pattern) {
  const ExchangeCheck check(pz, houses, pattern);
  // The houses of the pattern's cells; the rest keep their digits.
  std::vector<bool> seen(houses.HouseCount(), false);
  for (const PatternCell& p : pattern) {
    for (int h : houses.HousesOf(p.cell)) {
      if (seen[h]) continue;
      seen[h] = true;
      if (!check.HouseKept(h)) return false;
    }
  }
  const int n = pz.gridSize;
  bool kept = true;
  ForEachRule(InEffect(pz.rules, pz.boxRows, pz.boxCols), [&](const RuleSpec& rule) {
    const auto overCells = [&](auto clash) {
      for (const PatternCell& p : pattern) {
        const int r = p.cell / n, c = p.cell % n;
        for (const CellOffset& o : rule.cells) {
          const int qr = r + o.dr, qc = c + o.dc;
          if (qr < 0 || qr >= n || qc < 0 || qc >= n) continue;
          if (!check.PairKept(p.cell, qr * n + qc, clash)) kept = false;
        }
      }
    };
    if (!kept) return;
    switch (rule.form) {
      case RuleForm::ExtraHouses:  // among the houses above
        break;
      case RuleForm::MustDiffer:
        overCells([](int u, int v) { return u == v; });
        break;
      case RuleForm::Relation:
        overCells([&](int u, int v) { return IsRelated(rule.relation, u, v, n); });
        break;
    }
  });
  return kept;
}

void ApplyUniquenessFind(DeductionContext& ctx, const std::string& text, const std::vector<int>& pattern,
                         const std::vector<UniquenessElimination>& eliminations, StepChain chain) {
  Puzzle& pz = ctx.puzzle;
  const int n = pz.gridSize;
  for (const UniquenessElimination& e : eliminations) pz.EliminateCandidate(e.cell / n, e.cell % n, e.d);
  ctx.madeProgress = true;
  ctx.RecordChain(chain);
  if (!ctx.verboseLog) return;
  std::string line = text + ":";
  std::vector<int> changed;
  for (std::size_t i = 0; i < eliminations.size(); ++i) {
    line += (i == 0 ? " " : ", ") + CellName({eliminations[i].cell / n, eliminations[i].cell % n}) + " <> " +
            std::to_string(eliminations[i].d + 1);
    changed.push_back(eliminations[i].cell);
  }
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  ctx.LogStep(line, {std::move(changed), pattern});
}

bool ApplyExtrasSubset(DeductionContext& ctx, const std::vector<int>& pattern, const std::vector<int>& others,
                       BigInteger extras, const std::function<std::string(const BigInteger& digits)>& text) {
  constexpr int kLargestSubset = 4;
  const Puzzle& pz = ctx.puzzle;
  for (int k = std::max(2, BigPopCount(extras)); k <= kLargestSubset; ++k) {
    // Choose k - 1 of the others, in increasing order.
    std::vector<int> chosen;
    bool done = false;
    auto pick = [&](auto& self, std::size_t from, BigInteger digits) -> void {
      if (done || BigPopCount(digits) > k) return;
      if (static_cast<int>(chosen.size()) == k - 1) {
        if (BigPopCount(digits) != k) return;
        std::vector<UniquenessElimination> eliminations;
        for (int cell : others) {
          if (std::find(chosen.begin(), chosen.end(), cell) != chosen.end()) continue;
          ForEachBit(BigAnd(pz.cellCands[cell], digits), [&](int d) { eliminations.push_back({cell, d}); });
        }
        if (eliminations.empty()) return;
        std::vector<int> causes = pattern;
        causes.insert(causes.end(), chosen.begin(), chosen.end());
        ApplyUniquenessFind(ctx, text(digits), causes, eliminations, {static_cast<int>(pattern.size()), 30 + k});
        done = true;
        return;
      }
      for (std::size_t i = from; i < others.size(); ++i) {
        chosen.push_back(others[i]);
        self(self, i + 1, BigOr(digits, pz.cellCands[others[i]]));
        chosen.pop_back();
      }
    };
    pick(pick, 0, extras);
    if (done) return true;
  }
  return false;
}

}  // namespace quillion
