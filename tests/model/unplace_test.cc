// UnplaceDigit against a rebuild: from a state whose candidates are exactly
// those that the grid leaves, emptying cells and giving their digits back
// must leave exactly the state that RebuildCandidates makes of the grid that
// is left (all five views and both counters), under every combination of the
// rules and box shapes, for a single cell and for several cells emptied
// before any of them is given back (a symmetry orbit of the reduction).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/puzzle.h"
#include "support/reference_solver.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

// Box shapes with NC+ wrapping 1 and N on tiny grids (N = 1, 2, 3, 4),
// square ones for the windows, and non-square ones for the position groups.
const std::pair<int, int> kShapes[] = {{1, 1}, {1, 2}, {2, 1}, {1, 3}, {2, 2}, {2, 3},
                                       {3, 2}, {3, 3}, {2, 4}, {4, 4}, {3, 5}};

// The rules as the window allows them: those that take effect with the shape.
RuleSet VariantsOf(int mask, int rows, int cols) {
  return InEffect(testing::RulesOfMask(static_cast<unsigned>(mask)), rows, cols);
}

std::string Name(int rows, int cols, RuleSet v) {
  return std::to_string(rows) + "x" + std::to_string(cols) + " " + RuleNames(v, " ", " ");
}

// The first difference between the live state and a rebuild of its grid, or "".
std::string DifferenceFromRebuild(const Puzzle& p) {
  Puzzle fresh = p;
  fresh.RebuildCandidates();
  const int n = p.gridSize;
  if (p.placedCount != fresh.placedCount) return "placedCount";
  for (int i = 0; i < p.cellCount; ++i) {
    if (p.cellCands[i] == fresh.cellCands[i]) continue;
    std::string digits;
    for (int d = 0; d < n; ++d) {
      if (BigTest(p.cellCands[i], d) != BigTest(fresh.cellCands[i], d)) {
        digits += (BigTest(p.cellCands[i], d) ? " +" : " -") + std::to_string(d + 1);
      }
    }
    return "cell r" + std::to_string(i / n + 1) + "c" + std::to_string(i % n + 1) + ":" + digits +
           " (+ too many, - too few)";
  }
  if (p.rowCands != fresh.rowCands) return "rowCands";
  if (p.colCands != fresh.colCands) return "colCands";
  if (p.boxCands != fresh.boxCands) return "boxCands";
  if (p.posCands != fresh.posCands) return "posCands";
  if (p.candCount != fresh.candCount) return "candCount";
  return "";
}

