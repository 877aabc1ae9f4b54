#include "support/rule_check.h"

#include <cadical.hpp>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

namespace quillion::testing {

namespace {

using Cells = std::vector<std::pair<int, int>>;

bool AllDifferent(const std::vector<int>& grid, int n, const Cells& cells) {
  std::set<int> seen;
  for (auto [r, c] : cells) {
    const int v = grid[r * n + c];
    if (v < 1 || v > n || !seen.insert(v).second) return false;
  }
  return true;
}

}  // namespace

bool GridFollowsRules(const std::vector<int>& grid, const Rules& rules) {
  const int R = rules.boxRows, C = rules.boxCols, n = R * C;
  if (grid.size() != static_cast<std::size_t>(n * n)) return false;
  std::vector<Cells> units;
  for (int i = 0; i < n; ++i) {
    Cells row, col;
    for (int k = 0; k < n; ++k) {
      row.push_back({i, k});
      col.push_back({k, i});
    }
    units.push_back(row);
    units.push_back(col);
  }
  // Boxes are R rows tall and C columns wide, numbered band by band.
  for (int band = 0; band < C; ++band) {
    for (int stack = 0; stack < R; ++stack) {
      Cells box;
      for (int r = 0; r < R; ++r) {
        for (int c = 0; c < C; ++c) box.push_back({band * R + r, stack * C + c});
      }
      units.push_back(box);
    }
  }
  if (rules.x) {
    Cells main, anti;
    for (int k = 0; k < n; ++k) {
      main.push_back({k, k});
      anti.push_back({k, n - 1 - k});
    }
    units.push_back(main);
    units.push_back(anti);
  }
  if (rules.p) {
    // The cells at the same offset inside every box.
    for (int r = 0; r < R; ++r) {
      for (int c = 0; c < C; ++c) {
        Cells group;
        for (int band = 0; band < C; ++band) {
          for (int stack = 0; stack < R; ++stack) group.push_back({band * R + r, stack * C + c});
        }
        units.push_back(group);
      }
    }
  }
  if (rules.w) {
    // Windows: R x R squares one cell in from the edges, one cell apart.
    for (int top = 1; top + R <= n; top += R + 1) {
      for (int left = 1; left + R <= n; left += R + 1) {
        Cells window;
        for (int r = 0; r < R; ++r) {
          for (int c = 0; c < R; ++c) window.push_back({top + r, left + c});
        }
        units.push_back(window);
      }
    }
  }
  for (const Cells& unit : units) {
    if (!AllDifferent(grid, n, unit)) return false;
  }
  if (rules.nc) {
    auto consecutive = [n](int a, int b) { return std::abs(a - b) == 1 || (std::abs(a - b) == n - 1 && n > 1); };
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        if (r + 1 < n && consecutive(grid[r * n + c], grid[(r + 1) * n + c])) return false;
        if (c + 1 < n && consecutive(grid[r * n + c], grid[r * n + c + 1])) return false;
      }
    }
  }
  return true;
}

std::optional<std::vector<bool>> SolveDimacs(std::string_view dimacs) {
  CaDiCaL::Solver solver;
  solver.set("quiet", 1);
  std::istringstream in{std::string(dimacs)};
  std::string line;
  int vars = 0;
  std::vector<bool> positive;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == 'c') continue;
    std::istringstream words(line);
    if (line[0] == 'p') {
      std::string p, cnf;
      words >> p >> cnf >> vars;
      positive.assign(static_cast<std::size_t>(vars) + 1, false);
      continue;
    }
    for (int lit; words >> lit;) {
      solver.add(lit);
      if (lit > 0) positive[lit] = true;
    }
  }
  if (solver.solve() != 10) return std::nullopt;
  std::vector<bool> model(static_cast<std::size_t>(vars) + 1, false);
  for (int v = 1; v <= vars; ++v) model[v] = positive[v] && solver.val(v) > 0;
  return model;
}

std::vector<int> GridOfModel(const std::vector<bool>& model, int n) {
  std::vector<int> grid(static_cast<std::size_t>(n * n), 0);
  for (int cell = 0; cell < n * n; ++cell) {
    int found = 0, digit = 0;
    for (int d = 1; d <= n; ++d) {
      if (model[static_cast<std::size_t>(n * cell + d)]) {
        ++found;
        digit = d;
      }
    }
    grid[cell] = found == 1 ? digit : 0;
  }
  return grid;
}

}  // namespace quillion::testing
