#include "cnf/cnf_encoder.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "model/houses.h"

namespace quillion {

namespace {

// The digits a cell admits: its candidates, and the digit it holds.
BigInteger CellAdmits(const Puzzle& p, int r, int c) {
  BigInteger digits = p.cellCands[r * p.gridSize + c];
  const int g = p.Cell(r, c);
  if (g != 0) BigSet(digits, g - 1);
  return digits;
}

std::int64_t Pairs(std::int64_t m) { return AtMostOneClauses(m, AtMostOneForm::Pairwise); }

// Digit d + k (d from 1) under the relation, or 0 where there is none.
int RelatedDigit(const DigitRelation& relation, int d, int k, int n) {
  int e = d - 1 + k;
  if (relation.wrapRound) return ((e % n) + n) % n + 1;
  return e >= 0 && e < n ? e + 1 : 0;
}

// One member of a unit that admits a digit.
struct Member {
  int var;
  bool candidate;  // at-least-one lines take only these; exclusions take all
};

// Per digit (index 0..N-1), the members of one unit that admit it, in member order.
class UnitMembers {
 public:
  explicit UnitMembers(int gridSize) : byDigit_(gridSize) {}

  void Collect(const Puzzle& p, const std::vector<CellRef>& cells) {
    for (auto& list : byDigit_) list.clear();
    const int n = p.gridSize;
    for (const CellRef& cell : cells) {
      const BigInteger cands = p.cellCands[cell.r * n + cell.c];
      ForEachBit(cands, [&](int d) { byDigit_[d].push_back({VarNumber(n, cell.r, cell.c, d + 1), true}); });
      const int g = p.Cell(cell.r, cell.c);
      if (g != 0 && !BigTest(cands, g - 1)) byDigit_[g - 1].push_back({VarNumber(n, cell.r, cell.c, g), false});
    }
  }

  const std::vector<Member>& Of(int d) const { return byDigit_[d]; }

  // Clauses of the unit for digit index d: an at-least-one line when any
  // member still has d as a candidate, and the at-most-one over the admitted
  // members in the form.
  std::int64_t ClauseCount(int d, AtMostOneForm form) const {
    const auto& list = byDigit_[d];
    bool anyCandidate = false;
    for (const Member& m : list) anyCandidate |= m.candidate;
    return (anyCandidate ? 1 : 0) + AtMostOneClauses(static_cast<std::int64_t>(list.size()), form);
  }

 private:
  std::vector<std::vector<Member>> byDigit_;
};

// The formula text: one line per clause, exactly as the file holds it.
class TextSink final : public ClauseSink {
 public:
  explicit TextSink(TextOutput& out) : out_(out) {}

  // "a b c 0": every literal followed by a blank, then the 0.
  void AtLeastOne(std::span<const int> vars) override {
    for (int v : vars) {
      out_.Reserve(12);
      out_.PutRawUnsigned(static_cast<std::uint64_t>(v));
      out_.PutRaw(' ');
    }
    out_.Put("0\n");
  }

  // "-a -b 0" for every pair a before b. The negated literals are formatted
  // once, then copied.
  void AtMostOne(std::span<const int> vars) override {
    const std::size_t m = vars.size();
    if (m < 2) return;
    negText_.resize(m * 12);
    negStart_.resize(m + 1);
    std::size_t at = 0;
    for (std::size_t i = 0; i < m; ++i) {
      negStart_[i] = at;
      negText_[at++] = '-';
      at += static_cast<std::size_t>(FormatUnsigned(static_cast<std::uint64_t>(vars[i]), negText_.data() + at));
    }
    negStart_[m] = at;
    for (std::size_t i = 0; i + 1 < m; ++i) {
      const std::string_view a(negText_.data() + negStart_[i], negStart_[i + 1] - negStart_[i]);
      for (std::size_t j = i + 1; j < m; ++j) {
        const std::string_view b(negText_.data() + negStart_[j], negStart_[j + 1] - negStart_[j]);
        out_.Reserve(a.size() + b.size() + 4);
        out_.PutRaw(a);
        out_.PutRaw(' ');
        out_.PutRaw(b);
        out_.PutRaw(" 0\n");
      }
    }
  }

