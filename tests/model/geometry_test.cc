#include "model/geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillion {
namespace {

std::vector<int> Elements(BigInteger s) {
  std::vector<int> out;
  ForEachBit(s, [&](int k) { out.push_back(k); });
  return out;
}

Geometry Sized(int rows, int cols) {
  Geometry g;
  g.SetBoxSize(rows, cols);
  return g;
}

TEST(GeometryTest, SizesFollowTheBoxSize) {
  struct Case {
    int rows, cols, gridSize, cellCount, varCount, windowCount;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 1, 0},
      {2, 3, 6, 36, 216, 2},
      {3, 3, 9, 81, 729, 4},
      {21, 21, 441, 441 * 441, 441 * 441 * 441, 400},
  };
  for (const Case& c : cases) {
    Geometry g = Sized(c.rows, c.cols);
    EXPECT_EQ(g.gridSize, c.gridSize);
    EXPECT_EQ(g.cellCount, c.cellCount);
    EXPECT_EQ(g.varCount, c.varCount);
    EXPECT_EQ(g.windowCount, c.windowCount);
  }
}

TEST(GeometryTest, BoxAndPositionMapsAreInverse) {
  for (auto [rows, cols] : {std::pair{2, 3}, {3, 2}, {3, 3}, {1, 4}, {4, 1}, {21, 21}, {1, 1}}) {
    Geometry g = Sized(rows, cols);
    for (int r = 0; r < g.gridSize; ++r) {
      for (int c = 0; c < g.gridSize; ++c) {
        const int b = g.BoxOf(r, c);
        const int p = g.PosInBox(r, c);
        ASSERT_EQ(g.BoxCellRow(b, p), r);
        ASSERT_EQ(g.BoxCellCol(b, p), c);
      }
    }
  }
}

TEST(GeometryTest, TwoByThreeExample) {
  Geometry g = Sized(2, 3);
  EXPECT_EQ(g.BoxCellRow(3, 4), 3);
  EXPECT_EQ(g.BoxCellCol(3, 4), 4);
  std::vector<std::pair<int, int>> group0;
  for (int k = 0; k < g.gridSize; ++k) group0.emplace_back(g.PGroupCellRow(0, k), g.PGroupCellCol(0, k));
  EXPECT_EQ(group0, (std::vector<std::pair<int, int>>{{0, 0}, {0, 3}, {2, 0}, {2, 3}, {4, 0}, {4, 3}}));
}

TEST(GeometryTest, WindowsOfThreeByThree) {
  Geometry g = Sized(3, 3);
  for (int w = 0; w < g.windowCount; ++w) {
    for (int k = 0; k < g.gridSize; ++k) {
      EXPECT_EQ(g.WindowOf(g.WindowCellRow(w, k), g.WindowCellCol(w, k)), w);
    }
  }
  EXPECT_EQ(g.WindowCellRow(1, 0), 1);
  EXPECT_EQ(g.WindowCellCol(1, 0), 5);
  EXPECT_EQ(g.WindowCellRow(1, 8), 3);
  EXPECT_EQ(g.WindowCellCol(1, 8), 7);
  for (int k = 0; k < 9; ++k) {
    for (int line : {0, 4, 8}) {
      EXPECT_EQ(g.WindowOf(line, k), -1);
      EXPECT_EQ(g.WindowOf(k, line), -1);
    }
  }
}

TEST(GeometryTest, MasksOfTwoByThree) {
  Geometry g = Sized(2, 3);
  using V = std::vector<int>;
  EXPECT_EQ(Elements(g.fullMask), (V{0, 1, 2, 3, 4, 5}));
  ASSERT_EQ(g.boxRowMask.size(), 2u);
  EXPECT_EQ(Elements(g.boxRowMask[0]), (V{0, 1, 2}));
  EXPECT_EQ(Elements(g.boxRowMask[1]), (V{3, 4, 5}));
  ASSERT_EQ(g.bandRowMask.size(), 3u);
  EXPECT_EQ(Elements(g.bandRowMask[0]), (V{0, 1}));
  EXPECT_EQ(Elements(g.bandRowMask[1]), (V{2, 3}));
  EXPECT_EQ(Elements(g.bandRowMask[2]), (V{4, 5}));
  ASSERT_EQ(g.boxColMask.size(), 3u);
  EXPECT_EQ(Elements(g.boxColMask[0]), (V{0, 3}));
  EXPECT_EQ(Elements(g.boxColMask[1]), (V{1, 4}));
  EXPECT_EQ(Elements(g.boxColMask[2]), (V{2, 5}));
}

TEST(GeometryTest, MasksOfTwentyOneCrossWordBoundaries) {
  Geometry g = Sized(21, 21);
  EXPECT_EQ(BigPopCount(g.fullMask), 441);
  std::vector<int> row20, row3, col20;
  for (int k = 420; k <= 440; ++k) row20.push_back(k);
  for (int k = 63; k <= 83; ++k) row3.push_back(k);
  for (int k = 20; k <= 440; k += 21) col20.push_back(k);
  EXPECT_EQ(Elements(g.boxRowMask[20]), row20);
  EXPECT_EQ(Elements(g.boxRowMask[3]), row3);
  EXPECT_EQ(Elements(g.boxColMask[20]), col20);
}

TEST(GeometryTest, MasksOfOneByOne) {
  Geometry g = Sized(1, 1);
  EXPECT_EQ(Elements(g.fullMask), std::vector<int>{0});
  for (const auto* masks : {&g.boxRowMask, &g.bandRowMask, &g.boxColMask}) {
    ASSERT_EQ(masks->size(), 1u);
    EXPECT_EQ(Elements((*masks)[0]), std::vector<int>{0});
  }
}

}  // namespace
}  // namespace quillion
