// The line that each technique writes for a find, on small hand-made
// candidate states of an empty 9x9 grid where exactly that find exists.
// Lines end exactly as the techniques write them (tuples and fish with two
// spaces).
#include <gtest/gtest.h>

#include <functional>

#include "deduce/technique.h"
#include "deduce_session.h"

namespace quillion::testing {
namespace {

// Each case builds a small candidate state, runs one technique on it and compares the text on the
// panel with the expected lines. The cases sit in a table of plain data, and one parameterised
// test body serves them all. That body runs the case's setup on two separate sessions, first with
// verboseLog on to check the text and the counts, then without it to check that the same
// candidates remain and nothing is written. The states leave a few spare candidates for the
// technique to remove, so both the wording and the number of eliminations are fixed.
struct LineCase {
  std::string_view technique;
  // 0 for the singles and box-line techniques, otherwise the tuple or fish size handed to the
  // technique.
  int size;
  // Called twice per case, on two sessions, so it must depend on nothing but the session it gets.
  std::function<void(Session&)> setup;
  // The whole expected output, in order: a second find in the state would fail the case.
  std::vector<std::string> lines;
  int eliminated;  // candidates removed by the call; -1 for a placement
};

const LineCase kCases[] = {
    {"HiddenSinglesBox",
     0,
     [](Session& s) { RemoveDigit(s, 7, "r4c4 r4c5 r5c4 r5c5 r5c6 r6c4 r6c5 r6c6"); },
     {"hidden single in box 5: r4c6 = 7"},
     -1},
    {"HiddenSinglesRow",
     0,
     [](Session& s) { RemoveDigit(s, 2, "r3c1 r3c2 r3c3 r3c4 r3c6 r3c7 r3c8 r3c9"); },
     {"hidden single in row: r3c5 = 2"},
     -1},
    {"HiddenSinglesCol",
     0,
     [](Session& s) { RemoveDigit(s, 6, "r1c3 r2c3 r3c3 r4c3 r5c3 r6c3 r7c3 r9c3"); },
     {"hidden single in column 3: r8c3 = 6"},
     -1},
    {"NakedSingles", 0, [](Session& s) { KeepOnly(s, "r1c9", "3"); }, {"Naked single: r1c9 = 3"}, -1},
    {"PointingRow",
     0,
     [](Session& s) { RemoveDigit(s, 5, "r1c1 r1c2 r1c3 r3c1 r3c2 r3c3 r2c5 r2c6 r2c8 r2c9"); },
     {"box 1 candidates for number 5 all in row 2 (pointing): r2 c4c7 <> 5"},
     2},
    {"PointingCol",
     0,
     [](Session& s) { RemoveDigit(s, 5, "r1c1 r2c1 r3c1 r1c2 r2c2 r3c2 r5c3 r6c3 r7c3 r9c3"); },
     {"box 1 candidates for number 5 all in column 3 (pointing): r4r8 c3 <> 5"},
     2},
    {"ClaimingRow",
     0,
     [](Session& s) { RemoveDigit(s, 5, "r3c1 r3c2 r3c3 r3c7 r3c8 r3c9 r1c5 r1c6 r2c4 r2c5"); },
     {"row 3 candidates for number 5 all in box 2 (claiming): r1c4 r2c6 <> 5"},
     2},
    {"ClaimingCol",
     0,
     [](Session& s) { RemoveDigit(s, 5, "r1c3 r2c3 r3c3 r7c3 r8c3 r9c3 r4c2 r5c1 r5c2 r6c1"); },
     {"column 3 candidates for number 5 all in box 4 (claiming): r4c1 r6c2 <> 5"},
     2},
    {"HiddenTuplesBox",
     2,
     [](Session& s) {
       // Taking 3 and 7 from seven cells of box 5 leaves them only r4c4 and r5c6. The extras
       // there, 1 and 2 in the first and 9 in the second, make the 3 eliminations.
       for (int digit : {3, 7}) RemoveDigit(s, digit, "r4c5 r4c6 r5c4 r5c5 r6c4 r6c5 r6c6");
       KeepOnly(s, "r4c4", "1237");
       KeepOnly(s, "r5c6", "379");
     },
     {"hidden tuple of size 2 with numbers 3, 7 in box 5: r4c4 <> 1,2  r5c6 <> 9  "},
     3},
    {"HiddenTuplesRow",
     2,
     [](Session& s) {
       for (int digit : {3, 7}) RemoveDigit(s, digit, "r4c1 r4c3 r4c4 r4c5 r4c6 r4c7 r4c9");
       KeepOnly(s, "r4c2", "137");
       KeepOnly(s, "r4c8", "3579");
     },
     {"hidden tuple of size 2 with numbers 3, 7 in row 4: r4c2 <> 1  r4c8 <> 5,9  "},
     3},
    {"HiddenTuplesCol",
     2,
     [](Session& s) {
       for (int digit : {3, 7}) RemoveDigit(s, digit, "r1c4 r3c4 r4c4 r5c4 r6c4 r7c4 r9c4");
       KeepOnly(s, "r2c4", "137");
       KeepOnly(s, "r8c4", "3579");
     },
     {"hidden tuple of size 2 with numbers 3, 7 in column 4: r2c4 <> 1  r8c4 <> 5,9  "},
     3},
    {"NakedTuplesBox",
     2,
     [](Session& s) {
       // Box positions count row by row from 1, so r1c7 is position 1 and r2c8 is position 5. Of
       // the other cells, only r1c8 and r2c9 keep a 4 and only r3c7 keeps a 6, which gives 3
       // eliminations.
       KeepOnly(s, "r1c7", "46");
       KeepOnly(s, "r2c8", "46");
       RemoveDigit(s, 4, "r1c9 r2c7 r3c7 r3c8 r3c9");
       RemoveDigit(s, 6, "r1c8 r1c9 r2c7 r2c9 r3c8 r3c9");
     },
     {"naked tuple of size 2 at box positions 1, 5 in box 3: r1c8 r2c9 <> 4  r3c7 <> 6  "},
     3},
    {"NakedTuplesRow",
     2,
     [](Session& s) {
       KeepOnly(s, "r5c3", "28");
       KeepOnly(s, "r5c9", "28");
       RemoveDigit(s, 2, "r5c2 r5c4 r5c6 r5c7 r5c8");
       RemoveDigit(s, 8, "r5c1 r5c2 r5c4 r5c5 r5c6 r5c8");
     },
     {"naked tuple of size 2 at column positions 3, 9 in row 5: r5c1 r5c5 <> 2  r5c7 <> 8  "},
     3},
    {"NakedTuplesCol",
     2,
     [](Session& s) {
       KeepOnly(s, "r3c5", "28");
       KeepOnly(s, "r9c5", "28");
       RemoveDigit(s, 2, "r2c5 r4c5 r6c5 r7c5 r8c5");
       RemoveDigit(s, 8, "r1c5 r2c5 r4c5 r5c5 r6c5 r8c5");
     },
     {"naked tuple of size 2 at row positions 3, 9 in column 5: r1c5 r5c5 <> 2  r7c5 <> 8  "},
     3},
    {"NakedTuplesRow",
     3,
     [](Session& s) {
       // No cell holds all three digits; only the union 1, 2, 3 makes the triple. The six other
       // cells of the row lose three digits each: 6 * 3 = 18.
       KeepOnly(s, "r1c1", "12");
       KeepOnly(s, "r1c2", "23");
       KeepOnly(s, "r1c3", "13");
     },
     {"naked tuple of size 3 at column positions 1, 2, 3 in row 1: r1c4 r1c5 r1c6 r1c7 r1c8 r1c9 <> 1  "
      "r1c4 r1c5 r1c6 r1c7 r1c8 r1c9 <> 2  r1c4 r1c5 r1c6 r1c7 r1c8 r1c9 <> 3  "},
     18},
    {"FishRows",
     2,
     [](Session& s) {
       // The first call confines the 4 of rows 2 and 7 to columns 3 and 8. The second thins those
       // columns until r4c3 and r5c8 are the only 4s left outside the two rows.
       RemoveDigit(s, 4, "r2c1 r2c2 r2c4 r2c5 r2c6 r2c7 r2c9 r7c1 r7c2 r7c4 r7c5 r7c6 r7c7 r7c9");
       RemoveDigit(s, 4, "r1c3 r3c3 r5c3 r6c3 r8c3 r9c3 r1c8 r3c8 r4c8 r6c8 r8c8 r9c8");
     },
     {"basic fish of size 2 with basesets at row positions 2, 7 and fish digit 4: r4c3 r5c8 <> 4  "},
     2},
    {"FishCols",
     2,
     [](Session& s) {
       RemoveDigit(s, 4, "r1c2 r2c2 r4c2 r5c2 r6c2 r7c2 r9c2 r1c7 r2c7 r4c7 r5c7 r6c7 r7c7 r9c7");
       RemoveDigit(s, 4, "r3c1 r3c3 r3c5 r3c6 r3c8 r3c9 r8c1 r8c3 r8c4 r8c6 r8c8 r8c9");
     },
     {"basic fish of size 2 with basesets at column positions 2, 7 and fish digit 4: r3c4 r8c5 <> 4  "},
     2},
    {"FishRows",
     3,
     [](Session& s) {
       // A swordfish: rows 1, 5 and 9 hold the 9 in columns 2, 4 and 6 only.
       RemoveDigit(s, 9, "r1c1 r1c3 r1c5 r1c6 r1c7 r1c8 r1c9 r5c1 r5c2 r5c3 r5c5 r5c7 r5c8 r5c9");
       // Each base row holds just two of the three columns: row 1 has 2 and 4, row 5 has 4 and 6,
       // row 9 has 2 and 6.
       RemoveDigit(s, 9, "r9c1 r9c3 r9c4 r9c5 r9c7 r9c8 r9c9");
       // Column 4 keeps no 9 outside the base rows, so the eliminations come from columns 2 and 6
       // alone, both in row 8.
       RemoveDigit(s, 9, "r2c2 r3c2 r4c2 r6c2 r7c2 r2c4 r3c4 r4c4 r6c4 r7c4 r8c4 r2c6 r3c6 r4c6 r6c6 r7c6");
     },
     {"basic fish of size 3 with basesets at row positions 1, 5, 9 and fish digit 9: r8c2 r8c6 <> 9  "},
     2},
};

class LogLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(LogLine, FindWritesItsLine) {
  const LineCase& c = GetParam();
  Session s(RuleCase{3, 3});
  s.Load(Grid(81, 0));
  c.setup(s);
  // Drops whatever the panel holds so far, so that the comparison below sees the technique's own
  // lines only.
  s.panel.TakeLines();
  // Both counts are taken after the setup, which removes candidates itself; the differences then
  // belong to the call alone.
  const int placedBefore = s.wb.puzzle.placedCount;
  const int candBefore = s.wb.puzzle.candCount;
  s.wb.verboseLog = true;
  s.Run(TechniqueNamed(c.technique).run, c.size);
  EXPECT_EQ(s.panel.Lines(), c.lines);
  // For a placement only the one newly placed cell is checked, not how many candidates went with
  // it.
  if (c.eliminated < 0) {
    EXPECT_EQ(s.wb.puzzle.placedCount, placedBefore + 1);
  } else {
    // candCount grows as candidates are removed, hence after minus before.
    EXPECT_EQ(s.wb.puzzle.candCount - candBefore, c.eliminated);
  }
  // The same call without verboseLog changes the same candidates and writes nothing.
  Session quiet(RuleCase{3, 3});
  // A fresh session is needed because the first has already lost the candidates in question.
  // verboseLog is not set here, so the check relies on a new session starting with it off.
  quiet.Load(Grid(81, 0));
  c.setup(quiet);
  quiet.panel.TakeLines();
  quiet.Run(TechniqueNamed(c.technique).run, c.size);
  EXPECT_TRUE(quiet.panel.Lines().empty());
  EXPECT_EQ(quiet.wb.puzzle.cellCands, s.wb.puzzle.cellCands);
  // Progress is checked only for the techniques with a size limit, the tuples and fish.
  if (SizeLimitOf(TechniqueNamed(c.technique).method)) {
    EXPECT_TRUE(quiet.madeProgress);
  }
}

INSTANTIATE_TEST_SUITE_P(Techniques, LogLine, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LineCase>& param) {
                           // Test names must be unique, and the index keeps them so even if a
                           // technique and size appear twice; the size 3 naked tuple case becomes
                           // NakedTuplesRow3_14.
                           return std::string(param.param.technique) + std::to_string(param.param.size) + "_" +
                                  std::to_string(param.index);
                         });

}  // namespace
}  // namespace quillion::testing