  void NotBoth(int a, int b) override {
    out_.Reserve(28);
    out_.PutRaw('-');
    out_.PutRawUnsigned(static_cast<std::uint64_t>(a));
    out_.PutRaw(" -");
    out_.PutRawUnsigned(static_cast<std::uint64_t>(b));
    out_.PutRaw(" 0\n");
  }

 private:
  TextOutput& out_;
  std::vector<char> negText_;
  std::vector<std::size_t> negStart_;
};

// Hands the clauses of every group to the sink and counts them.
class Encoder {
 public:
  Encoder(const Puzzle& p, ClauseSink& sink) : p_(p), n_(p.gridSize), sink_(sink) {}

  std::int64_t Clauses() const { return clauses_; }

  void CellGroup() {
    std::vector<int> vars;
    for (int r = 0; r < n_; ++r) {
      for (int c = 0; c < n_; ++c) {
        const int g = p_.Cell(r, c);
        vars.clear();
        if (g != 0) {
          vars.push_back(VarNumber(n_, r, c, g));
        } else {
          ForEachBit(p_.cellCands[r * n_ + c], [&](int d) { vars.push_back(VarNumber(n_, r, c, d + 1)); });
        }
        AtLeastOne(vars);  // no candidate left: the empty clause
        vars.clear();
        ForEachBit(CellAdmits(p_, r, c), [&](int d) { vars.push_back(VarNumber(n_, r, c, d + 1)); });
        AtMostOne(vars);
      }
    }
  }

  // Row, column, box, P and W: per unit, per digit its at-least-one line and its exclusions.
  void UnitGroup(HouseKind kind) {
    UnitMembers members(n_);
    std::vector<CellRef> cells;
    const int units = HouseCount(p_, kind);
    for (int i = 0; i < units; ++i) {
      HouseCells(p_, kind, i, cells);
      members.Collect(p_, cells);
      for (int d = 0; d < n_; ++d) {
        CandidateLine(members.Of(d));
        AtMostOne(members.Of(d));
      }
    }
  }

  // A rule of several kinds of house (X: both diagonals): per digit the
  // at-least-one lines of all its houses first, then their exclusions.
  void InterleavedGroup(std::span<const HouseKind> kinds) {
    std::vector<UnitMembers> houses;
    std::vector<CellRef> cells;
    for (HouseKind kind : kinds) {
      for (int i = 0; i < HouseCount(p_, kind); ++i) {
        HouseCells(p_, kind, i, cells);
        houses.emplace_back(n_);
        houses.back().Collect(p_, cells);
      }
    }
    for (int d = 0; d < n_; ++d) {
      for (const UnitMembers& house : houses) CandidateLine(house.Of(d));
      for (const UnitMembers& house : houses) AtMostOne(house.Of(d));
    }
  }

  // A relation of neighbours (NC+): not pruned. Per digit d and its related
  // digit e = d + k for each positive difference k, for each neighbour offset
  // (down, then right): d and e never stand that way round, nor e and d.
  void RelationGroup(const RuleSpec& rule) {
    for (int d = 1; d <= n_; ++d) {
      for (int k : rule.relation.differences) {
        if (k <= 0) continue;
        const int e = RelatedDigit(rule.relation, d, k, n_);
        if (e == 0) continue;
        ForEachPair(rule.cells, [&](int r, int c, int x, int y) {
          NotBoth(VarNumber(n_, r, c, d), VarNumber(n_, x, y, e));
          NotBoth(VarNumber(n_, r, c, e), VarNumber(n_, x, y, d));
        });
      }
    }
  }

