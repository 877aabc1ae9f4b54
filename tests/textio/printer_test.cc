#include "textio/printer.h"

#include <gtest/gtest.h>

#include "shell/headless_panel.h"
#include "shell/window_commands.h"

namespace quillion {
namespace {

Puzzle Sized(int rows, int cols) {
  Puzzle p;
  p.Resize(rows, cols);
  p.RebuildCandidates();
  return p;
}

TEST(PrinterTest, TwoByThreeWithOutlines) {
  Puzzle p = Sized(2, 3);
  for (int c = 0; c < 6; ++c) p.grid[c] = static_cast<std::uint16_t>(c + 1);
  p.grid[1 * 6 + 1] = 3;
  PrintedPuzzle printed = FormatPuzzle(p, true);
  const std::vector<std::string> expected = {
      " +-------+-------+",
      " | 1 2 3 | 4 5 6 |",
      " | . 3 . | . . . |",
      " +-------+-------+",
      " | . . . | . . . |",
      " | . . . | . . . |",
      " +-------+-------+",
      " | . . . | . . . |",
      " | . . . | . . . |",
      " +-------+-------+",
      "",
      "123456.3............................",
      "",
  };
  EXPECT_EQ(printed.lines, expected);
  EXPECT_EQ(printed.emptyCells, 29);

  PrintedPuzzle plain = FormatPuzzle(p, false);
  const std::vector<std::string> expectedPlain = {
      " 1 2 3 4 5 6",
      " . 3 . . . .",
      " . . . . . .",
      " . . . . . .",
      " . . . . . .",
      " . . . . . .",
      "",
      "123456.3............................",
      "",
  };
  EXPECT_EQ(plain.lines, expectedPlain);
  EXPECT_EQ(plain.emptyCells, 29);
}

TEST(PrinterTest, FourByFourHasWideCellsAndNoCompactLine) {
  Puzzle p = Sized(4, 4);
  p.grid[0] = 16;
  p.grid[1] = 7;
  PrintedPuzzle printed = FormatPuzzle(p, true);
  ASSERT_EQ(printed.lines.size(), 16u + 5u + 1u);
  EXPECT_EQ(printed.lines[0], " +-------------+-------------+-------------+-------------+");
  EXPECT_EQ(printed.lines[1].substr(0, 30), " | 16  7  .  . |  .  .  .  . |");
  EXPECT_EQ(printed.lines[0].size(), 58u);
  EXPECT_EQ(printed.lines[1].size(), 58u);
  EXPECT_EQ(printed.lines.back(), "");
}

TEST(PrinterTest, LineWidthsOfTheLargestGrid) {
  Puzzle p = Sized(21, 21);
  PrintedPuzzle printed = FormatPuzzle(p, true);
  EXPECT_EQ(printed.lines[0].size(), 1808u);
  EXPECT_EQ(printed.lines[1].size(), 1808u);
  EXPECT_EQ(printed.emptyCells, 441 * 441);
}

TEST(PrinterTest, EmptyThreeByThree) {
  Puzzle p = Sized(3, 3);
  PrintedPuzzle printed = FormatPuzzle(p, true);
  EXPECT_EQ(printed.emptyCells, 81);
  EXPECT_EQ(printed.lines[1], " | . . . | . . . | . . . |");
  EXPECT_EQ(printed.lines[printed.lines.size() - 2], std::string(81, '.'));
}

TEST(PrinterTest, StatusLineCountsGivensAndCandidatesLeft) {
  Puzzle p = Sized(3, 3);
  EXPECT_EQ(StatusLine(p), "0 givens, 729 candidates(pencilmarks).");
  p.PlaceDigit(0, 0, 4);
  EXPECT_EQ(StatusLine(p), "1 givens, 700 candidates(pencilmarks).");
}

TEST(PrinterTest, ShowActivePuzzleFollowsTheOutlineSwitch) {
  HeadlessPanel panel;
  Workbench wb(panel, 1);
  StartUp(wb);
  panel.SetChecked(Control::CheckOutlineBoxes, false);
  PrintCurrentPuzzle(wb);
  EXPECT_EQ(panel.Lines().front(), " . . . . . . . . .");
}

TEST(PrinterTest, OneLineForm) {
  Puzzle small = Sized(2, 3);
  small.grid[0] = 6;
  EXPECT_EQ(OneLineForm(small), "6" + std::string(35, '.'));
  Puzzle wide = Sized(2, 5);
  wide.grid[1] = 10;
  wide.grid[2] = 3;
  EXPECT_EQ(OneLineForm(wide).substr(0, 9), ". 10 3 . ");
}

}  // namespace
}  // namespace quillion
