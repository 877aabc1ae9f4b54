// Scan order, live reading and stopAtFirst of the techniques, on hand-made
// candidate states of an empty 9x9 grid (and a few edge cases of size).
#include <gtest/gtest.h>

#include <functional>

#include "deduce/technique.h"
#include "deduce_session.h"

namespace quillion::testing {
namespace {

// A fresh empty 9x9 grid with the given candidates removed.
struct Board {
  explicit Board(const std::function<void(Session&)>& setup) : s(RuleCase{3, 3}) {
    s.Load(Grid(81, 0));
    setup(s);
    s.wb.verboseLog = true;
  }
  std::vector<std::string> Run(std::string_view technique, int size, bool stopAtFirst) {
    s.panel.TakeLines();
    s.wb.stopAtFirst = stopAtFirst;
    s.Run(TechniqueNamed(technique).run, size);
    return s.panel.TakeLines();
  }
  Session s;
};

struct StopCase {
  std::string_view technique;
  int size;
  std::function<void(Session&)> setup;
  std::vector<std::string> all;  // the lines of one call without stopAtFirst
  size_t withStop;               // how many of them a call with stopAtFirst writes
};

const StopCase kStops[] = {
    // Box singles: the whole scan, whatever stopAtFirst says.
    {"HiddenSinglesBox",
     0,
     [](Session& s) {
       RemoveDigit(s, 7, "r4c4 r4c5 r5c4 r5c5 r5c6 r6c4 r6c5 r6c6");
       RemoveDigit(s, 2, "r7c7 r7c8 r7c9 r8c7 r8c8 r8c9 r9c7 r9c8");
     },
     {"hidden single in box 5: r4c6 = 7", "hidden single in box 9: r9c9 = 2"},
     2},
    // Row by row, digit by digit: digit 2 of row 3 before digit 8 of row 3.
    {"HiddenSinglesRow",
     0,
     [](Session& s) {
       RemoveDigit(s, 8, "r3c2 r3c3 r3c4 r3c5 r3c6 r3c7 r3c8 r3c9");
       RemoveDigit(s, 2, "r3c1 r3c2 r3c3 r3c4 r3c6 r3c7 r3c8 r3c9");
     },
     {"hidden single in row: r3c5 = 2", "hidden single in row: r3c1 = 8"},
     1},
    {"HiddenSinglesCol",
     0,
     [](Session& s) {
       RemoveDigit(s, 1, "r1c8 r3c8 r4c8 r5c8 r6c8 r7c8 r8c8 r9c8");
       RemoveDigit(s, 6, "r1c3 r2c3 r3c3 r4c3 r5c3 r6c3 r7c3 r9c3");
     },
     {"hidden single in column 3: r8c3 = 6", "hidden single in column 8: r2c8 = 1"},
     1},
    // Cell by cell, row-major.
    {"NakedSingles",
     0,
     [](Session& s) {
       KeepOnly(s, "r6c2", "5");
       KeepOnly(s, "r1c9", "3");
     },
     {"Naked single: r1c9 = 3", "Naked single: r6c2 = 5"},
     1},
    // Pointing finishes the first productive box (both digits), then stops.
    {"PointingRow",
     0,
     [](Session& s) {
       RemoveDigit(s, 5, "r1c1 r1c2 r1c3 r3c1 r3c2 r3c3");
       RemoveDigit(s, 6, "r1c1 r1c2 r1c3 r2c1 r2c2 r2c3");
       RemoveDigit(s, 1, "r8c7 r8c8 r8c9 r9c7 r9c8 r9c9");
     },
     {"box 1 candidates for number 5 all in row 2 (pointing): r2 c4c5c6c7c8c9 <> 5",
      "box 1 candidates for number 6 all in row 3 (pointing): r3 c4c5c6c7c8c9 <> 6",
      "box 9 candidates for number 1 all in row 7 (pointing): r7 c1c2c3c4c5c6 <> 1"},
     2},
    // A hidden pair that eliminates nothing (box 1: the cells hold only the
    // pair) is passed over silently; the first productive one ends the call.
    {"HiddenTuplesBox",
     2,
     [](Session& s) {
       for (int digit : {1, 2}) RemoveDigit(s, digit, "r1c3 r2c1 r2c2 r2c3 r3c1 r3c2 r3c3");
       KeepOnly(s, "r1c1", "12");
       KeepOnly(s, "r1c2", "12");
       for (int digit : {3, 4}) RemoveDigit(s, digit, "r1c4 r1c5 r1c6 r2c5 r2c6 r3c4 r3c5");
       for (int digit : {5, 6}) RemoveDigit(s, digit, "r1c9 r2c7 r2c8 r2c9 r3c7 r3c8 r3c9");
     },
     {"hidden tuple of size 2 with numbers 3, 4 in box 2: r2c4 <> 1,2,5,6,7,8,9  r3c6 <> 1,2,5,6,7,8,9  ",
      "hidden tuple of size 2 with numbers 5, 6 in box 3: r1c7 <> 1,2,3,4,7,8,9  r1c8 <> 1,2,3,4,7,8,9  "},
     1},
    // Fish digits in increasing order: the 2 before the 4.
    {"FishRows",
     2,
     [](Session& s) {
       RemoveDigit(s, 4, "r2c1 r2c2 r2c4 r2c5 r2c6 r2c7 r2c9 r7c1 r7c2 r7c4 r7c5 r7c6 r7c7 r7c9");
       RemoveDigit(s, 4, "r1c3 r3c3 r5c3 r6c3 r8c3 r9c3 r1c8 r3c8 r4c8 r6c8 r8c8 r9c8");
       RemoveDigit(s, 2, "r1c2 r1c3 r1c4 r1c6 r1c7 r1c8 r1c9 r9c2 r9c3 r9c4 r9c6 r9c7 r9c8 r9c9");
       RemoveDigit(s, 2, "r2c1 r3c1 r5c1 r6c1 r7c1 r8c1 r2c5 r3c5 r4c5 r5c5 r7c5 r8c5");
     },
     {"basic fish of size 2 with basesets at row positions 1, 9 and fish digit 2: r4c1 r6c5 <> 2  ",
      "basic fish of size 2 with basesets at row positions 2, 7 and fish digit 4: r4c3 r5c8 <> 4  "},
     1},
};

class StopAtFirst : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopAtFirst, EndsAfterTheFirstProductiveFindInScanOrder) {
  const StopCase& c = GetParam();
  Board all(c.setup);
  EXPECT_EQ(all.Run(c.technique, c.size, false), c.all);

