// Texts made to break the readers: nesting deep enough to overflow a stack
// that walks it, numbers beyond every range, links whose data is noise. Each
// is rejected as a text is (the puzzle as it was), with a line that says what
// is wrong with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "textio/formats/fpuzzles.h"
#include "textio/formats/lz_string.h"
#include "textio/puzzle_commands.h"

namespace quillion {
namespace {

constexpr char kRejected[] = "| Cannot paste puzzle! Wrong format for this boxsize. |";

// One f-puzzles cell of a 1x1 grid holding the value given.
std::string OneCellJson(const std::string& value) { return R"({"size":1,"grid":[[{"value":)" + value + "}]]}"; }

std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
  std::string text;
  text.reserve((open.size() + close.size()) * static_cast<std::size_t>(depth) + inner.size());
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

std::string Link(const std::string& json) { return kFPuzzlesLinkStart + LzCompressToBase64(json); }

// A 9x9 f-puzzles grid whose first cell holds the value given, the size as given.
std::string NineByNineJson(const std::string& size, const std::string& firstValue) {
  std::string json = R"({"size":)" + size + R"(,"grid":[)";
  for (int cell = 0; cell < 81; ++cell) {
    if (cell % 9 == 0) json += cell == 0 ? "[" : "],[";
    json += cell % 9 == 0 ? "{" : ",{";
    if (cell == 0) json += "\"value\":" + firstValue;
    json += "}";
  }
  return json + "]]}";
}

class HostileInputTest : public ::testing::Test {
 protected:
  HostileInputTest() : wb(panel, 1) {
    StartUp(wb);
    ChooseBoxSize(wb, 2, 2);
    EXPECT_TRUE(PastePuzzle(wb, "1 2 . . . . . . . . . . . . . 4"));
    before = wb.puzzle.grid;
  }

  // Pastes the text, which must be rejected with the rejection lines and
  // then the reason, leaving the puzzle as it was; returns the reason.
  std::string Rejection(const std::string& text) {
    panel.TakeLines();
    EXPECT_FALSE(PastePuzzle(wb, text));
    EXPECT_EQ(wb.puzzle.grid, before);
    EXPECT_EQ(wb.puzzle.boxRows, 2);
    const std::vector<std::string> lines = panel.TakeLines();
    const auto box = std::find(lines.begin(), lines.end(), kRejected);
    if (lines.end() - box < 3) return "(no rejection lines)";
    return lines.end() - box == 3 ? "" : box[3];
  }

  HeadlessPanel panel;
  Workbench wb;
  std::vector<std::uint16_t> before;
};

// 100,000 levels overflowed the stack of the value's dump in the refusal:
// the program died, and the window's Paste took the unsaved work with it.
TEST_F(HostileInputTest, DeepNestingIsRefusedBeforeAnyValueIsBuilt) {
  constexpr int kDeep = 100000;
  const std::string deepArray = OneCellJson(Nested("[", "", "]", kDeep));
  const std::string deepObject = OneCellJson(Nested(R"({"a":)", "1", "}", kDeep));
  const std::string refusal = "The f-puzzles puzzle is not read: its JSON nests deeper than 64 levels.";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"arrays in a cell's value", deepArray},
      {"objects in a cell's value", deepObject},
      {"arrays in a constraint", R"({"size":1,"grid":[[{}]],"killercage":)" + Nested("[", "", "]", kDeep) + "}"},
      {"a link of 1.5 KB", Link(deepArray)},
      {"just past the bound", OneCellJson(Nested("[", "", "]", 61))},  // the cell itself is 4 levels deep
  };
  for (const Case& c : cases) EXPECT_EQ(Rejection(c.text), refusal) << c.name;
  EXPECT_LT(Link(deepArray).size(), 2000u);
  // At the bound the value is read, and named by its start alone.
  EXPECT_EQ(Rejection(OneCellJson(Nested("[", "", "]", 60))),
            "The f-puzzles puzzle is not read: the value " + std::string(21, '[') + "... of R1C1 is no digit 1 to 1.");
  // Deep brackets that are no JSON are left to the other readers, as
  // before; rejected by them too, the reason is where the JSON goes wrong.
  std::string unclosed = "{";
  unclosed += Nested("[", "", "", 1000);
  EXPECT_EQ(Rejection(unclosed),
            "The f-puzzles puzzle is not read: its JSON is not well-formed (it breaks off or goes wrong at line 1, "
            "column 2).");
}

// The XML collections read through pugixml, whose parser and searches keep
// no stack of the elements: a game 100,000 elements deep is found.
TEST_F(HostileInputTest, DeepXmlIsReadWithoutAStackOfItsElements) {
  const std::string game = R"(<game data=")" + std::string(80, '0') + R"(1"/>)";
  ASSERT_TRUE(PastePuzzle(wb, "<opensudoku>" + Nested("<a>", game, "</a>", 100000) + "</opensudoku>"));
  EXPECT_EQ(wb.puzzle.grid[80], 1);
}

