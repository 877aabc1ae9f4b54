// Shuffle Grid: the rules it keeps under every variant (judged by the
// reference rule check), what each transformation moves, and puzzles with
// empty cells moving as their full grids do.
#include "generate/shuffle_grid.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "grid_test_support.h"
#include "textio/printer.h"

namespace quillion {
namespace {

using testing::Bench;
using testing::Grid;
using testing::RuleCase;

// A valid grid of the rules in force, set into the bench; false when the
// rules allow none.
bool SetValidGrid(Bench& b, const RuleCase& rules, std::mt19937& rng) {
  const std::optional<Grid> grid = testing::RandomGrid(rules, rng);
  if (!grid) return false;
  SetGridTo(b.wb.puzzle, *grid);
  return true;
}

// The rules in force that the shuffle keeps: all of them, NC+ included.
TEST(ShuffleGridTest, KeepsTheRulesInForceForEveryShapeAndVariant) {
  std::mt19937 rng(5);
  int judged = 0;
  for (const auto& [rows, cols] : kBoxShapes) {
    const bool square = rows == cols;
    std::vector<RuleCase> sets = {{rows, cols},
                                  {rows, cols, false, true},
                                  {rows, cols, false, false, false, true},
                                  {rows, cols, false, true, false, true}};
    if (square) {
      sets.push_back({rows, cols, true});
      sets.push_back({rows, cols, true, true, false, true});
      if (rows >= 2) {
        sets.push_back({rows, cols, false, false, true});
        sets.push_back({rows, cols, true, false, true});
      }
    }
    for (const RuleCase& rules : sets) {
      // Grids of these are slow for the reference solver to find, and show nothing new.
      if ((rules.GridSize() > 16 && (rules.x || rules.w || rules.nc)) ||
          (rules.GridSize() > 10 && rules.nc && rules.p)) {
        continue;
      }
      SCOPED_TRACE(rules.Name());
      Bench b(rows, cols);
      SetRules(b, rules);
      if (!SetValidGrid(b, rules, rng)) continue;
      for (int round = 0; round < 4; ++round) {
        BPermuteClick(b.wb);
        ASSERT_TRUE(testing::KeepsRules(rules, GridOf(b.wb.puzzle)));
      }
      EXPECT_EQ(b.panel.Lines().size(), 4 * FormatPuzzle(b.wb.puzzle, true).lines.size());
      ++judged;
    }
  }
  EXPECT_GT(judged, 40);
}

// Which transformations run, seen in what they leave unchanged.
TEST(ShuffleGridTest, TransformationsFollowTheVariantTable) {
  std::mt19937 rng(9);
  Bench b(3, 3);
  ASSERT_TRUE(SetValidGrid(b, {3, 3, true}, rng));
  const Grid start = GridOf(b.wb.puzzle);

  // The number of digits mapped one to one from `from` to `to`; 0 when the
  // mapping is no bijection.
  auto bijection = [](const Grid& from, const Grid& to) {
    std::map<int, int> map;
    for (std::size_t i = 0; i < from.size(); ++i) {
      if (map.emplace(from[i], to[i]).first->second != to[i]) return std::size_t{0};
    }
    std::set<int> images;
    for (const auto& [digit, image] : map) images.insert(image);
    return images.size() == map.size() ? map.size() : std::size_t{0};
  };
  auto mirrorOf = [](const Grid& a, const Grid& image) {  // image is a mirror or rotation of a (8 of them)
    const int n = 9;
    for (int t = 0; t < 8; ++t) {
      bool same = true;
      for (int r = 0; r < n && same; ++r) {
        for (int c = 0; c < n && same; ++c) {
          int rr = (t & 1) ? n - 1 - r : r, cc = (t & 2) ? n - 1 - c : c;
          if (t & 4) std::swap(rr, cc);
          same = image[r * n + c] == a[rr * n + cc];
        }
      }
      if (same) return true;
    }
    return false;
  };

  // X or W: the digits are relabelled, nothing moves.
  for (const auto& [x, w] : {std::pair{true, false}, std::pair{false, true}}) {
    SetGridTo(b.wb.puzzle, start);
    b.SetVariants(x, false, w, false);
    BPermuteClick(b.wb);
    EXPECT_EQ(bijection(start, GridOf(b.wb.puzzle)), 9u);
  }
  // NC+ with X or W: nothing changes.
  SetGridTo(b.wb.puzzle, start);
  b.SetVariants(true, false, false, true);
  BPermuteClick(b.wb);
  EXPECT_EQ(GridOf(b.wb.puzzle), start);
  // NC+ alone or with P: digits keep their values, the grid is a mirror image.
  for (const bool p : {false, true}) {
    bool changed = false;
    for (int round = 0; round < 6; ++round) {
      SetGridTo(b.wb.puzzle, start);
      b.SetVariants(false, p, false, true);
      BPermuteClick(b.wb);
      EXPECT_TRUE(mirrorOf(start, GridOf(b.wb.puzzle)));
      changed |= GridOf(b.wb.puzzle) != start;
    }
    EXPECT_TRUE(changed);
  }
}

// Each transformation moves what it says: rows inside one band, one row
// order for all bands, whole bands; the same for columns; digits as a
// bijection; the transposition or nothing.
TEST(ShuffleGridTest, EachTransformationMovesWhatItNames) {
  Bench b(2, 3);  // bands of 2 rows (3 bands), stacks of 3 columns (2 stacks)
  b.wb.Rng().seed(4);
  Grid start(36);
  for (int i = 0; i < 36; ++i) start[i] = i % 6 + 1;  // only the moves matter here
  // Label cells by row (or column) so that moved lines can be traced.
  Grid byRow(36), byCol(36);
  for (int i = 0; i < 36; ++i) {
    byRow[i] = i / 6 + 1;
    byCol[i] = i % 6 + 1;
  }
  auto rowOrder = [&](void (*move)(Workbench&)) {  // new row r holds old row order[r]
    SetGridTo(b.wb.puzzle, byRow);
    move(b.wb);
    std::vector<int> order;
    for (int r = 0; r < 6; ++r) order.push_back(b.wb.puzzle.Cell(r, 0) - 1);
    return order;
  };
  auto colOrder = [&](void (*move)(Workbench&)) {
    SetGridTo(b.wb.puzzle, byCol);
    move(b.wb);
    std::vector<int> order;
    for (int c = 0; c < 6; ++c) order.push_back(b.wb.puzzle.Cell(0, c) - 1);
    return order;
  };
  for (int round = 0; round < 10; ++round) {
    const auto inBand1 = rowOrder([](Workbench& wb) { ShuffleRowsInBand(wb, 1); });
    EXPECT_EQ(inBand1[0], 0);
    EXPECT_EQ(inBand1[1], 1);
    EXPECT_EQ(std::set<int>(inBand1.begin() + 2, inBand1.begin() + 4), (std::set<int>{2, 3}));
    EXPECT_EQ((std::vector<int>(inBand1.begin() + 4, inBand1.end())), (std::vector<int>{4, 5}));

    const auto allBands = rowOrder(ShuffleRowsAllBands);
    for (int band = 0; band < 3; ++band) {
      EXPECT_EQ(allBands[band * 2] - band * 2, allBands[0]);
      EXPECT_EQ(allBands[band * 2 + 1] - band * 2, allBands[1]);
    }
    const auto bands = rowOrder(ShuffleBands);
    for (int band = 0; band < 3; ++band) {
      EXPECT_EQ(bands[band * 2] % 2, 0);
      EXPECT_EQ(bands[band * 2 + 1], bands[band * 2] + 1);
    }
    const auto inStack0 = colOrder([](Workbench& wb) { ShuffleColsInStack(wb, 0); });
    EXPECT_EQ(std::set<int>(inStack0.begin(), inStack0.begin() + 3), (std::set<int>{0, 1, 2}));
    EXPECT_EQ((std::vector<int>(inStack0.begin() + 3, inStack0.end())), (std::vector<int>{3, 4, 5}));
    const auto allStacks = colOrder(ShuffleColsAllStacks);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(allStacks[3 + j] - 3, allStacks[j]);
    const auto stacks = colOrder(ShuffleStacks);
    EXPECT_TRUE((stacks == std::vector<int>{0, 1, 2, 3, 4, 5}) || (stacks == std::vector<int>{3, 4, 5, 0, 1, 2}));
  }
  // Relabelling: a bijection of the digits; empty cells stay empty.
  Grid withHoles = start;
  withHoles[7] = 0;
  SetGridTo(b.wb.puzzle, withHoles);
  RelabelDigits(b.wb);
  std::map<int, int> map;
  for (int i = 0; i < 36; ++i) {
    EXPECT_EQ(b.wb.puzzle.grid[i] == 0, withHoles[i] == 0);
    if (withHoles[i] != 0) {
      EXPECT_EQ(map.emplace(withHoles[i], b.wb.puzzle.grid[i]).first->second, b.wb.puzzle.grid[i]);
    }
  }
  EXPECT_EQ(map.size(), 6u);
  // The transposition, or nothing.
  bool transposed = false, kept = false;
  for (int round = 0; round < 10; ++round) {
    SetGridTo(b.wb.puzzle, byRow);
    MaybeTranspose(b.wb);
    const Grid g = GridOf(b.wb.puzzle);
    transposed |= g == byCol;
    kept |= g == byRow;
    EXPECT_TRUE(g == byCol || g == byRow);
  }
  EXPECT_TRUE(transposed && kept);
}

// A puzzle moves as its full grid does under the same draws: the same cells
// stay empty, the givens keep their number.
TEST(ShuffleGridTest, PuzzlesMoveWithTheirGrids) {
  std::mt19937 rng(3);
  for (const RuleCase& rules :
       {RuleCase{2, 3}, RuleCase{3, 3, false, true}, RuleCase{3, 3, false, false, false, true}}) {
    SCOPED_TRACE(rules.Name());
    Bench full(rules.boxRows, rules.boxCols), puzzle(rules.boxRows, rules.boxCols);
    SetRules(full, rules);
    SetRules(puzzle, rules);
    ASSERT_TRUE(SetValidGrid(full, rules, rng));
    Grid holes = GridOf(full.wb.puzzle);
    for (std::size_t i = 0; i < holes.size(); ++i) {
      if (rng() % 3 != 0) holes[i] = 0;
    }
    SetGridTo(puzzle.wb.puzzle, holes);
    full.wb.Rng().seed(21);
    puzzle.wb.Rng().seed(21);
    BPermuteClick(full.wb);
    BPermuteClick(puzzle.wb);
    int givens = 0;
    for (int i = 0; i < full.wb.puzzle.cellCount; ++i) {
      const int v = puzzle.wb.puzzle.grid[i];
      givens += v != 0;
      if (v != 0) {
        EXPECT_EQ(v, full.wb.puzzle.grid[i]);
      }
    }
    EXPECT_EQ(givens, std::count_if(holes.begin(), holes.end(), [](int v) { return v != 0; }));
  }
}

TEST(ShuffleGridTest, OneCellGridAndBusyWorkbenchStayAsTheyAre) {
  Bench one(1, 1);
  one.wb.puzzle.grid[0] = 1;
  BPermuteClick(one.wb);
  EXPECT_EQ(one.wb.puzzle.grid[0], 1);

  Bench b(3, 3);
  b.SetGrid("123456789456789123789123456234567891567891234891234567345678912678912345912345678");
  const auto before = b.wb.puzzle.grid;
  Workbench::BusyScope busy(b.wb);
  BPermuteClick(b.wb);
  EXPECT_EQ(b.wb.puzzle.grid, before);
  EXPECT_TRUE(b.panel.Lines().empty());
}

}  // namespace
}  // namespace quillion
