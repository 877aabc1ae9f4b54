#include "textio/reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textio/printer.h"

namespace quillion {
namespace {

constexpr const char* kRows[] = {"53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
                                 "7...2...6", ".6....28.", "...419..5", "....8..79"};

std::string Classic() {
  std::string s;
  for (const char* row : kRows) s += row;
  return s;
}

// Reads the text for the box size; the grid in one-line form, or "rejected".
std::string Read(int rows, int cols, const std::string& text) {
  Puzzle p;
  p.Resize(rows, cols);
  if (!ApplyPuzzleText(p, ReadPuzzleTextOf(text, p))) return "rejected";
  return OneLineForm(p);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& line : lines) s += line + "\n";
  return s;
}

TEST(ReaderTest, SplitTokensKeepsEmptyPieces) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(SplitTokens(" a|b  c"), (V{"", "a", "b", "", "c"}));
  EXPECT_EQ(SplitTokens("a "), (V{"a"}));
  EXPECT_EQ(SplitTokens(""), V{});
}

TEST(ReaderTest, SplitLinesAcceptsEveryLineBreak) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitLines("a\r\nb\rc\nd\n"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("\n\n"), (V{"", ""}));
  EXPECT_EQ(SplitLines(""), V{});
}

TEST(ReaderTest, ClassicLayoutsGiveTheSamePuzzle) {
  const std::string expected = Classic();
  std::vector<std::string> nineLines(std::begin(kRows), std::end(kRows));
  std::vector<std::string> barred, blanks;
  for (const std::string& row : nineLines) {
    barred.push_back(row.substr(0, 3) + "|" + row.substr(3, 3) + "|" + row.substr(6));
    std::string spaced;
    for (std::size_t i = 0; i < row.size(); ++i) spaced += std::string(i % 3 == 0 && i ? " | " : " ") + row[i];
    blanks.push_back(spaced);
  }
  std::vector<std::string> ruled = barred;
  ruled.insert(ruled.begin() + 6, "---+---+---");
  ruled.insert(ruled.begin() + 3, "---+---+---");

  Puzzle p;
  p.Resize(3, 3);
  ASSERT_TRUE(ApplyPuzzleText(p, ReadPuzzleText({expected}, p)));
  const std::string printedOutlined = Joined(FormatPuzzle(p, true).lines);
  const std::string printedPlain = Joined(FormatPuzzle(p, false).lines);

  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"nine lines", Joined(nineLines)},
      {"one line", expected},
      {"bars between boxes", Joined(barred)},
      {"bars and rule lines", Joined(ruled)},
      {"blanks and bars", Joined(blanks)},
      {"printed with outlines", printedOutlined},
      {"printed without outlines", printedPlain},
      {"windows line ends and a trailing header word", Joined(nineLines) + "puzzle\r\n"},
      {"more tokens than cells", Joined(nineLines) + "123456789\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(3, 3, c.text), expected) << c.name;
}

TEST(ReaderTest, OneLongRuleLineSwitchesTheCharacterStageOff) {
  std::vector<std::string> barred;
  for (const std::string row : kRows) barred.push_back(row.substr(0, 3) + "|" + row.substr(3, 3) + "|" + row.substr(6));
  barred.insert(barred.begin() + 3, "------+-------+------");
  EXPECT_EQ(Read(3, 3, Joined(barred)), "rejected");
  // Blank-separated pieces are read the same with or without the long line.
  std::vector<std::string> blanks;
  for (const char* row : kRows) {
    std::string spaced;
    for (int i = 0; i < 9; ++i) spaced += std::string(1, row[i]) + (i == 2 || i == 5 ? " | " : " ");
    blanks.push_back(spaced);
  }
  blanks.insert(blanks.begin() + 3, "------+-------+------");
  EXPECT_EQ(Read(3, 3, Joined(blanks)), Classic());
}

TEST(ReaderTest, StopWordsCountOnlyWhenPiecesAreWords) {
  const std::string rows = Joined(std::vector<std::string>(std::begin(kRows), std::end(kRows)));
  // Every line short: read character by character, so "12" gives two cells.
  const std::string shortHeader = Read(3, 3, "puzzle 12\n" + rows);
  EXPECT_EQ(shortHeader.substr(0, 4), "1253");
  // One long line: the header is a word and ignored from "puzzle" on.
  EXPECT_EQ(Read(3, 3, "PUZZLE 12 of the long and winding collection\n" + rows), "rejected");
  std::string blankRows;
  for (const char* row : kRows) {
    for (int i = 0; i < 9; ++i) blankRows += std::string(1, row[i]) + " ";
    blankRows += "\n";
  }
  EXPECT_EQ(Read(3, 3, "Puzzle 12 of the long and winding collection\n" + blankRows), Classic());
  EXPECT_EQ(Read(3, 3, "Task: 7 8 9 and more words after it\n" + blankRows), Classic());
}

