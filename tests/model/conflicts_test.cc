// The digits that break a rule in force, on 4x4 grids (boxes 2x2) small
// enough to read: each rule marks its own clashes and no other, and a
// solution marks nothing; CellsBreakingTheSolution adds the empty cells.
#include "model/conflicts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillion {
namespace {

Puzzle Grid(const std::string& digits, RuleSet rules) {
  Puzzle p;
  p.Resize(2, 2);
  p.rules = rules;
  for (int i = 0; i < 16; ++i) p.grid[i] = static_cast<std::uint16_t>(digits[i] == '.' ? 0 : digits[i] - '0');
  return p;
}

TEST(Conflicts, EachRuleMarksItsOwnClashes) {
  const RuleSet classic, x{Rule::X}, p{Rule::P}, nc{Rule::NC}, knight{Rule::AntiKnight}, king{Rule::AntiKing},
      nonconsecutive{Rule::Nonconsecutive};
  const struct {
    const char* name;
    std::string grid;
    RuleSet rules;
    std::vector<int> conflicting;
  } cases[] = {
      {"a solution", "1234341221434321", classic, {}},
      {"row", "1..1............", classic, {0, 3}},
      {"column", "2.......2.......", classic, {0, 8}},
      {"box", "3....3..........", classic, {0, 5}},
      {"diagonal without X", "4..............4", classic, {}},
      {"diagonal under X", "4..............4", x, {0, 15}},
      {"anti-diagonal under X", "...2.....2......", x, {3, 9}},
      {"the solution breaks X", "1234341221434321", x, {0, 3, 5, 6, 9, 10, 12, 15}},
      // r1c1 and r3c3: position 0 of boxes 0 and 3.
      {"position group without P", "1.........1.....", classic, {}},
      {"position group under P", "1.........1.....", p, {0, 10}},
      {"consecutive neighbours under NC+", "12..............", nc, {0, 1}},
      {"1 and N are neighbours under NC+", "4...1...........", nc, {0, 4}},
      {"consecutive without NC+", "12..............", classic, {}},
      {"a diagonal step is no neighbour", "1....2..........", nc, {}},
      // r1c1 and r2c3 are a knight's move apart, r1c1 and r2c2 a king's.
      {"a knight's move under anti-knight", "1.....1.........", knight, {0, 6}},
      {"a knight's move without it", "1.....1.........", classic, {}},
      {"a king's move across boxes under anti-king", ".....1....1.....", king, {5, 10}},
      {"a king's move across boxes without it", ".....1....1.....", classic, {}},
      {"consecutive neighbours under nonconsecutive", "12..............", nonconsecutive, {0, 1}},
      {"1 and N are no neighbours under nonconsecutive", "4...1...........", nonconsecutive, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ConflictingCells(Grid(c.grid, c.rules)), c.conflicting) << c.name;
}

TEST(Conflicts, TheSolutionWantsTheEmptyCellsToo) {
  EXPECT_EQ(CellsBreakingTheSolution(Grid("1234341221434321", {})), (std::vector<int>{}));
  // Row 1, column 4 and box 2 clash; r4c2 is empty.
  EXPECT_EQ(CellsBreakingTheSolution(Grid("1231341221434.21", {})), (std::vector<int>{0, 3, 6, 13, 15}));
}

}  // namespace
}  // namespace quillion
