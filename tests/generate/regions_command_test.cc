// The window's Random regions and Boxes: a random layout of regions in
// place of the boxes over an empty grid, under which Random Grid then makes
// a grid that the reference solver judges valid, and the boxes back; a
// rule that needs boxes refuses the regions with its reason.
#include <gtest/gtest.h>

#include <algorithm>

#include "generate/random_grid.h"
#include "generate/regions_command.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "support/reference_solver.h"
#include "textio/puzzle_commands.h"

namespace quillion {
namespace {

struct Bench {
  HeadlessPanel panel;
  Workbench wb{panel, 5};
  Bench() {
    StartUp(wb);
    EXPECT_TRUE(PastePuzzle(wb, "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19"));
    panel.TakeLines();
  }
};

TEST(RegionsCommandTest, RandomRegionsTakeTheBoxesPlaceUntilBoxesComeBack) {
  Bench b;
  ASSERT_TRUE(RandomRegionsClick(b.wb));
  const std::vector<std::string> lines = b.panel.TakeLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Regions: " + RegionsText(b.wb.puzzle.regions));
  ASSERT_TRUE(b.wb.puzzle.HasRegions());
  EXPECT_TRUE(std::all_of(b.wb.puzzle.grid.begin(), b.wb.puzzle.grid.end(), [](int v) { return v == 0; }));

  // Random Grid keeps the regions.
  EXPECT_EQ(BCreateClick(b.wb), RandomGridOutcome::Created);
  testing::RuleCase rules{3, 3};
  rules.regions.assign(b.wb.puzzle.regions.Labels().begin(), b.wb.puzzle.regions.Labels().end());
  EXPECT_TRUE(testing::KeepsRules(rules, testing::Grid(b.wb.puzzle.grid.begin(), b.wb.puzzle.grid.end())));

  EXPECT_TRUE(BoxesClick(b.wb));
  EXPECT_FALSE(b.wb.puzzle.HasRegions());
  EXPECT_FALSE(BoxesClick(b.wb));  // the boxes already
}

TEST(RegionsCommandTest, ARuleThatNeedsBoxesRefusesTheRegions) {
  Bench b;
  b.panel.SetChecked(Control::CheckSudokuP, true);
  const std::vector<std::uint16_t> before = b.wb.puzzle.grid;
  EXPECT_FALSE(RandomRegionsClick(b.wb));
  EXPECT_EQ(b.panel.TakeLines(), std::vector<std::string>{"SudokuP does not go with irregular regions: it needs boxes: "
                                                          "its groups are the cells at one position of every box"});
  EXPECT_FALSE(b.wb.puzzle.HasRegions());
  EXPECT_EQ(b.wb.puzzle.grid, before);
}

}  // namespace
}  // namespace quillion