  Board first(c.setup);
  const std::vector<std::string> expected(c.all.begin(), c.all.begin() + static_cast<long>(c.withStop));
  EXPECT_EQ(first.Run(c.technique, c.size, true), expected);
  if (SizeLimitOf(TechniqueNamed(c.technique).method)) {
    EXPECT_TRUE(first.s.madeProgress);
    // madeProgress tells about the last call only.
    Board none([](Session&) {});
    none.s.madeProgress = true;
    none.Run(c.technique, c.size, false);
    EXPECT_FALSE(none.s.madeProgress);
  }
}

INSTANTIATE_TEST_SUITE_P(Techniques, StopAtFirst, ::testing::ValuesIn(kStops),
                         [](const ::testing::TestParamInfo<StopCase>& param) {
                           return std::string(param.param.technique);
                         });

// A placement changes what the rest of the same scan sees: a single that it
// creates later in the scan order is placed in the same call, one earlier in
// the scan order waits for the next call.
TEST(LiveReading, SinglesSeeThePlacementsOfTheirOwnScan) {
  Board b([](Session& s) {
    RemoveDigit(s, 1, "r1c2 r1c3 r1c4 r1c5 r1c6 r1c7 r1c8 r1c9");  // row 1: 1 only at c1
    RemoveDigit(s, 3, "r1c1 r1c3 r1c4 r1c5 r1c7 r1c8 r1c9");       // row 1: 3 at c2, c6
    RemoveDigit(s, 3, "r4c1 r4c2 r4c3 r4c4 r4c5 r4c7 r4c8 r4c9");  // row 4: 3 only at c6
    RemoveDigit(s, 1, "r5c2 r5c3 r5c5 r5c6 r5c7 r5c8 r5c9");       // row 5: 1 at c1, c4
  });
  EXPECT_EQ(b.Run("HiddenSinglesRow", 0, false),
            (std::vector<std::string>{"hidden single in row: r1c1 = 1", "hidden single in row: r4c6 = 3",
                                      "hidden single in row: r5c4 = 1"}));
  EXPECT_EQ(b.Run("HiddenSinglesRow", 0, false), (std::vector<std::string>{"hidden single in row: r1c2 = 3"}));
}

// Tuples and fish eliminate as they go: a later combination sees the state
// that an earlier find left, so a tuple met again inside a larger
// combination (the pair 3, 7 with the unplaced single 9) finds nothing left.
TEST(LiveReading, TupleFoundAgainWritesNothing) {
  Board b([](Session& s) {
    for (int digit : {3, 7}) RemoveDigit(s, digit, "r4c5 r4c6 r5c4 r5c5 r6c4 r6c5 r6c6");
    RemoveDigit(s, 9, "r4c4 r4c5 r4c6 r5c4 r5c5 r5c6 r6c4 r6c5");
    KeepOnly(s, "r6c6", "9");
  });
  EXPECT_EQ(b.Run("HiddenTuplesBox", 2, false),
            (std::vector<std::string>{
                "hidden tuple of size 2 with numbers 3, 7 in box 5: r4c4 <> 1,2,4,5,6,8  r5c6 <> 1,2,4,5,6,8  "}));
  EXPECT_TRUE(b.Run("HiddenTuplesBox", 3, false).empty());
  EXPECT_FALSE(b.s.madeProgress);
}

// Boxes one row high are whole rows (one column wide: whole columns), so the
// box-line techniques along that line never find anything outside the box.
TEST(BoxLineEdge, BoxesOfOneLineLeaveTheirLineVariantsNothing) {
  struct EdgeCase {
    RuleCase rules;
    std::vector<std::string_view> idle;
  };
  const EdgeCase cases[] = {{{1, 4}, {"PointingRow", "ClaimingRow"}},
                            {{4, 1}, {"PointingCol", "ClaimingCol"}},
                            {{1, 5}, {"PointingRow", "ClaimingRow"}},
                            {{5, 1}, {"PointingCol", "ClaimingCol"}}};
  std::mt19937 rng(7);
  for (const EdgeCase& c : cases) {
    const std::optional<Grid> solution = RandomGrid(c.rules, rng);
    ASSERT_TRUE(solution);
    Session s(c.rules);
    const int n = c.rules.GridSize();
    Grid givens = *solution;
    for (int i = 0; i < n * n; ++i) {
      if (rng() % 3 != 0) givens[i] = 0;
    }
    s.Load(givens);
    // Every state along the way, as the other techniques reach it.
    for (int round = 0; round < 20; ++round) {
      for (std::string_view name : c.idle) {
        const int before = s.wb.puzzle.candCount;
        s.Run(TechniqueNamed(name).run, 0);
        EXPECT_EQ(s.wb.puzzle.candCount, before) << c.rules.Name() << " " << name;
      }
      const auto all = AllTechniques();
      s.Run(all[rng() % all.size()].run, 2);
    }
  }
}

// Sizes above 51 (the spin edits reach gridSize / 2): the search keeps the
// chosen members for any size, and a unit with no more than k empty cells
// costs at most one path, not all subsets. (With a few more empty cells than
// k the number of combinations is inherent to the technique and explodes.)
TEST(LargeSizes, TupleAndFishSearchesTakeAnySize) {
  const RuleCase rules{11, 11};
  const int n = rules.GridSize();
  Grid solution(n * n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) solution[r * n + c] = ((r % 11) * 11 + r / 11 + c) % n + 1;
  }
  ASSERT_TRUE(KeepsRules(rules, solution));
  // Empty 60 cells of box 1: rows 0..5 (and the first 5 of row 5).
  Grid givens = solution;
  for (int k = 0; k < 60; ++k) givens[(k / 11) * n + k % 11] = 0;
  Session s(rules);
  s.Load(givens);
  for (int size : {60, 61, 120}) {
    for (std::string_view name :
         {"HiddenTuplesBox", "HiddenTuplesRow", "NakedTuplesBox", "NakedTuplesCol", "FishRows", "FishCols"}) {
      s.Run(TechniqueNamed(name).run, size);
      ASSERT_EQ(SoundnessFault(s.wb.puzzle, solution), "") << name << "(" << size << ")";
    }
  }
}

}  // namespace
}  // namespace quillion::testing
