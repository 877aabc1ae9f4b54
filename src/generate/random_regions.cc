#include "generate/random_regions.h"

#include <algorithm>

#include "generate/grid_random.h"
#include "generate/grid_source.h"

namespace quillion {

namespace {

constexpr int kLayoutsTried = 5;

// The boxes, then about N*N/2 exchanges tried (a few hundred thousand at
// most): cell a of region A goes to a neighbouring region B, and a cell of
// B beside A comes to A in its place.
std::vector<int> GrownLabels(int rows, int cols, GridRandom& random) {
  const int n = rows * cols;
  std::vector<int> label(static_cast<std::size_t>(n) * n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) label[r * n + c] = (r / rows) * rows + c / cols;
  }
  if (n < 2) return label;
  const int tries = std::min(n * n / 2 + 16, 200'000);
  auto neighbours = [n](int cell, auto&& f) {
    const int r = cell / n, c = cell % n;
    if (r > 0) f(cell - n);
    if (r + 1 < n) f(cell + n);
    if (c > 0) f(cell - 1);
    if (c + 1 < n) f(cell + 1);
  };
  std::vector<int> choices;
  for (int t = 0; t < tries; ++t) {
    const int a = random.Below(n * n);
    const int regionA = label[a];
    choices.clear();
    neighbours(a, [&](int b) {
      if (label[b] != regionA) choices.push_back(b);
    });
    if (choices.empty()) continue;
    const int regionB = label[choices[random.Below(static_cast<int>(choices.size()))]];
    // The cells of B beside A (but for a), one of which comes to A.
    choices.clear();
    for (int cell = 0; cell < n * n; ++cell) {
      if (label[cell] != regionB) continue;
      bool besideA = false;
      neighbours(cell, [&](int x) { besideA |= x != a && label[x] == regionA; });
      if (besideA) choices.push_back(cell);
    }
    if (choices.empty()) continue;
    const int c = choices[random.Below(static_cast<int>(choices.size()))];
    label[a] = regionB;
    label[c] = regionA;
    if (!RegionConnected(label, n, regionA, c) || !RegionConnected(label, n, regionB, a)) {
      label[a] = regionA;
      label[c] = regionB;
    }
  }
  return label;
}

}  // namespace

RandomRegionsResult RandomRegions(int boxRows, int boxCols, RuleSet rules, std::uint64_t seed) {
  GridRandom random(seed);
  RandomRegionsResult result;
  for (int attempt = 0; attempt < kLayoutsTried; ++attempt) {
    std::string error;
    const RegionLayout layout =
        RegionLayout::FromLabels(GrownLabels(boxRows, boxCols, random), boxRows * boxCols, error);
    if (!error.empty()) {
      result.reason = "the regions grown are none: " + error + " (a fault of the program)";
      return result;
    }
    GridSourceResult grid = MakeRandomGrid(boxRows, boxCols, rules, random.Next(), {}, layout);
    if (grid.outcome == GridSourceOutcome::Made) {
      result.layout = layout;
      result.grid = std::move(grid.grid);
      result.reason.clear();
      return result;
    }
    result.reason = grid.reason;
  }
  return result;
}

}  // namespace quillion