  // Cells that must differ: per pair of them, per digit both admit, not both.
  void MustDifferGroup(const RuleSpec& rule) {
    ForEachPair(rule.cells, [&](int r, int c, int x, int y) {
      ForEachBit(BigAnd(CellAdmits(p_, r, c), CellAdmits(p_, x, y)),
                 [&](int d) { NotBoth(VarNumber(n_, r, c, d + 1), VarNumber(n_, x, y, d + 1)); });
    });
  }

  // Calls f(r, c, x, y) for every pair of cells (r, c) and (x, y) = (r, c) +
  // offset inside the grid, per offset that points down or right (so each
  // pair once). A vertical offset walks the anchors row by row, a
  // horizontal one column by column.
  template <typename F>
  void ForEachPair(std::span<const CellOffset> offsets, F&& f) const {
    for (const CellOffset& o : offsets) {
      if (o.dr < 0 || (o.dr == 0 && o.dc <= 0)) continue;
      for (int outer = 0; outer < n_; ++outer) {
        for (int inner = 0; inner < n_; ++inner) {
          const int r = o.dr != 0 ? outer : inner;
          const int c = o.dr != 0 ? inner : outer;
          if (p_.InGrid(r + o.dr, c + o.dc)) f(r, c, r + o.dr, c + o.dc);
        }
      }
    }
  }

 private:
  void AtLeastOne(const std::vector<int>& vars) {
    sink_.AtLeastOne(vars);
    ++clauses_;
  }

  // The at-least-one line of a unit over the members that still have the digit
  // as a candidate; no line when there is none.
  void CandidateLine(const std::vector<Member>& members) {
    vars_.clear();
    for (const Member& m : members) {
      if (m.candidate) vars_.push_back(m.var);
    }
    if (!vars_.empty()) AtLeastOne(vars_);
  }

  void AtMostOne(const std::vector<Member>& members) {
    vars_.clear();
    for (const Member& m : members) vars_.push_back(m.var);
    AtMostOne(vars_);
  }

  void AtMostOne(const std::vector<int>& vars) {
    sink_.AtMostOne(vars);
    clauses_ += Pairs(static_cast<std::int64_t>(vars.size()));
  }

  void NotBoth(int a, int b) {
    sink_.NotBoth(a, b);
    ++clauses_;
  }

  const Puzzle& p_;
  const int n_;
  ClauseSink& sink_;
  std::int64_t clauses_ = 0;
  std::vector<int> vars_;
};

// The pairs of cells of the offsets that point down or right.
std::int64_t PairCount(const Puzzle& p, std::span<const CellOffset> offsets) {
  std::int64_t pairs = 0;
  for (const CellOffset& o : offsets) {
    if (o.dr < 0 || (o.dr == 0 && o.dc <= 0)) continue;
    pairs +=
        static_cast<std::int64_t>(std::max(0, p.gridSize - std::abs(o.dr))) * std::max(0, p.gridSize - std::abs(o.dc));
  }
  return pairs;
}

std::int64_t CountRelationGroup(const Puzzle& p, const RuleSpec& rule) {
  std::int64_t digitPairs = 0;
  for (int d = 1; d <= p.gridSize; ++d) {
    for (int k : rule.relation.differences) digitPairs += k > 0 && RelatedDigit(rule.relation, d, k, p.gridSize) != 0;
  }
  return 2 * digitPairs * PairCount(p, rule.cells);
}

std::int64_t CountMustDifferGroup(const Puzzle& p, const RuleSpec& rule) {
  std::int64_t count = 0;
  const int n = p.gridSize;
  for (const CellOffset& o : rule.cells) {
    if (o.dr < 0 || (o.dr == 0 && o.dc <= 0)) continue;
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        if (p.InGrid(r + o.dr, c + o.dc)) {
          count += BigPopCount(BigAnd(CellAdmits(p, r, c), CellAdmits(p, r + o.dr, c + o.dc)));
        }
      }
    }
  }
  return count;
}

