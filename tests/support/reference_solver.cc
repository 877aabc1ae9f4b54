#include "support/reference_solver.h"

#include <cadical.hpp>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace quillion::testing {

namespace {

using Cells = std::vector<int>;  // cell indexes r*N + c

// Every group of N cells that must hold every digit once.
std::vector<Cells> AllDifferentGroups(const RuleCase& rules) {
  const int rows = rules.boxRows;
  const int cols = rules.boxCols;
  const int n = rules.GridSize();
  std::vector<Cells> groups;
  for (int i = 0; i < n; ++i) {
    Cells row, col;
    for (int k = 0; k < n; ++k) {
      row.push_back(i * n + k);
      col.push_back(k * n + i);
    }
    groups.push_back(row);
    groups.push_back(col);
  }
  // Regions: the cells of each label, in place of the boxes.
  if (!rules.regions.empty()) {
    std::vector<int> labels = rules.regions;
    std::sort(labels.begin(), labels.end());
    labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
    for (int label : labels) {
      Cells region;
      for (int cell = 0; cell < n * n; ++cell) {
        if (rules.regions[cell] == label) region.push_back(cell);
      }
      groups.push_back(region);
    }
  }
  for (const Cells& extra : rules.extraRegions) groups.push_back(extra);
  // Boxes: R rows tall and C columns wide; boxes of a band side by side.
  for (int top = 0; top < n && rules.regions.empty(); top += rows) {
    for (int left = 0; left < n; left += cols) {
      Cells box;
      for (int r = top; r < top + rows; ++r) {
        for (int c = left; c < left + cols; ++c) box.push_back(r * n + c);
      }
      groups.push_back(box);
    }
  }
  if (rules.x) {
    Cells main, anti;
    for (int k = 0; k < n; ++k) {
      main.push_back(k * n + k);
      anti.push_back(k * n + (n - 1 - k));
    }
    groups.push_back(main);
    groups.push_back(anti);
  }
  if (rules.p) {
    // The cell at row offset dr and column offset dc of every box.
    for (int dr = 0; dr < rows; ++dr) {
      for (int dc = 0; dc < cols; ++dc) {
        Cells same;
        for (int top = 0; top < n; top += rows) {
          for (int left = 0; left < n; left += cols) same.push_back((top + dr) * n + left + dc);
        }
        groups.push_back(same);
      }
    }
  }
  if (rules.w && rules.boxRows == rules.boxCols) {
    const int side = rules.boxRows;
    for (int wr = 0; wr + 1 < side; ++wr) {
      for (int wc = 0; wc + 1 < side; ++wc) {
        Cells window;
        const int top = wr * (side + 1) + 1;
        const int left = wc * (side + 1) + 1;
        for (int r = top; r < top + side; ++r) {
          for (int c = left; c < left + side; ++c) window.push_back(r * n + c);
        }
        groups.push_back(window);
      }
    }
  }
  return groups;
}

// The pairs of different cells (a, b), a before b, that a knight's move or
// a king's move joins, as the rules ask.
std::vector<std::pair<int, int>> MustDifferPairs(const RuleCase& rules) {
  const int n = rules.GridSize();
  std::vector<std::pair<int, int>> pairs;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      // Every cell within two rows and two columns, the later ones only.
      for (int x = r; x <= std::min(n - 1, r + 2); ++x) {
        for (int y = std::max(0, c - 2); y <= std::min(n - 1, c + 2); ++y) {
          if (x == r && y <= c) continue;
          const int dr = x - r;
          const int dc = std::abs(y - c);
          const bool knight = (dr == 1 && dc == 2) || (dr == 2 && dc == 1);
          const bool king = dr <= 1 && dc <= 1;
          if ((rules.antiKnight && knight) || (rules.antiKing && king)) pairs.emplace_back(r * n + c, x * n + y);
        }
      }
    }
  }
  return pairs;
}

// Whether digits a and b (1..N) may not stand side by side.
bool NeighboursClash(const RuleCase& rules, int a, int b) {
  const int n = rules.GridSize();
  if (rules.nc && ((a % n) + 1 == b || (b % n) + 1 == a)) return true;
  return rules.nonconsecutive && std::abs(a - b) == 1;
}

class Encoding {
 public:
  // seed: the solver's own random seed (options must be set before any clause).
  explicit Encoding(const RuleCase& rules, int seed = 0) : n_(rules.GridSize()) {
    solver_.set("quiet", 1);
    solver_.set("seed", seed);
    for (int cell = 0; cell < n_ * n_; ++cell) {
      ExactlyOne([&](int d) { return Var(cell, d); });
    }
    for (const Cells& group : AllDifferentGroups(rules)) {
      for (int d = 0; d < n_; ++d) {
        std::vector<int> lits;
        for (int cell : group) lits.push_back(Var(cell, d));
        AtLeastOne(lits);
        AtMostOne(lits);
      }
    }
    if (rules.nc || rules.nonconsecutive) {
      for (int r = 0; r < n_; ++r) {
        for (int c = 0; c < n_; ++c) {
          const int a = r * n_ + c;
          for (int b : {r + 1 < n_ ? a + n_ : -1, c + 1 < n_ ? a + 1 : -1}) {
            if (b < 0) continue;
            for (int d = 0; d < n_; ++d) {
              for (int e = 0; e < n_; ++e) {
                if (NeighboursClash(rules, d + 1, e + 1)) Clause({-Var(a, d), -Var(b, e)});
              }
            }
          }
        }
      }
    }
    for (const auto& [a, b] : MustDifferPairs(rules)) {
      for (int d = 0; d < n_; ++d) Clause({-Var(a, d), -Var(b, d)});
    }
  }

