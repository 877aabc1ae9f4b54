// Hint works from the position as shown: the digits and the candidates as
// they stand. After a Solve that the techniques could not finish it proposes
// a step on the candidates left, not one they already took; candidates that
// have lost a solution digit get a line naming the cells instead of a step
// on a false position; candidates left behind by the digits are rebuilt; a
// wrong digit is named as before.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "grade/hint_command.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "textio/puzzle_commands.h"

namespace quillion {
namespace {

// SE 7.2, from tests/data/9x9-se-diabolical-sample.txt: the techniques of a
// Solve leave it with cells open, after a pointing on 1 in box 1 among others.
const std::string kDiabolical = "083020090000800100029300008000098700070000060006740000300006980002005000010030540";
// Rated 1.7 by SE, with its solution.
const std::string kPuzzle = "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19";
const std::string kSolution = "574268193832915764691437528753624981126789345948351276319876452485192637267543819";

struct Bench {
  HeadlessPanel panel;
  Workbench wb{panel, 1};
  explicit Bench(const std::string& puzzle) {
    StartUp(wb);
    EXPECT_TRUE(PastePuzzle(wb, puzzle));
    panel.TakeLines();
  }
  std::string Hint() {
    ClickButton(wb, Control::BHint);
    const std::vector<std::string> lines = panel.TakeLines();
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? "" : lines.back();
  }
  bool Candidate(int row, int col, int digit) const { return BigTest(wb.puzzle.cellCands[row * 9 + col], digit - 1); }
};

// What a step's line claims, read from the line itself: the placements
// "r4c6 = 7" and the eliminations "r5c1 r6c1 <> 1" or "r9c1 <> (4,7)".
struct Claims {
  struct Candidate {
    int row, col, digit;
  };
  std::vector<Candidate> placed, eliminated;
};

Claims ClaimsOf(const std::string& line) {
  Claims claims;
  const std::regex placement(R"(r(\d+)c(\d+) = (\d+))");
  for (std::sregex_iterator it(line.begin(), line.end(), placement), end; it != end; ++it) {
    claims.placed.push_back({std::stoi((*it)[1]) - 1, std::stoi((*it)[2]) - 1, std::stoi((*it)[3])});
  }
  const std::regex elimination(R"(((?:r\d+c\d+ )+)<> (\d+|\([\d,]+\)))");
  const std::regex cell(R"(r(\d+)c(\d+))"), digit(R"(\d+)");
  for (std::sregex_iterator it(line.begin(), line.end(), elimination), end; it != end; ++it) {
    const std::string cells = (*it)[1], digits = (*it)[2];
    for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != end; ++c) {
      for (std::sregex_iterator d(digits.begin(), digits.end(), digit); d != end; ++d) {
        claims.eliminated.push_back({std::stoi((*c)[1]) - 1, std::stoi((*c)[2]) - 1, std::stoi(d->str())});
      }
    }
  }
  return claims;
}

TEST(HintTest, AfterSolveTheHintIsAStepOnTheCandidatesLeft) {
  Bench b(kDiabolical);
  ASSERT_FALSE(b.panel.IsChecked(Control::CheckSATSolver));
  ClickButton(b.wb, Control::BSATSolver);
  b.panel.TakeLines();
  ASSERT_LT(b.wb.puzzle.placedCount, 81);
  const std::string line = b.Hint();
  const Claims claims = ClaimsOf(line);
  ASSERT_FALSE(claims.placed.empty() && claims.eliminated.empty()) << line;
  for (const auto& p : claims.placed) {
    EXPECT_EQ(b.wb.puzzle.grid[p.row * 9 + p.col], 0) << line;
    EXPECT_TRUE(b.Candidate(p.row, p.col, p.digit)) << line;
  }
  // A step removes something that the grid still shows.
  if (claims.placed.empty()) {
    bool removes = false;
    for (const auto& e : claims.eliminated) removes = removes || b.Candidate(e.row, e.col, e.digit);
    EXPECT_TRUE(removes) << line;
  }
}

// Every candidate of the first row's empty cells taken away but its lowest:
// the cells whose lowest candidate is not the solution's digit are named
// and marked, the lines of the rater's step nowhere.
TEST(HintTest, CandidatesThatLostASolutionDigitAreNamed) {
  Bench b(kPuzzle);
  Puzzle& p = b.wb.puzzle;
  std::vector<int> lost;
  for (int c = 0; c < 9; ++c) {
    if (p.grid[c] != 0) continue;
    int lowest = 0;
    while (!BigTest(p.cellCands[c], lowest)) ++lowest;
    for (int d = lowest + 1; d < 9; ++d) p.EliminateCandidate(0, c, d);
    if (lowest + 1 != kSolution[c] - '0') lost.push_back(c);
  }
  ASSERT_FALSE(lost.empty());
  EXPECT_EQ(b.Hint(), LostCandidatesLine(lost, 9));
  ASSERT_NE(b.wb.HintCells(), nullptr);
  EXPECT_EQ(b.wb.HintCells()->changed, lost);
}

TEST(HintTest, LostCandidatesLines) {
  const struct {
    std::vector<int> cells;
    std::string line;
  } cases[] = {
      {{0}, "The candidates shown have lost a solution digit in r1c1."},
      {{0, 10}, "The candidates shown have lost a solution digit in r1c1 and r2c2."},
      {{0, 10, 80}, "The candidates shown have lost a solution digit in r1c1, r2c2 and r9c9."},
      {{0, 1, 2, 3}, "The candidates shown have lost a solution digit in r1c1, r1c2, r1c3 and 1 more cell."},
      {{0, 1, 2, 3, 4}, "The candidates shown have lost a solution digit in r1c1, r1c2, r1c3 and 2 more cells."},
      {{}, std::string(kHintCandidatesNoSolution)},
  };
  for (const auto& c : cases) EXPECT_EQ(LostCandidatesLine(c.cells, 9), c.line);
}

TEST(HintTest, PositionsWithoutASolution) {
  // An empty grid whose first row has lost every 1: of the many solutions
  // of its digits, the one found puts its 1 in one cell of that row.
  {
    Bench b(std::string(81, '.'));
    for (int c = 0; c < 9; ++c) b.wb.puzzle.EliminateCandidate(0, c, 0);
    EXPECT_TRUE(
        std::regex_match(b.Hint(), std::regex(R"(The candidates shown have lost a solution digit in r1c\d\.)")));
  }
  // A wrong digit goes before the candidates: the digits have no solution.
  {
    std::string wrong = kPuzzle;
    wrong[2] = '9';  // the solution has 4 there
    Bench b(wrong);
    for (int d = 1; d < 9; ++d) b.wb.puzzle.EliminateCandidate(0, 3, d);
    EXPECT_EQ(b.Hint(), kHintNoSolution);
    EXPECT_EQ(b.wb.HintCells(), nullptr);
  }
}

// A digit put into the grid without the candidates (as Shuffle Grid or a
// solver answer leave them): the candidates no longer describe the grid and
// are rebuilt, so the hint is that of the position read afresh.
TEST(HintTest, CandidatesLeftBehindByTheDigitsAreRebuilt) {
  Bench b(kPuzzle);
  b.wb.puzzle.grid[2] = static_cast<std::uint16_t>(kSolution[2] - '0');
  std::string placed = kPuzzle;
  placed[2] = kSolution[2];
  Bench fresh(placed);
  EXPECT_EQ(b.Hint(), fresh.Hint());
}

}  // namespace
}  // namespace quillion
