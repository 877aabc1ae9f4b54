#include "solver/answer_check.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "model/houses.h"
#include "model/tallies.h"
#include "search/solver_messages.h"

namespace quillion {

namespace {

// r<row>c<column>, counting from 1. (Built by appending: GCC 12 warns wrongly
// about a chain of + on short strings.)
std::string CellName(CellRef cell) {
  std::string name = "r";
  name += std::to_string(cell.r + 1);
  name += 'c';
  name += std::to_string(cell.c + 1);
  return name;
}

// Where in the grid a house lies: "in row 1", "on the main diagonal".
std::string HousePlace(HouseKind kind, int i) {
  const std::string number = std::to_string(i + 1);
  switch (kind) {
    case HouseKind::Row:
      return "in row " + number;
    case HouseKind::Column:
      return "in column " + number;
    case HouseKind::Box:
      return "in box " + number;
    case HouseKind::Position:
      return "in P group " + number;
    case HouseKind::Window:
      return "in window " + number;
    case HouseKind::MainDiagonal:
      return "on the main diagonal";
    case HouseKind::AntiDiagonal:
      return "on the anti-diagonal";
    case HouseKind::ExtraRegion:
      return "in extra region " + number;
  }
  return "";
}

// The first rule that the full grid breaks, as a cause line: a digit twice in
// one house, twice in cells that must differ, or related digits side by side
// (NC+: consecutive ones). "" when none is broken.
std::string BrokenRuleCause(const Puzzle& p) {
  const int n = p.gridSize;
  std::vector<CellRef> cells;
  std::vector<int> seenAt(static_cast<std::size_t>(n) + 1);
  for (HouseKind kind : HouseKindsInForce(p, p.rules)) {
    const int houses = HouseCount(p, kind);
    for (int i = 0; i < houses; ++i) {
      HouseCells(p, kind, i, cells);
      std::fill(seenAt.begin(), seenAt.end(), -1);
      for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
        const int d = p.Cell(cells[k].r, cells[k].c);
        if (d < 1 || d > n) continue;
        if (seenAt[d] >= 0) {
          return "Cause: the solver's model has " + std::to_string(d) + " twice " + HousePlace(kind, i) + ": " +
                 CellName(cells[seenAt[d]]) + " and " + CellName(cells[k]) + ".";
        }
        seenAt[d] = k;
      }
    }
  }
  // Then the rules of cells: per rule, cell by cell, each pair once (its
  // offset to the right or down, in that order).
  std::string cause;
  ForEachRule(p.RulesInEffect(), [&](const RuleSpec& rule) {
    if (rule.form == RuleForm::ExtraHouses || !cause.empty()) return;
    std::vector<CellOffset> ahead;
    for (const CellOffset& o : rule.cells) {
      if (o.dr > 0 || (o.dr == 0 && o.dc > 0)) ahead.push_back(o);
    }
    std::sort(ahead.begin(), ahead.end(),
              [](const CellOffset& x, const CellOffset& y) { return x.dr != y.dr ? x.dr < y.dr : x.dc < y.dc; });
    for (int r = 0; r < n && cause.empty(); ++r) {
      for (int c = 0; c < n && cause.empty(); ++c) {
        for (const CellOffset& o : ahead) {
          const CellRef next{r + o.dr, c + o.dc};
          if (!p.InGrid(next.r, next.c)) continue;
          const int a = p.Cell(r, c), b = p.Cell(next.r, next.c);
          if (a == 0 || b == 0) continue;
          if (rule.form == RuleForm::Relation && RelatedCount(rule.relation, a - 1, b - 1, n) > 0) {
            cause = "Cause: the solver's model has " + std::to_string(a) + " and " + std::to_string(b) +
                    " side by side: " + CellName({r, c}) + " and " + CellName(next) + ".";
          } else if (rule.form == RuleForm::MustDiffer && a == b) {
            cause = "Cause: the solver's model has " + std::to_string(a) + " in " + CellName({r, c}) + " and " +
                    CellName(next) + ", which " + std::string(rule.name) + " makes differ.";
          }
          if (!cause.empty()) break;
        }
      }
    }
  });
  return cause;
}

AnswerFaultLines RuleFault(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  const RuleSet active = p.rules;
  if (wb.formula.known) p.rules = wb.formula.source.rules;
  AnswerFaultLines fault;
  if (GridErrors(p) != 0) {
    fault.message = kAnswerBreaksRulesMessage;
    fault.cause = BrokenRuleCause(p);
    if (fault.cause.empty()) fault.cause = "Cause: the solver's model breaks a rule.";
  }
  p.rules = active;
  return fault;
}

AnswerFaultLines BlockingClauseFault(const Workbench& wb) {
  const std::vector<std::vector<int>>& clauses = wb.formula.blockingClauses;
  for (std::size_t i = 0; i < clauses.size(); ++i) {
    if (SatisfiedBy(wb.puzzle, clauses[i])) continue;
    const std::string number = std::to_string(i + 1);
    return {kAnswerExcludedMessage,
            clauses[i].empty()
                ? "Cause: the solver gave a model although blocking clause " + number + " admits none."
                : "Cause: the solver's model is the solution that blocking clause " + number + " excludes."};
  }
  return {};
}

}  // namespace

AnswerFaultLines AnswerFault(Workbench& wb) {
  AnswerFaultLines fault = RuleFault(wb);
  if (fault.message.empty()) fault = BlockingClauseFault(wb);
  return fault;
}

}  // namespace quillion
