// Makes the 9x9 variant puzzles of tests/data/variant-puzzles-9x9.txt with the
// independent reference solver: for each rule set a random grid that keeps the
// rules, then its givens removed one by one in random order as long as the
// puzzle keeps exactly one solution (so each puzzle is minimal). The sparse
// NC+ line keeps only a few givens of a grid and has several solutions.
//
//   build/tests/make_variant_puzzles > tests/data/variant-puzzles-9x9.txt
//
// The seed is fixed, so a run with the same CaDiCaL library writes the same file.
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>

#include "support/reference_solver.h"

namespace {

using quillion::testing::Grid;
using quillion::testing::RuleCase;

std::string Text(const Grid& grid) {
  std::string text;
  for (int v : grid) text += v == 0 ? '.' : static_cast<char>('0' + v);
  return text;
}

// Removes givens in random order while exactly one solution remains.
Grid Minimal(const RuleCase& rules, Grid grid, std::mt19937& rng) {
  std::vector<int> order(grid.size());
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), rng);
  for (int cell : order) {
    const int digit = grid[cell];
    grid[cell] = 0;
    if (quillion::testing::Solutions(rules, grid, 2).size() != 1) grid[cell] = digit;
  }
  return grid;
}

void Line(const char* name, const RuleCase& rules, const Grid& puzzle) {
  const int count = static_cast<int>(quillion::testing::Solutions(rules, puzzle, 1000).size());
  const std::optional<Grid> solution = quillion::testing::Solve(rules, puzzle);
  std::printf("%s\t%s\t%d\t%s\n", name, Text(puzzle).c_str(), count, count == 1 ? Text(*solution).c_str() : "");
}

}  // namespace

int main() {
  std::mt19937 rng(2024);
  std::printf("# 9x9 variant puzzles made by tests/tools/make_variant_puzzles.cc (see tests/data/README.md)\n");
  std::printf("# rules<TAB>puzzle<TAB>solutions (up to 1000)<TAB>the solution when there is one\n");
  const struct {
    const char* name;
    RuleCase rules;
    int puzzles;
  } kinds[] = {
      {"x", {3, 3, true, false, false, false}, 2},
      {"p", {3, 3, false, true, false, false}, 2},
      {"w", {3, 3, false, false, true, false}, 2},
      {"nc", {3, 3, false, false, false, true}, 2},
  };
  for (const auto& kind : kinds) {
    for (int i = 0; i < kind.puzzles; ++i) {
      const Grid grid = *quillion::testing::RandomGrid(kind.rules, rng);
      Line(kind.name, kind.rules, Minimal(kind.rules, grid, rng));
    }
  }
  // A few givens of an NC+ grid: several solutions.
  const RuleCase nc{3, 3, false, false, false, true};
  Grid sparse = *quillion::testing::RandomGrid(nc, rng);
  for (std::size_t cell = 0; cell < sparse.size(); ++cell) {
    if (cell % 20 != 0) sparse[cell] = 0;
  }
  Line("nc", nc, sparse);
  return 0;
}
