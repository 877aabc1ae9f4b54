// Generation on grids above 9x9 and under NC+, where the attempts thin a grid by the
// techniques of the level: every level makes a puzzle that the reference
// solver finds unique, that keeps the rules, whose givens are symmetric under
// the code asked for, and that a rater of its own rates within the band.
// The thinning's test of each removal, the ceiling solver, agrees with the
// rater: it solves a puzzle with the rater's rating as its ceiling and is
// stuck a tenth below it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generate/symmetry.h"
#include "grade/ceiling_solve.h"
#include "grade/generate_puzzle.h"
#include "grade/rater.h"
#include "grade/rating_scale.h"
#include "shell/controls.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "support/paths.h"
#include "support/reference_solver.h"
#include "support/sanitized_build.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

namespace quillion {
namespace {

// A session set up for a shape, rules and symmetry, solving in this process
// as quillion-cli generate and the window's attempts do.
struct Session {
  HeadlessPanel panel;
  Workbench wb;
  Session(const testing::RuleCase& rules, int symmetry, std::uint64_t seed) : wb(panel, seed) {
    StartUp(wb);
    ChooseBoxSize(wb, rules.boxRows, rules.boxCols);
    panel.SetChecked(Control::CheckSudokuX, rules.x);
    panel.SetChecked(Control::CheckSudokuP, rules.p);
    panel.SetChecked(Control::CheckSudokuW, rules.w);
    panel.SetChecked(Control::CheckNC, rules.nc);
    ChooseSymmetry(wb, symmetry);
    wb.embeddedSolver = true;
    wb.SyncVariants();
  }
};

// The images of (r, c) in an n x n grid under the codes used here, written
// out apart from the program's orbits.
std::vector<std::pair<int, int>> Images(int code, int n, int r, int c) {
  const int m = n - 1;
  switch (code) {
    case 4:
      return {{m - r, m - c}};
    case 5:
      return {{r, m - c}, {m - r, c}, {m - r, m - c}};
    case 7:
      return {{c, m - r}, {m - r, m - c}, {m - c, r}};
    default:
      return {};
  }
}

void ExpectSymmetric(const testing::Grid& givens, int n, int code) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      for (const auto& [ir, ic] : Images(code, n, r, c)) {
        ASSERT_EQ(givens[r * n + c] != 0, givens[ir * n + ic] != 0) << "(" << r << ", " << c << ") and its image";
      }
    }
  }
}

TEST(GenerateLevelsTest, EveryLevelIsUniqueKeepsTheRulesIsSymmetricAndRatesInItsBand) {
  const struct {
    testing::RuleCase rules;
    int symmetry;
    const char* level;
    bool slow;  // left out under the sanitizers
  } cases[] = {
      {{4, 4}, 0, "Easy", false},
      {{4, 4}, 4, "Medium", false},
      {{4, 4}, 7, "Hard", false},
      {{4, 4}, 0, "Expert", true},
      {{4, 4}, 0, "Extreme", true},
      {{3, 4}, 5, "Easy", false},
      {{3, 4}, 0, "Medium", false},
      {{3, 4}, 4, "Hard", false},
      {{3, 4}, 5, "Expert", false},
      {{3, 4}, 0, "Extreme", false},
      {{4, 4, true}, 4, "Hard", false},
      {{4, 4, false, true}, 0, "Expert", false},
      {{3, 4, false, false, false, true}, 0, "Medium", false},
  };
  for (const auto& c : cases) {
    if (c.slow && testing::kSanitizedBuild) continue;
    SCOPED_TRACE(c.rules.Name() + " " + c.level + " symmetry " + std::to_string(c.symmetry));
    Session session(c.rules, c.symmetry, 3);
    ASSERT_TRUE(ThinsByTechniques(session.wb.puzzle));
    Rater rater(session.wb);
    const RatingBand band = *LevelBand(c.level);
    const GeneratedPuzzle made = GeneratePuzzle(session.wb, rater, band);
    ASSERT_EQ(made.outcome, GenerateOutcome::Made) << made.reason;
    const testing::Grid givens(made.puzzle.grid.begin(), made.puzzle.grid.end());
    const std::vector<testing::Grid> solutions = testing::Solutions(c.rules, givens, 2);
    ASSERT_EQ(solutions.size(), 1u) << OneLineForm(made.puzzle);
    EXPECT_TRUE(testing::KeepsRules(c.rules, solutions[0]));
    ExpectSymmetric(givens, c.rules.GridSize(), c.symmetry);

    // Rated again from its givens alone, by a rater of another session.
    Session judge(c.rules, 0, 1);
    Rater again(judge.wb);
    const Rating rating = again.Rate(made.puzzle, {.lines = false});
    ASSERT_EQ(rating.verdict, RatingVerdict::Rated);
    EXPECT_TRUE(band.Holds(rating.rating)) << RatingField(rating) << " " << OneLineForm(made.puzzle);
    EXPECT_EQ(RatingField(rating), RatingField(made.rating));
  }
}

