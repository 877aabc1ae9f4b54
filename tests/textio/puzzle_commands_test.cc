#include "textio/puzzle_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "textio/printer.h"
#include "textio/text_input.h"

namespace quillion {
namespace {

const std::vector<std::string> kRejection = {
    "+-------------------------------------------------------+",
    "| Cannot paste puzzle! Wrong format for this boxsize. |",
    "+-------------------------------------------------------+",
    "",
};

class PuzzleCommandsTest : public ::testing::Test {
 protected:
  PuzzleCommandsTest() : wb(panel, 1) {
    panel.SetSpinValue(Control::SpinEditRow, 2);
    panel.SetSpinValue(Control::SpinEditCol, 2);
    StartUp(wb);
  }

  bool PuzzleButtonsEnabled() const {
    return panel.IsEnabled(Control::BSATSolver) && panel.IsEnabled(Control::BReduceBasic) &&
           panel.IsEnabled(Control::BReduceSAT);
  }

  std::filesystem::path TempFile(const std::string& name, const std::string& text) {
    auto path = std::filesystem::temp_directory_path() / ("quillion_" + name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  HeadlessPanel panel;
  Workbench wb;
};

const std::vector<std::string> kAcceptedBlock = {
    " +-----+-----+",
    " | 1 2 | . . |",
    " | . . | . . |",
    " +-----+-----+",
    " | . . | . . |",
    " | . . | . . |",
    " +-----+-----+",
    "",
    "12..............",
    "",
    "2 givens, 44 candidates(pencilmarks).",
    "",
};

TEST_F(PuzzleCommandsTest, PasteWritesThePuzzleAndEnablesItsCommands) {
  panel.SetEnabled(Control::BAddSolution, true);
  PastePuzzle(wb, "12..\n....\n....\n....\n");
  std::vector<std::string> expected = {""};
  expected.insert(expected.end(), kAcceptedBlock.begin(), kAcceptedBlock.end());
  EXPECT_EQ(panel.Lines(), expected);
  EXPECT_TRUE(PuzzleButtonsEnabled());
  EXPECT_FALSE(panel.IsEnabled(Control::BAddSolution));
}

// A rejected text, pasted or loaded, leaves the puzzle with its candidates
// and the buttons as they were; Load names the file first. Binary data never
// gives givens, however many digits and dots it holds.
TEST_F(PuzzleCommandsTest, RejectedTextsKeepThePuzzleAndTheButtons) {
  std::string binary(4096, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = "1.\n\x01"[i % 4];
  const std::string tooFew = "this is no puzzle";
  const std::string withBigNumbers = "1 2 . .\n. 5 6 .\n";
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> after;  // the lines after the rejection lines
  };
  const Case cases[] = {
      {"empty", "", {}},
      {"too few cells", tooFew, {}},
      {"numbers above the grid size", withBigNumbers, {"Ignored 2 numbers above 4.", ""}},
      {"binary", binary, {"The text holds control characters: it is binary data, not a puzzle text.", ""}},
  };
  for (const Case& c : cases) {
    for (bool load : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (load ? " loaded" : " pasted"));
      PastePuzzle(wb, "12..............");
      wb.puzzle.EliminateCandidate(3, 3, 0);  // the candidates as a solve left them, say
      const Puzzle before = wb.puzzle;
      panel.SetEnabled(Control::BAddSolution, true);
      panel.SetEnabled(Control::BReduceSAT, false);
      panel.TakeLines();
      const auto path = TempFile("rejected.txt", c.text);
      std::vector<std::string> expected;
      if (load) {
        EXPECT_FALSE(LoadPuzzleFile(wb, path.string()));
        expected.push_back(path.string() + ":");
      } else {
        EXPECT_FALSE(PastePuzzle(wb, c.text));
      }
      std::filesystem::remove(path);
      expected.insert(expected.end(), kRejection.begin(), kRejection.end());
      expected.insert(expected.end(), c.after.begin(), c.after.end());
      EXPECT_EQ(panel.Lines(), expected);
      EXPECT_EQ(wb.puzzle.grid, before.grid);
      EXPECT_EQ(wb.puzzle.cellCands, before.cellCands);
      EXPECT_EQ(wb.puzzle.candCount, before.candCount);
      EXPECT_EQ(wb.puzzle.placedCount, before.placedCount);
      EXPECT_EQ(wb.lastPuzzleString, "1 2 . . . . . . . . . . . . . . ");
      EXPECT_TRUE(panel.IsEnabled(Control::BSATSolver));
      EXPECT_TRUE(panel.IsEnabled(Control::BReduceBasic));
      EXPECT_FALSE(panel.IsEnabled(Control::BReduceSAT));
      EXPECT_TRUE(panel.IsEnabled(Control::BAddSolution));
    }
  }
}

TEST_F(PuzzleCommandsTest, LoadWritesTheFileNameFirst) {
  const auto path = TempFile("load.txt", "1 2 . .\n. . . .\n. . . .\n. . . .\n");
  LoadPuzzleFile(wb, path.string());
  std::vector<std::string> expected = {path.string() + ":", ""};
  expected.insert(expected.end(), kAcceptedBlock.begin(), kAcceptedBlock.end());
  EXPECT_EQ(panel.Lines(), expected);
  EXPECT_TRUE(PuzzleButtonsEnabled());
  std::filesystem::remove(path);
}

// What the reader ignored comes after the status line.
TEST_F(PuzzleCommandsTest, IgnoredCellsAreNamedAfterTheStatusLine) {
  EXPECT_TRUE(PastePuzzle(wb, "1 2 . . . . . . . . . . . . . . 3 4 . 7 8 9"));
  std::vector<std::string> expected = {""};
  expected.insert(expected.end(), kAcceptedBlock.begin(), kAcceptedBlock.end() - 1);
  expected.push_back("Ignored 3 numbers above 4 and 3 cell tokens after the first 16.");
  expected.push_back("");
  EXPECT_EQ(panel.Lines(), expected);
}

// The printout of "Show active puzzle", copied from the text pane and pasted
// back, gives the same puzzle and the same lines: the counts of its status
// line ("8 givens, 8 candidates(pencilmarks).") are read as no cells.
TEST_F(PuzzleCommandsTest, ShownPuzzlePastesBackWithoutNotice) {
  for (const char* grid : {"12.4.4.2..4.4..1", "1234341221434321"}) {
    for (bool outlines : {true, false}) {
      SCOPED_TRACE(std::string(grid) + (outlines ? " outlined" : " plain"));
      panel.SetChecked(Control::CheckOutlineBoxes, outlines);
      ASSERT_TRUE(PastePuzzle(wb, grid));
      panel.TakeLines();
      ShowActivePuzzle(wb);
      const std::vector<std::string> shown = panel.TakeLines();
      std::string copied;
      for (const std::string& line : shown) copied += line + "\n";
      ASSERT_TRUE(PastePuzzle(wb, copied));
      std::vector<std::string> expected = {""};
      expected.insert(expected.end(), shown.begin(), shown.end());
      EXPECT_EQ(panel.TakeLines(), expected);
    }
  }
}

// A text of several puzzles in blocks separated by blank lines (the way
// grids of 10x10 and more, which have no one-line collection format, are
// kept) is a collection: the first shown with "Puzzle 1 of K.", the others
// kept for Next. A block that is no whole puzzle leaves the text one puzzle
// with its ignored cells named, as before.
TEST_F(PuzzleCommandsTest, BlocksOfPuzzlesAreACollection) {
  ChooseBoxSize(wb, 2, 5);  // 10x10, numbers separated by blanks
  const auto block = [](int digit) {
    std::string text = "Puzzle " + std::to_string(digit) + "\n";
    for (int r = 0; r < 10; ++r) {
      for (int c = 0; c < 10; ++c) text += (r == c ? std::to_string(digit) : std::string(".")) + (c < 9 ? " " : "\n");
    }
    return text;
  };
  const auto path = TempFile("blocks.txt", block(1) + "\n" + block(2) + "\n\n" + block(10) + "\n");
  panel.TakeLines();
  ASSERT_TRUE(LoadPuzzleFile(wb, path.string()));
  std::filesystem::remove(path);
  const std::vector<std::string> lines = panel.TakeLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], StatusLine(wb.puzzle));
  EXPECT_EQ(lines[lines.size() - 2], "Puzzle 1 of 3.");
  EXPECT_EQ(wb.puzzle.grid[11], 1);
  ASSERT_TRUE(StepCollection(wb, 2));
  EXPECT_EQ(wb.puzzle.grid[11], 10);
  EXPECT_EQ(wb.puzzle.placedCount, 10);

