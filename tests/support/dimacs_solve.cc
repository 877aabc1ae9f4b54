#include "support/dimacs_solve.h"

#include <cadical.hpp>
#include <sstream>
#include <string>

namespace quillion::testing {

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
