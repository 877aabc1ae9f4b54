// Loading the fixture of every foreign format (tests/data/formats): the grid,
// givens and candidates it holds, the box size and rules that it states, its
// notes, its collection; the constraints that are refused; and the puzzle
// texts of the reader that keep reading as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "support/paths.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

namespace quillion {
namespace {

using testing::TestDataPath;

class FormatReadTest : public ::testing::Test {
 protected:
  FormatReadTest() : wb(panel, 1) { StartUp(wb); }

  // Sets the box size and the X switch as a user would.
  void Set(int rows, int cols, bool x = false) {
    ChooseBoxSize(wb, rows, cols);
    panel.SetChecked(Control::CheckSudokuX, x);
  }

  bool Load(const std::string& fixture) {
    panel.TakeLines();
    return LoadPuzzleFile(wb, TestDataPath("formats/" + fixture));
  }

  bool HasLine(const std::string& line) const {
    return std::find(panel.Lines().begin(), panel.Lines().end(), line) != panel.Lines().end();
  }

  std::string Status() const { return StatusLine(wb.puzzle); }

  HeadlessPanel panel;
  Workbench wb;
};

// Each fixture read at another box size than its own, with X on: the formats
// that state their size and rules set them, the others are read as they are.
TEST_F(FormatReadTest, EveryFixtureReadsAsItsFormat) {
  struct Case {
    const char* fixture;
    int rows, cols;  // set before, with X on when square
    const char* readAs;
    int boxRows, boxCols;  // after
    RuleSet rules;         // after
    const char* grid;      // the one-line form, or "" for grids of ten digits and more
    const char* status;
    int collection;  // puzzles kept for stepping (0: none)
  };
  const RuleSet none;
  const Case cases[] = {
      {"sudocue.sdk", 4, 4, "Read as SadMan/SudoCue .sdk: box size 3x3, no variant rules.", 3, 3, none,
       "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........",
       "18 givens, 283 candidates(pencilmarks).", 0},
      {"sadman.sdk", 2, 2, "Read as SadMan/SudoCue .sdk: box size 3x3, no variant rules.", 3, 3, none,
       ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...", "", 0},
      {"boxed.ss", 4, 4, "Read as Simple Sudoku .ss: box size 3x3, no variant rules.", 3, 3, none,
       "7.8...3.....2.1...5.........4.....263...8.......1...9..9.6....4....7.5...........",
       "18 givens, 284 candidates(pencilmarks).", 0},
      {"candidates.ss", 4, 4, "Read as Simple Sudoku .ss: box size 3x3, no variant rules.", 3, 3, none,
       "4...3.......6..8..........1....5..9..8..4.6...7.2........1.27..5.3....4.9........",
       "19 givens, 263 candidates(pencilmarks).", 0},
      {"collection.opensudoku", 2, 3, "Read as OpenSudoku collection: box size 3x3, no variant rules.", 3, 3, none,
       "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........", "", 2},
      {"folders.opensudoku", 4, 4, "Read as OpenSudoku collection: box size 3x3, no variant rules.", 3, 3, none,
       ".................1.....2.3......45....1.6.....4......7....8.4....9...2..3.61...9.", "", 3},
      {"collection.1gsudoku", 4, 4, "Read as 1gsudoku collection: box size 3x3, no variant rules.", 3, 3, none,
       "3.7.4...........918........4.....7.....16.......25..........38..9....5...2.6.....", "", 2},
      {"diagonals.fpuzzles.json",
       4,
       4,
       "Read as f-puzzles JSON: box size 3x3, rules X.",
       3,
       3,
       {Rule::X},
       "1......6....91.5....5.....82......7........5..6.2.......1..4..78.....4.....7.....",
       "",
       0},
      {"tall-boxes.fpuzzles.json",
       3,
       3,
       "Read as f-puzzles JSON: box size 3x2, rules P.",
       3,
       2,
       {Rule::P},
       "1.......2..............3.......4....",
       "",
       0},
      // f-puzzles' nonconsecutive (1 and 9 may stand side by side) is not NC+.
      {"nonconsecutive.fpuzzles.json",
       4,
       4,
       "Read as f-puzzles JSON: box size 3x3, rules Nonconsecutive.",
       3,
       3,
       {Rule::Nonconsecutive},
       "5................................................................................",
       "",
       0},
      {"windows.fpuzzles-link.txt",
       3,
       3,
       "Read as f-puzzles link: box size 3x3, rules W.",
       3,
       3,
       {Rule::W},
       "..4..........5......1...6..23............7..5............94..1...3.2.946...7....8",
       "",
       0},
      // At another box size an .sdm file sets 3x3 and no rules, as .sdk does.
      {"collection.sdm", 4, 4, "Read as SudoCue .sdm collection: box size 3x3, no variant rules.", 3, 3, none,
       ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...", "", 3},
      // Read for the box size set, under the rules in force.
      {"collection.sdm",
       3,
       3,
       "Read as SudoCue .sdm collection.",
       3,
       3,
       {Rule::X},
       ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...",
       "",
       3},
      {"pencilmarks.txt", 3, 3, "Read as Sukaku pencilmark string.", 3, 3, none,
       "4...3.......6..8..........1....5..9..8..4.6...7.2........1.27..5.3....4.9........",
       "19 givens, 263 candidates(pencilmarks).", 0},
      {"candidate-grid.txt", 3, 3, "Read as candidate grid.", 3, 3, none,
       "4...3.......6..8..........1....5..9..8..4.6...7.2........1.27..5.3....4.9........",
       "19 givens, 263 candidates(pencilmarks).", 0},
      {"hodoku-library.txt", 3, 3, "Read as HoDoKu library line.", 3, 3, none,
       "4................1.....2.3......3.2...4....5...6.1.....3......6.7..8...952.7.....",
       "18 givens, 285 candidates(pencilmarks).", 2},
      {"letters-16x16.txt", 4, 4, "Read as letter grid.", 4, 4, none, "", "64 givens, 1706 candidates(pencilmarks).",
       0},
      {"letters-25x25.txt", 5, 5, "Read as letter grid.", 5, 5, none, "", "156 givens, 6567 candidates(pencilmarks).",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const bool xOn =
        c.rows == c.cols && (c.rules.Has(Rule::X) || std::string(c.readAs).find("box size") != std::string::npos);
    Set(c.rows, c.cols, xOn);
    ASSERT_TRUE(Load(c.fixture)) << (panel.Lines().size() > 5 ? panel.Lines()[5] : "");
    EXPECT_TRUE(HasLine(c.readAs));
    EXPECT_EQ(wb.puzzle.boxRows, c.boxRows);
    EXPECT_EQ(wb.puzzle.boxCols, c.boxCols);
    if (std::string(c.readAs).find("box size") != std::string::npos) {
      EXPECT_EQ(wb.puzzle.rules, c.rules);
      EXPECT_EQ(panel.SpinValue(Control::SpinEditRow), c.boxRows);
      EXPECT_EQ(panel.IsChecked(Control::CheckSudokuX), c.rules.Has(Rule::X));
    }
    if (*c.grid != '\0') {
      EXPECT_EQ(OneLineForm(wb.puzzle), c.grid);
    }
    if (*c.status != '\0') {
      EXPECT_EQ(Status(), c.status);
    }
    EXPECT_EQ(static_cast<int>(wb.collection.size()), c.collection);
    EXPECT_TRUE(panel.IsEnabled(Control::BSATSolver));
  }
}

TEST_F(FormatReadTest, NotesOfTheFileAreShownAndKept) {
  ASSERT_TRUE(Load("sudocue.sdk"));
  for (const char* line :
       {"Author: Quillion tests", "Description: The first puzzle of top1465", "Comment: Written for the format tests",
        "Date: 2024-05-01", "Source: magictour top1465", "Level: Hard", "URL: https://example.org/top1465"}) {
    EXPECT_TRUE(HasLine(line)) << line;
  }
  EXPECT_EQ(wb.puzzleNotes.size(), 7u);
  ASSERT_TRUE(Load("diagonals.fpuzzles.json"));
  EXPECT_TRUE(HasLine("Title: Diagonals"));
  EXPECT_TRUE(HasLine("Rules: Normal sudoku rules apply; both main diagonals hold 1 to 9."));
  // A new grid is another puzzle: its notes go.
  wb.RecordGivens();
  EXPECT_TRUE(wb.puzzleNotes.empty());
}

// HoDoKu's "+" and f-puzzles' value without "given" are digits placed, not
// givens; pencil marks and deleted candidates are the candidates kept.
TEST_F(FormatReadTest, PlacedDigitsAndCandidatesAreKept) {
  ASSERT_TRUE(Load("hodoku-library.txt"));
  EXPECT_EQ(wb.puzzle.grid[0], 4);
  EXPECT_FALSE(wb.IsGiven(0));
  EXPECT_TRUE(wb.IsGiven(17));
  EXPECT_FALSE(wb.puzzle.IsCandidate(0, 1, 5));  // 512 and 912 deleted
  EXPECT_FALSE(wb.puzzle.IsCandidate(0, 1, 9));
  EXPECT_TRUE(wb.puzzle.IsCandidate(0, 1, 6));
  EXPECT_FALSE(wb.puzzle.IsCandidate(8, 8, 3));  // 399

  ASSERT_TRUE(Load("diagonals.fpuzzles.json"));
  EXPECT_EQ(wb.puzzle.grid[0], 1);
  EXPECT_FALSE(wb.IsGiven(0));
  EXPECT_TRUE(wb.IsGiven(7));
  for (int digit = 1; digit <= 9; ++digit) {
    EXPECT_EQ(wb.puzzle.IsCandidate(0, 1, digit), digit == 3 || digit == 8) << digit;
  }

  ASSERT_TRUE(Load("pencilmarks.txt"));
  EXPECT_FALSE(wb.puzzle.IsCandidate(0, 1, 1));  // struck out in the fixture
  EXPECT_FALSE(wb.puzzle.IsCandidate(0, 1, 2));
  EXPECT_TRUE(wb.puzzle.IsCandidate(0, 1, 5));
  EXPECT_TRUE(wb.IsGiven(40));  // r5c5 has one candidate left: a given
}

TEST_F(FormatReadTest, CollectionStepsThroughItsPuzzles) {
  ASSERT_TRUE(Load("collection.sdm"));
  EXPECT_TRUE(HasLine("Puzzle 1 of 3."));
  EXPECT_FALSE(StepCollection(wb, -1));
  panel.TakeLines();
  ASSERT_TRUE(StepCollection(wb, 1));
  EXPECT_TRUE(HasLine("Puzzle 2 of 3."));
  EXPECT_EQ(OneLineForm(wb.puzzle),
            ".................1.....2.3......3.2...4....5...6.1.....3......6.7..8...952.7.....");
  ASSERT_TRUE(StepCollection(wb, 1));
  EXPECT_FALSE(StepCollection(wb, 1));
  EXPECT_EQ(wb.collectionIndex, 2);
  ASSERT_TRUE(StepCollection(wb, -2));
  EXPECT_EQ(wb.collectionIndex, 0);
  // A puzzle of one text ends the collection.
  ASSERT_TRUE(PastePuzzle(wb, std::string(81, '.')));
  EXPECT_TRUE(wb.collection.empty());
  EXPECT_FALSE(StepCollection(wb, 1));
}

TEST_F(FormatReadTest, ConstraintsWithoutARuleHereAreRefusedByName) {
  Set(2, 2);
  ASSERT_TRUE(PastePuzzle(wb, "1 2 . . . . . . . . . . . . . 4"));
  const std::vector<std::uint16_t> before = wb.puzzle.grid;
  struct Case {
    const char* fixture;
    const char* line;
  };
  const Case cases[] = {
      {"cages.fpuzzles.json",
       "The f-puzzles puzzle is not read: its constraints killercage, thermometer have no rule here."},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Load(c.fixture));
    EXPECT_TRUE(HasLine("| Cannot paste puzzle! Wrong format for this boxsize. |"));
    EXPECT_TRUE(HasLine(c.line)) << c.fixture;
    EXPECT_EQ(wb.puzzle.grid, before);
    EXPECT_EQ(wb.puzzle.boxRows, 2);
  }
}

// What the command line fixes is not changed by a file: it is refused, and nothing is written.
TEST_F(FormatReadTest, ShapeLockRefusesAFormatThatStatesOtherRules) {
  wb.shapeLock = {true, 3, 3, RuleSet{Rule::X}};
  Set(3, 3, true);
  EXPECT_FALSE(Load("sudocue.sdk"));
  EXPECT_TRUE(panel.Lines().empty());
  EXPECT_EQ(wb.shapeConflict,
            "the SadMan/SudoCue .sdk states box size 3x3 and no variant rules, which the box size or rules given "
            "contradict");
  EXPECT_TRUE(Load("diagonals.fpuzzles.json"));
  EXPECT_TRUE(wb.shapeConflict.empty());
  wb.shapeLock = {true, 4, 4, RuleSet{}};
  EXPECT_FALSE(Load("diagonals.fpuzzles.json"));
  EXPECT_FALSE(wb.shapeConflict.empty());
}

// The reader's own texts read as before, whatever the formats: nine rows of
// nine keep the switches, and the letter grid needs a box size of 16 digits
// or more.
TEST_F(FormatReadTest, TheReadersOwnTextsKeepTheirRules) {
  Set(3, 3, true);
  const std::string rows =
      "4...3....\n...6..8..\n........1\n....5..9.\n.8....6..\n.7.2.....\n...1.27..\n5.3....4.\n9........\n";
  ASSERT_TRUE(PastePuzzle(wb, rows));
  EXPECT_TRUE(panel.IsChecked(Control::CheckSudokuX));
  EXPECT_FALSE(HasLine("Read as SadMan/SudoCue .sdk: box size 3x3, no variant rules."));
  // A "#" line that is no .sdk header does not make a text .sdk.
  ASSERT_TRUE(PastePuzzle(wb, "# top1465\n" + rows));
  EXPECT_TRUE(panel.IsChecked(Control::CheckSudokuX));

  Set(3, 3);
  EXPECT_FALSE(Load("letters-16x16.txt"));
  Set(4, 4);
  std::string numbers = "16 . 1";
  for (int cell = 3; cell < 256; ++cell) numbers += " .";
  ASSERT_TRUE(PastePuzzle(wb, numbers));
  EXPECT_EQ(wb.puzzle.grid[0], 16);
}

}  // namespace
}  // namespace quillion
