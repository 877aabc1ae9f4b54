// Irregular regions: the text of a layout read and written, the reasons why
// a text is no layout, and a puzzle under a layout, whose candidates must be
// those that the tests' own groups (support/reference_solver) leave, kept
// in step by PlaceDigit and UnplaceDigit as a rebuild keeps them.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/puzzle.h"
#include "support/paths.h"
#include "support/reference_solver.h"
#include "support/solver_fixtures.h"
#include "support/variant_puzzles.h"

namespace quillion {
namespace {

std::string Read(const std::string& relative) {
  std::ifstream in(testing::TestDataPath(relative));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RegionsTest, TextReadsAndWritesBack) {
  struct Case {
    const char* name;
    std::string text;
    int n;
  };
  const Case cases[] = {
      {"six, one line", "111222111222333444333444555666555666", 6},
      {"nine, lines of the file", Read("regions/nine.txt"), 9},
      {"sixteen, letters", Read("regions/sixteen.txt"), 16},
      {"one cell", "7", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const RegionLayout layout = ReadRegions(c.text, c.n, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(layout.Size(), c.n);
    const std::string written = RegionsText(layout);
    EXPECT_EQ(written.find_first_of(" \n\t"), c.n > kMaxRegionCharacters ? 0u : std::string::npos);
    const RegionLayout again = ReadRegions(written, c.n, error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(again == layout);
  }
  // Beyond 61 regions the labels are numbers: the 21x21 boxes of a 441x441 grid.
  const RegionLayout large = BoxLayout(21, 21);
  const std::string text = RegionsText(large);
  EXPECT_EQ(text.substr(0, 6), "1 1 1 ");
  std::string error;
  EXPECT_TRUE(ReadRegions(text, 441, error) == large) << error;
}

TEST(RegionsTest, TextsThatAreNoLayoutSayWhy) {
  struct Case {
    std::string text;
    int n;
    std::string error;
  };
  const Case cases[] = {
      {"1122", 2, ""},
      {"112", 2, "the regions hold 3 labels where a 2x2 grid needs 4"},
      {"1221", 2, "region 1 is not connected"},
      {"1112", 2, "region 1 has 3 cells, not 2"},
      {"1234", 2, "the regions name more than 2 regions"},
      {"1111", 2, "the regions name 1 regions where the grid needs 2"},
      {"11.2", 2, "the regions hold '.' where a region label (1-9, A-Z, a-z) belongs"},
      // Diagonal neighbours do not join a region.
      {"112221111222333444333444555666555666", 6, "region 1 is not connected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const RegionLayout layout = ReadRegions(c.text, c.n, error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(layout.IsBoxes(), !c.error.empty());
  }
}

TEST(RegionsTest, MirrorsAndTranspositionKeepOnlySymmetricLayouts) {
  std::string error;
  const RegionLayout boxes = BoxLayout(2, 3);
  const RegionLayout six = ReadRegions(Read("regions/six.txt"), 6, error);
  const int n = 6;
  auto transpose = [n](int r, int c) { return c * n + r; };
  auto mirrorRows = [n](int r, int c) { return (n - 1 - r) * n + c; };
  EXPECT_TRUE(MapsOntoItself(boxes, mirrorRows));
  EXPECT_FALSE(MapsOntoItself(boxes, transpose));  // 2x3 boxes become 3x2
  EXPECT_TRUE(MapsOntoItself(BoxLayout(3, 3), [](int r, int c) { return c * 9 + r; }));
  EXPECT_FALSE(MapsOntoItself(six, mirrorRows));
  EXPECT_FALSE(MapsOntoItself(six, transpose));
}

// The candidates of each empty cell as the tests' own groups leave them: no
// digit that a filled cell of one of its groups holds.
std::vector<std::vector<bool>> ReferenceCandidates(const testing::RuleCase& rules, const std::vector<int>& grid) {
  const int n = rules.GridSize();
  std::vector<std::vector<bool>> cands(n * n, std::vector<bool>(n, true));
  for (int a = 0; a < n * n; ++a) {
    for (int b = 0; b < n * n; ++b) {
      if (a == b || grid[b] == 0) continue;
      const bool sameRow = a / n == b / n, sameCol = a % n == b % n, sameRegion = rules.regions[a] == rules.regions[b];
      if (sameRow || sameCol || sameRegion) cands[a][grid[b] - 1] = false;
    }
  }
  return cands;
}

TEST(RegionsTest, CandidatesFollowTheRegionsThroughPlacesAndRemovals) {
  std::mt19937 rng(26);
  for (const testing::RuleCase& rules :
       {testing::Rules(2, 3, "R"), testing::Rules(3, 3, "R"), testing::Rules(4, 4, "R")}) {
    SCOPED_TRACE(rules.Name());
    const int n = rules.GridSize();
    const std::optional<testing::Grid> full = testing::RandomGrid(rules, rng);
    ASSERT_TRUE(full);
    Puzzle p;
    p.Resize(rules.boxRows, rules.boxCols);
    p.SetRegions(testing::CoreRegions(rules));
    ASSERT_TRUE(p.HasRegions());
    // Half the solution's digits, placed one by one.
    for (int cell = 0; cell < n * n; ++cell) {
      if (rng() % 2 == 0) p.PlaceDigit(cell / n, cell % n, (*full)[cell] - 1);
    }
    // A few taken back again.
    for (int cell = 0; cell < n * n; cell += 5) {
      if (p.grid[cell] == 0) continue;
      const int d = p.grid[cell] - 1;
      p.grid[cell] = 0;
      p.UnplaceDigit(cell / n, cell % n, d);
    }
    const std::vector<int> grid(p.grid.begin(), p.grid.end());
    const auto expected = ReferenceCandidates(rules, grid);
    Puzzle rebuilt = p;
    rebuilt.RebuildCandidates();
    for (int cell = 0; cell < n * n; ++cell) {
      if (grid[cell] != 0) continue;
      for (int d = 0; d < n; ++d) {
        ASSERT_EQ(p.IsCandidate(cell / n, cell % n, d + 1), expected[cell][d]) << "cell " << cell << " digit " << d + 1;
      }
    }
    EXPECT_EQ(p.cellCands, rebuilt.cellCands);
    EXPECT_EQ(p.boxCands, rebuilt.boxCands);
    EXPECT_EQ(p.candCount, rebuilt.candCount);
  }
}

}  // namespace
}  // namespace quillion