std::int64_t CountUnitGroup(const Puzzle& p, HouseKind kind, AtMostOneForm form) {
  UnitMembers members(p.gridSize);
  std::vector<CellRef> cells;
  std::int64_t count = 0;
  const int units = HouseCount(p, kind);
  for (int i = 0; i < units; ++i) {
    HouseCells(p, kind, i, cells);
    members.Collect(p, cells);
    for (int d = 0; d < p.gridSize; ++d) count += members.ClauseCount(d, form);
  }
  return count;
}

}  // namespace

std::string FormulaTooLargeMessage(std::int64_t clauseCount) {
  return "ERROR: the formula would have " + std::to_string(clauseCount) + " clauses, more than the " +
         std::to_string(kMaxFormulaClauses) + " that can be solved here.";
}

std::int64_t UnreducedClauseBound(int gridSize) {
  const std::int64_t n = gridSize;
  return 4 * n * n * (n * (n - 1) / 2 + 1);
}

std::int64_t CountClauses(const Puzzle& p, AtMostOneForm form) {
  const std::int64_t n = p.gridSize;
  std::int64_t count = 0;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) count += 1 + AtMostOneClauses(BigPopCount(CellAdmits(p, r, c)), form);
  }
  for (HouseKind kind : HouseKindsInForce(p, p.rules)) count += CountUnitGroup(p, kind, form);
  ForEachRule(p.RulesInEffect(), [&](const RuleSpec& rule) {
    if (rule.form == RuleForm::Relation) count += CountRelationGroup(p, rule);
    if (rule.form == RuleForm::MustDiffer) count += CountMustDifferGroup(p, rule);
  });
  return count;
}

std::int64_t EmitClauses(const Puzzle& p, ClauseSink& sink) {
  Encoder encoder(p, sink);
  encoder.CellGroup();
  encoder.UnitGroup(HouseKind::Row);
  encoder.UnitGroup(HouseKind::Column);
  encoder.UnitGroup(HouseKind::Box);
  // The rules' groups in table order (X, P, W, NC+, ...).
  ForEachRule(p.RulesInEffect(), [&](const RuleSpec& rule) {
    switch (rule.form) {
      case RuleForm::ExtraHouses:
        if (rule.houses.size() == 1) {
          encoder.UnitGroup(rule.houses[0]);
        } else {
          encoder.InterleavedGroup(rule.houses);
        }
        break;
      case RuleForm::MustDiffer:
        encoder.MustDifferGroup(rule);
        break;
      case RuleForm::Relation:
        encoder.RelationGroup(rule);
        break;
    }
  });
  return encoder.Clauses();
}

std::string CnfHeader(int gridSize, std::int64_t clauseCount) {
  const std::int64_t n = gridSize;
  return std::string(kCnfFirstLine) + "\nc Unreduced the problem could have up to " +
         std::to_string(UnreducedClauseBound(gridSize)) + " clauses\np cnf " + std::to_string(n * n * n) + " " +
         std::to_string(clauseCount) + "\n";
}

std::int64_t WriteClauses(const Puzzle& p, TextOutput& out) {
  TextSink sink(out);
  return EmitClauses(p, sink);
}

std::int64_t WriteCnf(const Puzzle& p, std::int64_t clauseCount, TextOutput& out) {
  out.Put(CnfHeader(p.gridSize, clauseCount));
  return WriteClauses(p, out);
}

std::vector<BigInteger> AdmittedDigits(const Puzzle& p) {
  std::vector<BigInteger> digits(static_cast<std::size_t>(p.cellCount));
  for (int r = 0; r < p.gridSize; ++r) {
    for (int c = 0; c < p.gridSize; ++c) digits[r * p.gridSize + c] = CellAdmits(p, r, c);
  }
  return digits;
}

std::string CnfText(const Puzzle& puzzle) {
  TextOutput out;
  WriteCnf(puzzle, CountClauses(puzzle), out);
  return std::string(out.Text());
}

}  // namespace quillion