  int Var(int cell, int d) const { return cell * n_ + d + 1; }

  void Givens(const Grid& givens) {
    for (int cell = 0; cell < n_ * n_; ++cell) {
      if (givens[cell] != 0) Clause({Var(cell, givens[cell] - 1)});
    }
  }

  CaDiCaL::Solver& Solver() { return solver_; }

  // The grid of the current model.
  Grid Model() {
    Grid grid(n_ * n_, 0);
    for (int cell = 0; cell < n_ * n_; ++cell) {
      for (int d = 0; d < n_; ++d) {
        if (solver_.val(Var(cell, d)) > 0) grid[cell] = d + 1;
      }
    }
    return grid;
  }

  // Excludes a found grid from the next answers.
  void Block(const Grid& grid) {
    std::vector<int> lits;
    for (int cell = 0; cell < n_ * n_; ++cell) lits.push_back(-Var(cell, grid[cell] - 1));
    Clause(lits);
  }

 private:
  template <typename F>
  void ExactlyOne(F lit) {
    std::vector<int> lits;
    for (int d = 0; d < n_; ++d) lits.push_back(lit(d));
    AtLeastOne(lits);
    AtMostOne(lits);
  }
  void AtLeastOne(const std::vector<int>& lits) { Clause(lits); }
  void AtMostOne(const std::vector<int>& lits) {
    for (size_t i = 0; i < lits.size(); ++i) {
      for (size_t j = i + 1; j < lits.size(); ++j) Clause({-lits[i], -lits[j]});
    }
  }
  void Clause(const std::vector<int>& lits) {
    for (int lit : lits) solver_.add(lit);
    solver_.add(0);
  }

  int n_;
  CaDiCaL::Solver solver_;
};

constexpr int kSatisfiable = 10;

}  // namespace

std::string RuleCase::Name() const {
  std::string name = std::to_string(boxRows) + "x" + std::to_string(boxCols);
  if (x) name += " X";
  if (p) name += " P";
  if (w) name += " W";
  if (nc) name += " NC+";
  if (antiKnight) name += " knight";
  if (antiKing) name += " king";
  if (nonconsecutive) name += " nonconsecutive";
  if (!regions.empty()) name += " regions";
  if (!extraRegions.empty()) name += " extra";
  return name;
}

std::vector<Grid> Solutions(const RuleCase& rules, const Grid& givens, int limit) {
  Encoding enc(rules);
  enc.Givens(givens);
  std::vector<Grid> found;
  while (static_cast<int>(found.size()) < limit && enc.Solver().solve() == kSatisfiable) {
    found.push_back(enc.Model());
    enc.Block(found.back());
  }
  return found;
}

std::optional<Grid> Solve(const RuleCase& rules, const Grid& givens) {
  std::vector<Grid> found = Solutions(rules, givens, 1);
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::optional<Grid> RandomGrid(const RuleCase& rules, std::mt19937& rng) {
  const int n = rules.GridSize();
  Encoding enc(rules);
  // The search starts from a grid that keeps the row, column, box and P rules
  // (each band's rows are shifts of one another), so that it has only the
  // other variants left to repair; the variety comes from the shuffle.
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int start = ((r % rules.boxRows) * rules.boxCols + r / rules.boxRows + c) % n;
      for (int d = 0; d < n; ++d) enc.Solver().phase(d == start ? enc.Var(r * n + c, d) : -enc.Var(r * n + c, d));
    }
  }
  if (enc.Solver().solve() != kSatisfiable) return std::nullopt;
  return ShuffleGrid(rules, enc.Model(), rng);
}