// The digits of a one-line 9x9 text.
std::vector<std::uint16_t> Digits(const std::string& text) {
  std::vector<std::uint16_t> digits;
  for (char ch : text) digits.push_back(static_cast<std::uint16_t>(ch == '.' ? 0 : ch - '0'));
  return digits;
}

// A 9x9 puzzle of each band of the sample, rated by the rater: the ceiling
// solver with that rating solves it to its solution, and with a tenth less it
// is stuck (the rater took a step of that value because nothing cheaper
// advanced).
TEST(GenerateLevelsTest, TheCeilingSolverAgreesWithTheRater) {
  std::ifstream file(testing::TestDataPath("9x9-se-bands-sample.txt"));
  ASSERT_TRUE(file);
  Session session({3, 3}, 0, 1);
  Rater rater(session.wb);
  std::string line;
  std::string lastBand;
  int checked = 0;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string band, puzzle, solution;
    fields >> band >> puzzle >> solution;
    if (band == lastBand) continue;  // the first puzzle of each band
    lastBand = band;
    SCOPED_TRACE(band + " " + puzzle);
    ASSERT_TRUE(PastePuzzle(session.wb, puzzle));
    const Rating rating = rater.Rate(session.wb.puzzle, {.lines = false});
    ASSERT_EQ(rating.verdict, RatingVerdict::Rated);
    if (rating.bySearch || rating.rating > kThinningCeilingMost) continue;  // beyond what thinning takes
    Puzzle pz = session.wb.puzzle;
    EXPECT_EQ(CeilingSolver(9, rating.rating).Solve(pz, session.wb.Poller()), CeilingVerdict::Solved);
    EXPECT_EQ(pz.grid, Digits(solution));
    pz = session.wb.puzzle;
    EXPECT_EQ(CeilingSolver(9, rating.rating - 1).Solve(pz, session.wb.Poller()), CeilingVerdict::Stuck);
    ++checked;
  }
  EXPECT_GE(checked, 4);
}

// A solved grid with the four cells of a rectangle over two boxes emptied,
// whose two digits can swap: two solutions, and no technique settles them.
TEST(GenerateLevelsTest, TheCeilingSolverNeverSolvesAPuzzleOfTwoSolutions) {
  const std::string grid = "158723469367954821294816375619238547485697132732145986976381254841572693523469718";
  std::string puzzle;
  for (int r1 = 0; r1 < 9 && puzzle.empty(); ++r1) {
    for (int r2 = r1 + 1; r2 < r1 / 3 * 3 + 3 && puzzle.empty(); ++r2) {
      for (int c1 = 0; c1 < 9 && puzzle.empty(); ++c1) {
        for (int c2 = c1 + 1; c2 < 9 && puzzle.empty(); ++c2) {
          if (grid[r1 * 9 + c1] != grid[r2 * 9 + c2] || grid[r1 * 9 + c2] != grid[r2 * 9 + c1]) continue;
          puzzle = grid;
          for (int cell : {r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2}) puzzle[cell] = '.';
        }
      }
    }
  }
  ASSERT_FALSE(puzzle.empty());
  const std::vector<std::uint16_t> digits = Digits(puzzle);
  ASSERT_EQ(testing::Solutions({3, 3}, testing::Grid(digits.begin(), digits.end()), 3).size(), 2u) << puzzle;
  Session session({3, 3}, 0, 1);
  ASSERT_TRUE(PastePuzzle(session.wb, puzzle));
  Puzzle pz = session.wb.puzzle;
  EXPECT_EQ(CeilingSolver(9, kThinningCeilingMost).Solve(pz, session.wb.Poller()), CeilingVerdict::Stuck);
}

}  // namespace
}  // namespace quillion
