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
  }
  return "";
}

// The first rule that the full grid breaks, as a cause line: a digit twice in
// one house, or (NC+) consecutive digits side by side. "" when none is broken.
std::string BrokenRuleCause(const Puzzle& p) {
  const int n = p.gridSize;
  std::vector<CellRef> cells;
  std::vector<int> seenAt(static_cast<std::size_t>(n) + 1);
  for (HouseKind kind : HouseKindsInForce(p.variants)) {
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
  if (!p.variants.nc) return "";
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      for (const CellRef next : {CellRef{r, c + 1}, CellRef{r + 1, c}}) {
        if (!p.InGrid(next.r, next.c)) continue;
        const int a = p.Cell(r, c), b = p.Cell(next.r, next.c);
        const int diff = std::abs(a - b);
        if (a != 0 && b != 0 && (diff == 1 || (n > 1 && diff == n - 1))) {
          return "Cause: the solver's model has " + std::to_string(a) + " and " + std::to_string(b) +
                 " side by side: " + CellName({r, c}) + " and " + CellName(next) + ".";
        }
      }
    }
  }
  return "";
}

AnswerFaultLines RuleFault(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  const Variants active = p.variants;
  if (wb.formula.known) p.variants = wb.formula.source.variants;
  AnswerFaultLines fault;
  if (GridErrors(p) != 0) {
    fault.message = kAnswerBreaksRulesMessage;
    fault.cause = BrokenRuleCause(p);
    if (fault.cause.empty()) fault.cause = "Cause: the solver's model breaks a rule.";
  }
  p.variants = active;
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