Grid ShuffleGrid(const RuleCase& rules, const Grid& grid, std::mt19937& rng) {
  const int rows = rules.boxRows;
  const int cols = rules.boxCols;
  const int n = rules.GridSize();
  auto coin = [&rng] { return rng() % 2 == 0; };

  // Digits: any relabelling, or with NC+ only those that keep "consecutive"
  // (a cyclic shift, perhaps reversed), with nonconsecutive only the reversal.
  std::vector<int> label(n + 1);
  std::iota(label.begin() + 1, label.end(), 0);
  if (rules.nonconsecutive) {
    const bool reverse = coin();
    for (int v = 1; v <= n; ++v) label[v] = reverse ? n - v : v - 1;
  } else if (rules.nc) {
    const int shift = static_cast<int>(rng() % n);
    const bool reverse = coin();
    for (int v = 1; v <= n; ++v) label[v] = ((reverse ? n - v : v - 1) + shift) % n;
  } else {
    std::shuffle(label.begin() + 1, label.end(), rng);
  }

  // Rows and columns: the new row r is the old row rowFrom[r].
  std::vector<int> rowFrom(n), colFrom(n);
  std::iota(rowFrom.begin(), rowFrom.end(), 0);
  std::iota(colFrom.begin(), colFrom.end(), 0);
  if (!rules.regions.empty() || !rules.extraRegions.empty()) {
    // Regions of no symmetry: the rows and columns stay.
  } else if (!rules.x && !rules.w && !rules.nc && !rules.antiKnight && !rules.antiKing && !rules.nonconsecutive) {
    // Bands and stacks in any order, and the rows of a band (columns of a
    // stack) in any order too: the same order in every band under P, so that
    // the cells at one place of the boxes stay together.
    auto lines = [&](std::vector<int>& from, int blocks, int width) {
      std::vector<int> blockOrder(blocks), inner(width);
      std::iota(blockOrder.begin(), blockOrder.end(), 0);
      std::iota(inner.begin(), inner.end(), 0);
      std::shuffle(blockOrder.begin(), blockOrder.end(), rng);
      for (int b = 0; b < blocks; ++b) {
        if (!rules.p || b == 0) std::shuffle(inner.begin(), inner.end(), rng);
        for (int i = 0; i < width; ++i) from[b * width + i] = blockOrder[b] * width + inner[i];
      }
    };
    lines(rowFrom, cols, rows);
    lines(colFrom, rows, cols);
  } else {
    // The diagonals, windows, neighbours and the moves of a knight or a
    // king allow only mirror images.
    if (coin()) std::reverse(rowFrom.begin(), rowFrom.end());
    if (coin()) std::reverse(colFrom.begin(), colFrom.end());
  }
  const bool transpose = rows == cols && rules.regions.empty() && rules.extraRegions.empty() && coin();
  Grid shuffled(n * n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int value = grid[rowFrom[r] * n + colFrom[c]];
      shuffled[transpose ? c * n + r : r * n + c] = label[value] + 1;
    }
  }
  return shuffled;
}

bool SolvesPuzzle(const RuleCase& rules, const Grid& givens, const Grid& grid) {
  if (givens.size() != grid.size() || !KeepsRules(rules, grid)) return false;
  for (std::size_t cell = 0; cell < grid.size(); ++cell) {
    if (givens[cell] != 0 && givens[cell] != grid[cell]) return false;
  }
  return true;
}

bool KeepsRules(const RuleCase& rules, const Grid& grid) {
  const int n = rules.GridSize();
  if (static_cast<int>(grid.size()) != n * n) return false;
  for (int v : grid) {
    if (v < 1 || v > n) return false;
  }
  for (const Cells& group : AllDifferentGroups(rules)) {
    std::vector<bool> seen(n + 1, false);
    for (int cell : group) {
      if (seen[grid[cell]]) return false;
      seen[grid[cell]] = true;
    }
  }
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      if (r + 1 < n && NeighboursClash(rules, grid[r * n + c], grid[(r + 1) * n + c])) return false;
      if (c + 1 < n && NeighboursClash(rules, grid[r * n + c], grid[r * n + c + 1])) return false;
    }
  }
  for (const auto& [a, b] : MustDifferPairs(rules)) {
    if (grid[a] == grid[b]) return false;
  }
  return true;
}

Grid GridFromText(const std::string& text) {
  Grid grid;
  for (char ch : text) {
    if (ch == '.' || ch == '0') {
      grid.push_back(0);
    } else if (ch >= '1' && ch <= '9') {
      grid.push_back(ch - '0');
    } else if (ch >= 'A' && ch <= 'Z') {
      grid.push_back(ch - 'A' + 10);
    }
  }
  return grid;
}

std::vector<int> RegionLabels(const std::string& text) {
  std::vector<int> labels;
  for (char ch : text) {
    if (ch >= '1' && ch <= '9') labels.push_back(ch - '0');
    if (ch >= 'A' && ch <= 'Z') labels.push_back(ch - 'A' + 10);
    if (ch >= 'a' && ch <= 'z') labels.push_back(ch - 'a' + 36);
  }
  return labels;
}

Grid SparseGrid(int box) {
  const int n = box * box;
  Grid grid(static_cast<std::size_t>(n) * n, 0);
  for (int k = 0; k < 3; ++k) grid[static_cast<std::size_t>(k * box) * n + k * box] = k + 1;
  return grid;
}

std::string OneLineText(const Grid& grid) {
  std::string text;
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (i > 0) text += ' ';
    text += grid[i] == 0 ? "." : std::to_string(grid[i]);
  }
  return text;
}

}  // namespace quillion::testing