  // The second block one cell short: one puzzle, the rest named as ignored.
  std::string shortBlock = block(2);
  shortBlock.erase(shortBlock.rfind(" ."), 2);
  ASSERT_TRUE(PastePuzzle(wb, block(1) + "\n" + shortBlock));
  EXPECT_TRUE(wb.collection.empty());
  EXPECT_EQ(panel.TakeLines().rbegin()[1], "Ignored 99 cell tokens after the first 100.");
}

TEST_F(PuzzleCommandsTest, UnreadableFilesWriteOneLineAndChangeNothing) {
  PastePuzzle(wb, "12..............");
  const Puzzle before = wb.puzzle;
  const std::string folder = std::filesystem::temp_directory_path().string();
  // A device without end is cut at the bound instead of filling the memory.
  const std::pair<std::string, std::string> cases[] = {{"/nonexistent/puzzle.txt", "No such file or directory"},
                                                       {folder, "it is a folder"},
                                                       {"/dev/zero", "it is larger than 256 MB"}};
  for (const auto& [path, why] : cases) {
    panel.TakeLines();
    LoadPuzzleFile(wb, path);
    EXPECT_EQ(panel.Lines(), std::vector<std::string>{"Cannot read " + path + ": " + why});
    EXPECT_EQ(wb.puzzle.grid, before.grid);
    EXPECT_EQ(wb.puzzle.candCount, before.candCount);
    EXPECT_TRUE(PuzzleButtonsEnabled());
  }
}

// A text saved with a UTF-8 byte-order mark (Notepad saves one) is read as
// the text without it, pasted or loaded; the file's text comes without it.
TEST_F(PuzzleCommandsTest, ByteOrderMarkIsNoPartOfTheText) {
  const std::string bom(kByteOrderMark);
  const std::string puzzle = "12..............";
  ASSERT_TRUE(PastePuzzle(wb, puzzle));
  const std::vector<std::string> plain = panel.TakeLines();
  EXPECT_TRUE(PastePuzzle(wb, bom + puzzle));
  EXPECT_EQ(panel.TakeLines(), plain);
  const auto path = TempFile("bom.txt", bom + puzzle + "\n");
  EXPECT_EQ(ReadTextFile(path.string()).text, puzzle + "\n");
  EXPECT_TRUE(LoadPuzzleFile(wb, path.string()));
  std::vector<std::string> loaded = {path.string() + ":"};
  loaded.insert(loaded.end(), plain.begin(), plain.end());
  EXPECT_EQ(panel.TakeLines(), loaded);
  std::filesystem::remove(path);
  // Only at the start.
  EXPECT_EQ(WithoutByteOrderMark("1" + bom), "1" + bom);
}

// The one-line reason for a rejected text: what the pane's notice says, and
// how many cells the box size needs.
TEST_F(PuzzleCommandsTest, RejectionReasonSaysWhy) {
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"", "Wrong format for this boxsize: 0 cells where 2x2 boxes need 16."},
      {"1 2 . .\n. 5 6 .\n",
       "Wrong format for this boxsize: 6 cells where 2x2 boxes need 16. Ignored 2 numbers above 4."},
      {"12\x01..", "The text holds control characters: it is binary data, not a puzzle text."},
      {std::string(kByteOrderMark) + "12..", "Wrong format for this boxsize: 4 cells where 2x2 boxes need 16."},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(PastePuzzle(wb, c.text)) << c.text;
    EXPECT_EQ(RejectionReason(wb.puzzle, c.text), c.reason) << c.text;
  }
}

TEST_F(PuzzleCommandsTest, NothingIsReadWhileACommandRuns) {
  Workbench::BusyScope busy(wb);
  PastePuzzle(wb, "12..............");
  EXPECT_TRUE(panel.Lines().empty());
  EXPECT_EQ(wb.puzzle.placedCount, 0);
}

TEST_F(PuzzleCommandsTest, ShowActivePuzzleWritesTheGridAndTheStatusLine) {
  PastePuzzle(wb, "12..............");
  panel.TakeLines();
  ShowActivePuzzle(wb);
  EXPECT_EQ(panel.Lines(), kAcceptedBlock);
}

}  // namespace
}  // namespace quillion
