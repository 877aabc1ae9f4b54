// Random irregular regions: a layout of N connected regions of N cells (the
// layout's own check), not the boxes, the same for the same seed, and with
// a grid that the reference solver finds within the rules under it; where
// the rules allow no grid at all, the reason and the boxes.
#include <gtest/gtest.h>

#include <vector>

#include "generate/random_regions.h"
#include "support/reference_solver.h"

namespace quillion {
namespace {

TEST(RandomRegionsTest, GrowsConnectedRegionsThatHoldAGrid) {
  struct Case {
    int rows, cols;
    RuleSet rules;
    bool knight;
  };
  const Case cases[] = {
      {2, 2, {}, false}, {2, 3, {}, false}, {3, 3, {}, false}, {3, 3, {Rule::AntiKnight}, true}, {4, 4, {}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols));
    const RandomRegionsResult made = RandomRegions(c.rows, c.cols, c.rules, 11);
    ASSERT_FALSE(made.layout.IsBoxes()) << made.reason;
    const int n = c.rows * c.cols;
    EXPECT_EQ(made.layout.Size(), n);
    EXPECT_FALSE(made.layout == BoxLayout(c.rows, c.cols));
    testing::RuleCase rules{c.rows, c.cols};
    rules.antiKnight = c.knight;
    rules.regions.assign(made.layout.Labels().begin(), made.layout.Labels().end());
    EXPECT_TRUE(testing::KeepsRules(rules, testing::Grid(made.grid.begin(), made.grid.end())));
    EXPECT_TRUE(RandomRegions(c.rows, c.cols, c.rules, 11).layout == made.layout);
  }
}

TEST(RandomRegionsTest, NoGridUnderTheRulesGivesTheReasonAndTheBoxes) {
  const RandomRegionsResult none = RandomRegions(2, 2, {Rule::AntiKing}, 3);
  EXPECT_TRUE(none.layout.IsBoxes());
  EXPECT_TRUE(none.grid.empty());
  EXPECT_EQ(none.reason, "no grid exists for 4x4 regions with Anti-King");
}

}  // namespace
}  // namespace quillion