// The cell and some of its images under the mirrors, the half turn and the
// transposition, in increasing index order, as the reduction empties an orbit.
std::vector<int> OrbitLike(int n, int cell, std::mt19937& rng) {
  const int r = cell / n, c = cell % n, m = n - 1;
  std::vector<int> cells{cell};
  for (auto [r2, c2] : {std::pair{r, m - c}, {m - r, c}, {m - r, m - c}, {c, r}}) {
    if (rng() % 2 == 0) cells.push_back(r2 * n + c2);
  }
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

enum class Start { FullGrid, PlacedWhereCandidate, AnyDigits };

// A grid of the kind: a full grid that keeps the rules (up to 9 x 9, when the
// rules allow one), digits placed only where they are still candidates, or
// digits anywhere (rules broken). 3x3 boxes with windows and NC+ allow no full
// grid, and the reference solver takes seconds to show it.
std::vector<std::uint16_t> StartGrid(Start start, int rows, int cols, const RuleSet& v, std::mt19937& rng) {
  Puzzle p;
  p.Resize(rows, cols);
  p.rules = v;
  const int n = p.gridSize;
  if (start == Start::FullGrid && n <= 9 && !(n == 9 && v.Includes({Rule::W, Rule::NC}))) {
    const auto full = testing::RandomGrid(testing::CaseOf(rows, cols, v), rng);
    if (full) return {full->begin(), full->end()};
  }
  if (start == Start::AnyDigits) {
    for (auto& cell : p.grid) cell = static_cast<std::uint16_t>(rng() % 2 == 0 ? rng() % n + 1 : 0);
    return p.grid;
  }
  for (int i = 0; i < 2 * p.cellCount; ++i) {
    const int r = static_cast<int>(rng() % n), c = static_cast<int>(rng() % n), d = static_cast<int>(rng() % n);
    if (p.IsCandidate(r, c, d + 1)) p.PlaceDigit(r, c, d);
  }
  return p.grid;
}

TEST(UnplaceTest, GivesBackExactlyWhatARebuildGives) {
  std::mt19937 rng(2024);
  for (auto [rows, cols] : kShapes) {
    for (int mask = 0; mask < 16; ++mask) {
      const RuleSet v = VariantsOf(mask, rows, cols);
      for (Start start : {Start::FullGrid, Start::PlacedWhereCandidate, Start::AnyDigits}) {
        SCOPED_TRACE(Name(rows, cols, v) + " start " + std::to_string(static_cast<int>(start)));
        Puzzle p;
        p.Resize(rows, cols);
        p.rules = v;
        p.grid = StartGrid(start, rows, cols, v, rng);
        p.RebuildCandidates();
        const int n = p.gridSize;
        // Orbits one after another, each checked, until about half the digits are gone.
        for (int round = 0; round < 12 && 2 * p.placedCount > std::count(p.grid.begin(), p.grid.end(), 0); ++round) {
          const int cell = static_cast<int>(rng() % p.cellCount);
          if (p.grid[cell] == 0) continue;
          const bool orbit = rng() % 2 == 0;
          const std::vector<int> cells = orbit ? OrbitLike(n, cell, rng) : std::vector<int>{cell};
          std::vector<int> digits;
          for (int i : cells) digits.push_back(std::exchange(p.grid[i], 0));
          for (std::size_t k = 0; k < cells.size(); ++k) {
            if (digits[k] != 0) p.UnplaceDigit(cells[k] / n, cells[k] % n, digits[k] - 1);
          }
          const std::string difference = DifferenceFromRebuild(p);
          if (!difference.empty()) {
            ADD_FAILURE() << "after emptying cell " << cell << (orbit ? " with images: " : ": ") << difference;
            break;
          }
        }
      }
    }
  }
}

// The emptied cell, a diagonal peer, a window peer and an NC+ neighbour, one
// case each: what comes back is what the other digits allow.
TEST(UnplaceTest, EachRuleKeepsOutWhatItStillRulesOut) {
  struct Given {
    int r, c, digit;
  };
  struct Case {
    const char* name;
    RuleSet rules;
    std::vector<Given> givens;  // the first is removed
  };
  const Case cases[] = {
      // The emptied corner does not get the 7 that its diagonal holds at (4, 4).
      {"X: the emptied cell", {Rule::X}, {{0, 0, 5}, {4, 4, 7}}},
      // The centre shares the main diagonal with the emptied corner, and the
      // anti-diagonal with the 5 at (2, 6).
      {"X: the centre, on both diagonals", {Rule::X}, {{0, 0, 5}, {2, 6, 5}}},
      // (0, 8) shares row 0 with the emptied corner, and the anti-diagonal with the 5 at (6, 2).
      {"X: a row peer on the other diagonal", {Rule::X}, {{0, 0, 5}, {6, 2, 5}}},
      // (1, 1) lies in window 0 with (3, 3), which holds the 4.
      {"W: the emptied cell", {Rule::W}, {{1, 1, 5}, {3, 3, 4}}},
      // (1, 5) shares row 1 with the emptied cell, and window 1 with the 5 at (3, 6).
      {"W: a row peer in another window", {Rule::W}, {{1, 1, 5}, {3, 6, 5}}},
      // The emptied centre's neighbour (4, 5) holds a 3: no 2 or 4 in the centre.
      {"NC+: the emptied cell", {Rule::NC}, {{4, 4, 5}, {4, 5, 3}}},
      // (4, 3) is a row peer of the emptied centre and a neighbour of the 4 at (3, 3).
      {"NC+: a row peer", {Rule::NC}, {{4, 4, 5}, {3, 3, 4}}},
      // 1 and 9 are consecutive: a 9 at (3, 3) keeps the 1 out of (3, 4) and (4, 3).
      {"NC+: 1 and N", {Rule::NC}, {{4, 4, 1}, {3, 3, 9}}},
      // (3, 4) lies beside the emptied 5 (which took its 4 and 6) and beside a 7 at (2, 4).
      {"NC+: a neighbour", {Rule::NC}, {{4, 4, 5}, {2, 4, 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Puzzle p;
    p.Resize(3, 3);
    p.rules = c.rules;
    for (const Given& g : c.givens) p.grid[g.r * 9 + g.c] = static_cast<std::uint16_t>(g.digit);
    p.RebuildCandidates();
    const Given& removed = c.givens.front();
    p.grid[removed.r * 9 + removed.c] = 0;
    p.UnplaceDigit(removed.r, removed.c, removed.digit - 1);
    EXPECT_EQ(DifferenceFromRebuild(p), "");
  }
}

}  // namespace
}  // namespace quillion
