#include "textio/puzzle_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "shell/headless_panel.h"
#include "shell/window_commands.h"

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
    " +-----+-----+", " | 1 2 | . . |", " | . . | . . |", " +-----+-----+", " | . . | . . |",
    " | . . | . . |", " +-----+-----+", "", "12..............", "",
    "2 givens, 44 candidates(pencilmarks).", "",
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

TEST_F(PuzzleCommandsTest, EmptyClipboardIsRejectedAndLeavesAnEmptyPuzzle) {
  PastePuzzle(wb, "12..\n....\n....\n....\n");
  panel.SetEnabled(Control::BAddSolution, true);
  panel.TakeLines();
  PastePuzzle(wb, "");
  EXPECT_EQ(panel.Lines(), kRejection);
  EXPECT_FALSE(panel.IsEnabled(Control::BSATSolver));
  EXPECT_FALSE(panel.IsEnabled(Control::BReduceBasic));
  EXPECT_FALSE(panel.IsEnabled(Control::BReduceSAT));
  EXPECT_TRUE(panel.IsEnabled(Control::BAddSolution));  // keeps its state
  EXPECT_EQ(wb.puzzle.placedCount, 0);
  EXPECT_EQ(wb.puzzle.CandidatesLeft(), wb.puzzle.varCount);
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

TEST_F(PuzzleCommandsTest, LoadOfARejectedText) {
  const auto path = TempFile("bad.txt", "this is no puzzle");
  LoadPuzzleFile(wb, path.string());
  EXPECT_EQ(panel.Lines(), kRejection);
  EXPECT_FALSE(PuzzleButtonsEnabled());
  std::filesystem::remove(path);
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