TEST(ReaderTest, TokensOfSixteenDigits) {
  Puzzle p;
  p.Resize(4, 4);
  const std::string s = ReadPuzzleText({". 0 00 __ 016 17 _ 7 07 0016 abc"}, p);
  EXPECT_EQ(s, ". 0 0 0 016 7 07  ");
}

TEST(ReaderTest, RejectedTexts) {
  struct Case {
    const char* name;
    int rows, cols;
    std::string text;
  };
  const Case cases[] = {
      {"empty", 3, 3, ""},
      {"too few cells", 3, 3, "53..7....\n"},
      {"letter in the one-line form", 3, 3, std::string(80, '.') + "x"},
      {"blank in the one-line form", 3, 3, std::string(40, '.') + " " + std::string(40, '.')},
      {"digit above the grid size in the one-line form", 2, 2, std::string(1, '7').append(15, '.')},
      {"text of another box size", 2, 2, Classic()},
      {"binary garbage", 3, 3, std::string("\x00\xff\x01\x7f|\x80\x90", 7) + std::string(1000, '\x03')},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.rows, c.cols, c.text), "rejected") << c.name;
}

std::string Repeated(const std::string& piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

// The line on what the reader ignored of a text read for the box size.
std::string Notice(int rows, int cols, const std::string& text) {
  Puzzle p;
  p.Resize(rows, cols);
  ReadSummary summary;
  ReadPuzzleTextOf(text, p, &summary);
  return IgnoredCellsNotice(p, summary);
}

// A text meant for another box size keeps the reader's rules, but the line
// says what was left out and which box size would take all of its cells.
TEST(ReaderTest, NoticeOfIgnoredCells) {
  // 16 x 16 cells, one number or dot each, read for 3 x 3 boxes.
  std::string sixteen;
  int aboveNine = 0;
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 16; ++c) {
      const int value = (r * 4 + r / 4 + c) % 16 + 1;
      const bool empty = (r + c) % 3 == 0;
      aboveNine += !empty && value > 9;
      sixteen += ' ';
      sixteen += empty ? std::string(".") : std::to_string(value);
    }
    sixteen += "\n";
  }
  int aboveFour = 0;
  for (char ch : Classic()) aboveFour += ch > '4' && ch <= '9';
  const std::string nineRows = Joined(std::vector<std::string>(std::begin(kRows), std::end(kRows)));
  std::string otherRows = nineRows;
  std::swap(otherRows[0], otherRows[1]);

  struct Case {
    const char* name;
    int rows, cols;
    std::string text;
    std::string notice;
  };
  const Case cases[] = {
      {"16x16 read for 3x3", 3, 3, sixteen,
       "Ignored " + std::to_string(aboveNine) + " numbers above 9 and " + std::to_string(256 - aboveNine - 81) +
           " cell tokens after the first 81. With its 256 cells the text would fit box size 4x4."},
      {"9x9 read for 2x2", 2, 2, nineRows,
       "Ignored " + std::to_string(aboveFour) + " numbers above 4 and " + std::to_string(81 - aboveFour - 16) +
           " cell tokens after the first 16. With its 81 cells the text would fit box size 3x3."},
      {"two puzzles", 3, 3, nineRows + otherRows, "Ignored 81 cell tokens after the first 81."},
      {"one digit above in the one-line form", 2, 2, std::string(1, '7').append(15, '.'), "Ignored 1 number above 4."},
      {"36 cells would fit 2x3", 2, 2, Repeated(" .", 19) + " 1 9 9 9 9" + Repeated(" .", 12),
       "Ignored 4 numbers above 4 and 16 cell tokens after the first 16. With its 36 cells the text would fit box size "
       "2x3."},
      {"the grid itself", 3, 3, nineRows, ""},
      {"too few cells", 3, 3, "53..7....\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Notice(c.rows, c.cols, c.text), c.notice) << c.name;
}

// The puzzle string held every cell token of the text, as large as the
// text itself; it keeps two grids' worth (enough to tell that the second
// repeats the first), and the summary still counts them all.
TEST(ReaderTest, ThePuzzleStringKeepsTwoGridsAndCountsTheRest) {
  Puzzle p;
  p.Resize(2, 2);
  const std::string text = Repeated("1 2 3 4\n", 12);  // three grids of 16
  for (const std::string& puzzleString : {ReadPuzzleTextOf(text, p), ReadPuzzleText(SplitLines(text), p)}) {
    EXPECT_EQ(puzzleString, Repeated("1 2 3 4  ", 8));
  }
  ReadSummary summary;
  ReadPuzzleTextOf(text, p, &summary);
  EXPECT_EQ(summary.cellTokens, 48);
  EXPECT_FALSE(summary.surplusRepeatsGrid);
  EXPECT_EQ(IgnoredCellsNotice(p, summary), "Ignored 32 cell tokens after the first 16.");
}

TEST(ReaderTest, HugeTextsAreReadInOnePass) {
  // A 10-million-character line with a puzzle in it, and 50 MB of lines.
  EXPECT_EQ(Read(3, 3, std::string(10'000'000, 'x') + "\n" + Classic()), "rejected");
  std::string blanks;
  for (char ch : Classic()) blanks += std::string(1, ch) + " ";
  EXPECT_EQ(Read(3, 3, blanks + std::string(10'000'000, ' ')), Classic());
  std::string many;
  while (many.size() < 50'000'000) many += "1 2 3 4 5 6 7 8 9 . 1 2 3 4\n";
  EXPECT_NE(Read(3, 3, many), "rejected");
}

// A valid grid for any box size: shifted rows, with every third cell emptied
// unless full is asked for.
Puzzle PatternPuzzle(int rows, int cols, bool full = false) {
  Puzzle p;
  p.Resize(rows, cols);
  const int n = p.gridSize;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int value = ((r % rows) * cols + r / rows + c) % n + 1;
      p.grid[r * n + c] = !full && (r * n + c) % 3 == 1 ? 0 : static_cast<std::uint16_t>(value);
    }
  }
  p.RebuildCandidates();
  return p;
}

class RoundTripTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(RoundTripTest, PrintedGridReadsBackAsTheSamePuzzle) {
  const auto [rows, cols] = GetParam();
  const Puzzle original = PatternPuzzle(rows, cols);
  for (bool outlines : {true, false}) {
    Puzzle back;
    back.Resize(rows, cols);
    const std::vector<std::string> printed = FormatPuzzle(original, outlines).lines;
    ReadSummary summary;
    ASSERT_TRUE(ApplyPuzzleText(back, ReadPuzzleText(printed, back, &summary))) << "outlines " << outlines;
    EXPECT_EQ(back.grid, original.grid) << "outlines " << outlines;
    // The one-line copy under a small grid repeats it: nothing was ignored.
    EXPECT_EQ(IgnoredCellsNotice(back, summary), "") << "outlines " << outlines;
  }
  Puzzle fromOneLine;
  fromOneLine.Resize(rows, cols);
  ASSERT_TRUE(ApplyPuzzleText(fromOneLine, ReadPuzzleText({OneLineForm(original)}, fromOneLine)));
  EXPECT_EQ(fromOneLine.grid, original.grid);
}

// What "Show active puzzle" writes, copied whole from the text pane, reads
// back as the same puzzle without a line on ignored numbers: the status line
// under the grid holds no cells.
TEST_P(RoundTripTest, ShownPuzzleWithItsStatusLineReadsBackSilently) {
  const auto [rows, cols] = GetParam();
  for (bool full : {false, true}) {
    const Puzzle original = PatternPuzzle(rows, cols, full);
    for (bool outlines : {true, false}) {
      std::vector<std::string> shown = FormatPuzzle(original, outlines).lines;
      shown.push_back(StatusLine(original));
      shown.emplace_back();
      Puzzle back;
      back.Resize(rows, cols);
      ReadSummary summary;
      const std::string where =
          std::string(full ? "full" : "partly filled") + ", outlines " + (outlines ? "on" : "off");
      ASSERT_TRUE(ApplyPuzzleText(back, ReadPuzzleText(shown, back, &summary))) << where;
      EXPECT_EQ(back.grid, original.grid) << where;
      EXPECT_EQ(IgnoredCellsNotice(back, summary), "") << where << ": " << shown[shown.size() - 2];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BoxSizes, RoundTripTest,
                         ::testing::Values(std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}, std::pair{2, 2},
                                           std::pair{2, 3}, std::pair{3, 3}, std::pair{3, 4}, std::pair{2, 5},
                                           std::pair{4, 4}, std::pair{5, 5}, std::pair{7, 9}, std::pair{10, 10},
                                           std::pair{12, 11}, std::pair{21, 21}),
                         [](const auto& param) {
                           return std::to_string(param.param.first) + "x" + std::to_string(param.param.second);
                         });

}  // namespace
}  // namespace quillion