// Numbers beyond the range of int were wrapped into it (4294967305 read as
// size 9, 4294967297 as the digit 1), or made the text no f-puzzles text at
// all ("no puzzle text" on the command line).
TEST_F(HostileInputTest, NumbersBeyondEveryRangeAreNamedNotWrapped) {
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {R"({"size":99999999999999999999,"grid":[]})",
       "The f-puzzles puzzle is not read: its size 1e+20 is no grid size here (1 to 441)."},
      {NineByNineJson("4294967305", "1"),
       "The f-puzzles puzzle is not read: its size 4294967305 is no grid size here (1 to 441)."},
      {NineByNineJson("18446744073709551615", "1"),
       "The f-puzzles puzzle is not read: its size 18446744073709551615 is no grid size here (1 to 441)."},
      {R"({"size":"9","grid":[]})",
       "The f-puzzles puzzle is not read: its size \"9\" is no grid size here (1 to 441)."},
      {R"({"size":9,"grid":{}})", "The f-puzzles puzzle is not read: its grid is not 9 rows of 9 cells."},
      {NineByNineJson("9", "4294967297"),
       "The f-puzzles puzzle is not read: the value 4294967297 of R1C1 is no digit 1 to 9."},
      {NineByNineJson("9", "5.5"), "The f-puzzles puzzle is not read: the value 5.5 of R1C1 is no digit 1 to 9."},
      {OneCellJson("\"" + std::string(100000, 'x') + "\""),
       "The f-puzzles puzzle is not read: the value \"xxxxxxxxxxxxxxxxxxxx... of R1C1 is no digit 1 to 1."},
  };
  for (const Case& c : cases) EXPECT_EQ(Rejection(c.text), c.reason) << c.text.substr(0, 60);
}

// JSON that breaks off, or holds no puzzle, gave the rejection lines with a
// count of cells as the reason: now the reason is the JSON's, in the pane
// and on the command line's reason line alike.
TEST_F(HostileInputTest, BrokenJsonSaysWhy) {
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {R"({"size":9,"grid":[[{"value":1})",
       "The f-puzzles puzzle is not read: its JSON is not well-formed (it breaks off or goes wrong at line 1, column "
       "30)."},
      {"{\n  \"size\": 9,\n  \"grid\": [[}]\n}",
       "The f-puzzles puzzle is not read: its JSON is not well-formed (it breaks off or goes wrong at line 3, column "
       "13)."},
      {R"({"size":9})", "The f-puzzles puzzle is not read: its JSON holds no \"grid\"."},
      {R"({"title":"no puzzle"})", "The f-puzzles puzzle is not read: its JSON holds no \"size\" and \"grid\"."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Rejection(c.text), c.reason) << c.text;
    EXPECT_EQ(RejectionReason(wb.puzzle, c.text), c.reason) << c.text;
  }
}

// A pencil mark beyond int's range is no digit, not the digit it wraps to.
TEST_F(HostileInputTest, PencilMarksBeyondEveryRangeAreNoDigits) {
  const std::string text = R"({"size":2,"grid":[[{"centerPencilMarks":[4294967297,2]},{}],[{},{}]]})";
  const std::optional<ReadDocument> read = ReadFPuzzles(text, ReadContext{1, 2, {}, false});
  ASSERT_TRUE(read && read->refusal.empty() && read->puzzles.size() == 1);
  ASSERT_FALSE(read->puzzles[0].candidates.empty());
  EXPECT_EQ(read->puzzles[0].candidates[0], CandidateMask{2});
}

// A link whose data is noise gave the rejection lines and no reason.
TEST_F(HostileInputTest, ALinkThatHoldsNoPuzzleSaysWhy) {
  std::mt19937 random(7);
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string noise;
  for (int i = 0; i < 100000; ++i) noise += alphabet[random() % alphabet.size()];
  EXPECT_EQ(Rejection(kFPuzzlesLinkStart + noise),
            "The f-puzzles puzzle is not read: its link's data is no lz-string compressed text.");
  EXPECT_EQ(Rejection(Link("hello")),
            "The f-puzzles puzzle is not read: its link's data holds no f-puzzles JSON (\"size\" and \"grid\").");
  EXPECT_EQ(Rejection(Link(R"({"title":"no grid"})")),
            "The f-puzzles puzzle is not read: its link's data holds no f-puzzles JSON (\"size\" and \"grid\").");
  // "load=" inside a word of a puzzle text is no link: the text reads as it is.
  panel.TakeLines();
  EXPECT_TRUE(PastePuzzle(wb, "download=yes 1 . . . . . . . . . . . . . . 2"));
  EXPECT_EQ(wb.puzzle.grid[15], 2);
}

}  // namespace
}  // namespace quillion
