// Test helpers for the deduction tests: a workbench on a headless panel set
// to a box size and variants, puzzles loaded from grids, and the soundness
// check of the candidate state against a known solution.
#pragma once

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "deduce/technique.h"
#include "deduce/units.h"
#include "deduce/workbench_context.h"
#include "model/puzzle.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "support/reference_solver.h"
#include "support/solver_fixtures.h"

namespace quillion::testing {

class Session {
 public:
  explicit Session(const RuleCase& rules) : wb(panel, /*seed=*/1) {
    StartUp(wb);
    ChooseBoxSize(wb, rules.boxRows, rules.boxCols);
    wb.regionLayout = CoreRegions(rules);
    wb.extraRegions = CoreExtraRegions(rules);
    wb.SetRuleSwitches(CoreRules(rules));
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The givens become the grid and the candidates are rebuilt from them.
  void Load(const Grid& givens) {
    for (size_t i = 0; i < givens.size(); ++i) wb.puzzle.grid[i] = static_cast<std::uint16_t>(givens[i]);
    wb.puzzle.RebuildCandidates();
  }

  // Turns every technique switch on or off, and sets all three size limits.
  void SetMethods(bool on, int maxSize) {
    for (Control c : {Control::CheckHiddenSingles, Control::CheckNakedSingles, Control::CheckBlockLineInteraction,
                      Control::CheckHiddenTuple, Control::CheckNakedTuple, Control::CheckBasicFish}) {
      panel.SetChecked(c, on);
    }
    for (Control c : {Control::SpinEditMaxHiddenTuple, Control::SpinEditMaxNakedTuple, Control::SpinEditMaxFish}) {
      panel.SetSpinValue(c, maxSize);
    }
  }

  // Calls the technique once on the workbench, as the driver does; the
  // progress it reported stays in madeProgress.
  void Run(TechniqueFn technique, int size) { madeProgress = RunOnWorkbench(wb, technique, size, uniquenessKnown); }

  Grid CurrentGrid() const { return Grid(wb.puzzle.grid.begin(), wb.puzzle.grid.end()); }

  HeadlessPanel panel;
  Workbench wb;
  bool madeProgress = false;  // of the last Run
  // Run tells the techniques that the puzzle has one solution (only for
  // puzzles that have).
  bool uniquenessKnown = false;
};

// Empty when the state is sound for the solution: every filled cell holds the
// solution's digit, every empty cell still has it as a candidate, and the
// four views that are always kept agree with the cells. Otherwise the first
// fault found.
inline std::string SoundnessFault(const Puzzle& pz, const Grid& solution) {
  const int n = pz.gridSize;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int i = r * n + c;
      const std::string cell = CellName({r, c});
      if (pz.grid[i] != 0 && pz.grid[i] != solution[i]) {
        return cell + " holds " + std::to_string(pz.grid[i]) + ", the solution " + std::to_string(solution[i]);
      }
      if (pz.grid[i] == 0 && !BigTest(pz.cellCands[i], solution[i] - 1)) {
        return cell + " lost its solution digit " + std::to_string(solution[i]);
      }
      for (int d = 0; d < n; ++d) {
        const bool has = BigTest(pz.cellCands[i], d);
        if (BigTest(pz.rowCands[r * n + d], c) != has || BigTest(pz.colCands[c * n + d], r) != has ||
            BigTest(pz.boxCands[pz.BoxOf(r, c) * n + d], pz.PosInBox(r, c)) != has) {
          return cell + " digit " + std::to_string(d + 1) + ": the views disagree";
        }
      }
    }
  }
  return "";
}

// The grid with the cells at the given indexes emptied.
inline Grid WithoutCells(Grid grid, const std::vector<int>& cells) {
  for (int i : cells) grid[i] = 0;
  return grid;
}

// A puzzle with one solution made from a full grid: its cells emptied in
// random order as long as the solution stays unique, keeping at least
// `keep` givens.
inline Grid UniquePuzzle(const RuleCase& rules, const Grid& solution, std::mt19937& rng, size_t keep = 0) {
  Grid givens = solution;
  std::vector<int> order(givens.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::shuffle(order.begin(), order.end(), rng);
  for (size_t emptied = 0; emptied + keep < givens.size(); ++emptied) {
    const int cell = order[emptied];
    const int digit = givens[cell];
    givens[cell] = 0;
    if (Solutions(rules, givens, 2).size() != 1) givens[cell] = digit;
  }
  return givens;
}

// The technique of that name in the table.
inline const Technique& TechniqueNamed(std::string_view name) {
  for (const Technique& t : AllTechniques()) {
    if (t.name == name) return t;
  }
  throw std::invalid_argument(std::string(name));
}

// The cells of a text such as "r1c2 r3c4" (counted from 1).
inline std::vector<CellAt> CellsOf(std::string_view text) {
  std::vector<CellAt> cells;
  size_t i = 0;
  while ((i = text.find('r', i)) != std::string_view::npos) {
    const size_t c = text.find('c', i);
    const int row = std::stoi(std::string(text.substr(i + 1, c - i - 1)));
    size_t end = c + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    const int col = std::stoi(std::string(text.substr(c + 1, end - c - 1)));
    cells.push_back({row - 1, col - 1});
    i = end;
  }
  return cells;
}

// Removes digit (1..N) from the candidates of the cells.
inline void RemoveDigit(Session& s, int digit, std::string_view cells) {
  for (CellAt cell : CellsOf(cells)) s.wb.puzzle.EliminateCandidate(cell.row, cell.col, digit - 1);
}

// Leaves the cell only the digits written in `digits` (single characters).
inline void KeepOnly(Session& s, std::string_view cell, std::string_view digits) {
  const CellAt at = CellsOf(cell).front();
  for (int d = 0; d < s.wb.puzzle.gridSize; ++d) {
    if (digits.find(static_cast<char>('1' + d)) == std::string_view::npos) {
      s.wb.puzzle.EliminateCandidate(at.row, at.col, d);
    }
  }
}

}  // namespace quillion::testing
