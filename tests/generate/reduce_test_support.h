// Shared set-up of the reduction tests: a workbench in a scratch directory
// (where "cnf.txt" goes) with the window's default techniques, full grids
// from the reference solver, the symmetry images written out afresh, and the
// lines with their times normalised.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "generate/symmetry.h"
#include "shell/controls.h"
#include "support/reference_solver.h"
#include "support/solver_fixtures.h"

namespace quillion {

// A workbench for the rules, techniques as the window starts (all but fish),
// the bundled solver, and the grid set as the puzzle.
struct ReduceBench {
  explicit ReduceBench(const testing::RuleCase& rules) : bench(rules.boxRows, rules.boxCols) {
    for (Control c : {Control::CheckHiddenSingles, Control::CheckNakedSingles, Control::CheckBlockLineInteraction,
                      Control::CheckHiddenTuple, Control::CheckNakedTuple}) {
      bench.panel.SetChecked(c, true);
    }
    bench.SetVariants(rules.x, rules.p, rules.w, rules.nc);
    bench.panel.SetEnabled(Control::BReduceBasic, true);
    bench.panel.SetEnabled(Control::BReduceSAT, true);
  }
  void TechniquesOff() {
    for (Control c : {Control::CheckHiddenSingles, Control::CheckNakedSingles, Control::CheckBlockLineInteraction,
                      Control::CheckHiddenTuple, Control::CheckNakedTuple, Control::CheckBasicFish}) {
      bench.panel.SetChecked(c, false);
    }
  }
  void SetGrid(const testing::Grid& grid) {
    for (std::size_t i = 0; i < grid.size(); ++i) wb().puzzle.grid[i] = static_cast<std::uint16_t>(grid[i]);
    wb().puzzle.RebuildCandidates();
  }
  testing::Grid Grid() { return {wb().puzzle.grid.begin(), wb().puzzle.grid.end()}; }
  Workbench& wb() { return bench.wb; }
  HeadlessPanel& panel() { return bench.panel; }

  testing::Bench bench;
};

inline testing::Grid FullGrid(const testing::RuleCase& rules, unsigned seed) {
  std::mt19937 rng(seed);
  const auto grid = testing::RandomGrid(rules, rng);
  if (!grid) throw std::runtime_error("no grid for " + rules.Name());
  return *grid;
}

// The images of (r, c) under each symmetry code, written out from the
// geometry (m = N-1): mirror lines, the transposition, the rotations.
inline std::vector<std::pair<int, int>> Images(int n, int code, int r, int c) {
  const int m = n - 1;
  const std::pair<int, int> vertical{r, m - c}, horizontal{m - r, c}, half{m - r, m - c}, transposed{c, r},
      quarter{c, m - r}, threeQuarter{m - c, r}, antiTransposed{m - c, m - r};
  switch (code) {
    case 1:
      return {vertical};
    case 2:
      return {horizontal};
    case 3:
      return {transposed};
    case 4:
      return {half};
    case 5:
      return {vertical, horizontal, half};
    case 6:
      return {transposed, half, antiTransposed};
    case 7:
      return {quarter, half, threeQuarter};
    case 8:
      return {vertical, horizontal, half, transposed, quarter, threeQuarter, antiTransposed};
    default:
      return {};
  }
}

// Whether the filled cells of the grid form a pattern with the symmetry.
inline bool PatternHasSymmetry(const testing::Grid& grid, int n, int code) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      for (auto [r2, c2] : Images(n, code, r, c)) {
        if ((grid[r * n + c] != 0) != (grid[r2 * n + c2] != 0)) return false;
      }
    }
  }
  return true;
}

// The grid with the orbit of (r, c) emptied.
inline testing::Grid WithoutOrbit(testing::Grid grid, int n, int code, int r, int c) {
  grid[r * n + c] = 0;
  for (auto [r2, c2] : Images(n, code, r, c)) grid[r2 * n + c2] = 0;
  return grid;
}

// The lines with every time replaced: "(<t> s)" by "(T s)", the solver's
// timing line by "<solver time>".
inline std::vector<std::string> Normalised(const std::vector<std::string>& lines) {
  static const std::regex seconds(R"(\([0-9]+(\.[0-9]+)? s\)$)");
  std::vector<std::string> out;
  for (const std::string& line : testing::NormalisedLines(lines))
    out.push_back(std::regex_replace(line, seconds, "(T s)"));
  return out;
}

inline int Givens(const testing::Grid& grid) {
  int count = 0;
  for (int v : grid) count += v != 0;
  return count;
}

}  // namespace quillion
