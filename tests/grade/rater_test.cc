// The rater and the hint: the rated solve ends in the solution found by the
// reference solver, on the public 9x9 samples and on puzzles of other shapes
// and rules; its figures add up; the levels of the SE-rated sample; puzzles
// without one solution; the search measure, the time budget and a stop; and
// the hint's outcomes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "deduce/deduce_session.h"
#include "grade/house_steps.h"
#include "grade/rater.h"
#include "grade/rating_scale.h"
#include "shell/stop_bell.h"
#include "support/paths.h"
#include "support/sweep_share.h"
#include "support/variant_puzzles.h"

namespace quillion::testing {
namespace {

std::vector<std::vector<std::string>> DataRows(const std::string& file, char separator) {
  std::ifstream in(TestDataPath(file));
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream fieldsIn(line);
    for (std::string field; std::getline(fieldsIn, field, separator);) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

struct Rated {
  Session session;
  Rater rater;
  explicit Rated(const RuleCase& rules) : session(rules), rater(session.wb) {}

  Rating Rate(const Grid& givens, RaterOptions options = {}) {
    session.Load(givens);
    return rater.Rate(session.wb.puzzle, options);
  }
};

// The solve ends in the solution; the score is the sum of the steps, the
// rating the hardest, the deciding step the first hardest (or "search").
void ExpectRatedToTheSolution(Rated& r, const Grid& givens, const Grid& solution, const std::string& name) {
  const Rating rating = r.Rate(givens);
  ASSERT_EQ(rating.verdict, RatingVerdict::Rated) << name;
  EXPECT_EQ(Grid(rating.grid.begin(), rating.grid.end()), solution) << name;
  int score = 0, hardest = 0;
  std::string deciding = "none";
  for (const RatedStep& step : rating.steps) {
    score += step.value;
    if (step.value > hardest) hardest = step.value, deciding = step.technique;
    EXPECT_FALSE(step.line.empty()) << name << ": " << step.technique;
  }
  EXPECT_EQ(rating.score, score) << name;
  EXPECT_EQ(rating.rating, hardest) << name;
  EXPECT_EQ(rating.deciding, rating.bySearch ? "search" : deciding) << name;
}

TEST(Rater, SolvesTheSeSampleToItsSolutions) {
  Rated r(RuleCase{3, 3});
  for (const auto& row : DataRows("9x9-se-bands-sample.txt", '\t')) {
    ExpectRatedToTheSolution(r, GridFromText(row[1]), GridFromText(row[2]), row[0] + " " + row[1]);
    if (HasFatalFailure()) return;
  }
}

// Every fifth of the hard list's sample from the second (two of which need
// refutations nested in an assumption): the rated solve ends in the
// solution that the reference solver finds, and no step needs the search
// measure (the forcing chains, dynamic and nested, finish them all).
TEST(Rater, HardListSolvedToItsSolutionsWithoutTheSearchMeasure) {
  Rated r(RuleCase{3, 3});
  const auto rows = DataRows("9x9-top1465-sample.txt", '\t');
  for (std::size_t i = 1; i < rows.size(); i += 5) {
    const Grid givens = GridFromText(rows[i][0]);
    ExpectRatedToTheSolution(r, givens, *Solve(RuleCase{3, 3}, givens), rows[i][0]);
    const Rating rating = r.Rate(givens, {.lines = false});
    EXPECT_FALSE(rating.bySearch) << rows[i][0];
    if (HasFatalFailure()) return;
  }
}

TEST(Rater, SolvesVariantPuzzlesToTheirSolutions) {
  for (const VariantPuzzle& puzzle : UniqueVariantPuzzles()) {
    Rated r(puzzle.rules);
    ExpectRatedToTheSolution(r, puzzle.givens, puzzle.solution, puzzle.name);
  }
}

class RaterShapes : public ::testing::TestWithParam<RuleCase> {};

// Every rater step on its own, again and again (40 finds at most) from the
// givens: no candidate of the solution is lost. Then the whole rated solve.
TEST_P(RaterShapes, StepsLoseNoSolutionDigitAndTheSolveEndsInTheSolution) {
  const RuleCase rules = GetParam();
  if (!SweptInThisBuild(rules)) GTEST_SKIP() << rules.Name() << " is swept by the build without sanitizers";
  std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(rules.Name())));
  const TechniqueFn steps[] = {FullHouseStep,    BoxHiddenSingleStep,   LineHiddenSingleStep, PointingStep,
                               ClaimingStep,     DirectPointingStep,    DirectClaimingStep,   NakedSubsetStep,
                               HiddenSubsetStep, DirectHiddenSubsetStep};
  for (int round = 0; round < SweepShare(rules.GridSize() <= 9 ? 4 : 1); ++round) {
    const Grid solution = *RandomGrid(rules, rng);
    // Minimal NC+ puzzles leave the houses next to nothing, and minimal
    // 16x16 puzzles make the reference solver slow: some givens more keep
    // both short.
    const bool keepMore = rules.nc || rules.GridSize() > 9;
    const Grid givens = UniquePuzzle(rules, solution, rng, keepMore ? solution.size() * 2 / 5 : 0);
    Rated r(rules);
    for (const TechniqueFn step : steps) {
      for (int size = 1; size <= 3; ++size) {
        r.session.Load(givens);
        r.session.wb.verboseLog = size == 2;
        for (int call = 0; call < 40; ++call) {
          const int before = r.session.wb.puzzle.candCount;
          r.session.Run(step, size);
          r.session.panel.TakeLines();
          ASSERT_EQ(SoundnessFault(r.session.wb.puzzle, solution), "") << rules.Name() << " size " << size;
          if (r.session.wb.puzzle.candCount == before) break;
        }
      }
    }
    ExpectRatedToTheSolution(r, givens, solution, rules.Name());
  }
}

INSTANTIATE_TEST_SUITE_P(BoxShapesAndVariants, RaterShapes,
                         ::testing::Values(Rules(2, 2), Rules(2, 2, "XPW"), Rules(2, 3), Rules(3, 2, "P"),
                                           Rules(2, 3, "N"), Rules(3, 3, "X"), Rules(3, 3, "P"), Rules(3, 3, "W"),
                                           Rules(3, 3, "N"), Rules(3, 3, "XPN"), Rules(3, 4), Rules(4, 4, "XW")),
                         [](const ::testing::TestParamInfo<RuleCase>& param) { return ParamName(param.param); });

// The sample of the five SE bands: the easy, medium and diabolical bands get
// their level every time, and most puzzles of all bands do.
TEST(Rater, LevelsOfTheSeSample) {
  const std::string bands[] = {"easy", "medium", "hard1", "hard2", "diabolical"};
  Rated r(RuleCase{3, 3});
  int matching = 0, count = 0;
  for (const auto& row : DataRows("9x9-se-bands-sample.txt", '\t')) {
    const Rating rating = r.Rate(GridFromText(row[1]), {.lines = false});
    const int band = static_cast<int>(std::find(std::begin(bands), std::end(bands), row[0]) - std::begin(bands));
    const int level = static_cast<int>(LevelOf(rating.rating));
    ++count;
    matching += level == band;
    if (band != 2 && band != 3) {
      EXPECT_EQ(level, band) << row[0] << " " << row[1];
    }
  }
  EXPECT_GE(matching * 10, count * 7) << matching << " of " << count;
}

// SE 5.0 and up is Extreme here too, whether a technique or the search
// measure set the rating.
TEST(Rater, DiabolicalSampleIsExtreme) {
  Rated r(RuleCase{3, 3});
  for (const auto& row : DataRows("9x9-se-diabolical-sample.txt", '\t')) {
    const Rating rating = r.Rate(GridFromText(row[1]), {.lines = false});
    EXPECT_EQ(LevelOf(rating.rating), Level::Extreme) << row[0] << " " << row[1] << ": " << RatingField(rating);
  }
}

TEST(Rater, PuzzlesWithoutOneSolutionAreNotRated) {
  Rated r(RuleCase{3, 3});
  for (const auto& row : DataRows("9x9-solution-counts.txt", ':')) {
    const Rating rating = r.Rate(GridFromText(row[0]), {.lines = false});
    const RatingVerdict expected = row[1] == "0"   ? RatingVerdict::NoSolution
                                   : row[1] == "1" ? RatingVerdict::Rated
                                                   : RatingVerdict::Multiple;
    EXPECT_EQ(rating.verdict, expected) << row[0];
  }
}

// A puzzle of the hard list that no forcing chain of singles finishes: a
// candidate falls only to refutations nested in its assumption, a nested
// forcing chain, 9.5 as SE 1.2.1.3 rates it, and not marked: the search
// measure is not needed.
TEST(Rater, NestedRefutationsAreANestedForcingChain) {
  const std::string second = DataRows("9x9-top1465-sample.txt", '\t')[1][0];
  Rated r(RuleCase{3, 3});
  const Rating rating = r.Rate(GridFromText(second));
  ASSERT_EQ(rating.verdict, RatingVerdict::Rated);
  EXPECT_FALSE(rating.bySearch);
  EXPECT_EQ(rating.deciding, "Nested Forcing Chain");
  EXPECT_EQ(RatingField(rating), "9.5");
  EXPECT_EQ(LevelOf(rating.rating), Level::Extreme);
  EXPECT_EQ(Grid(rating.grid.begin(), rating.grid.end()), *Solve(RuleCase{3, 3}, GridFromText(second)));
}

// The Patterns Game's triple of puzzles of top1465 and diabolical.txt where
// ER, EP and ED differ, each as Sudoku Explainer 1.2.1.3 gives it (run side
// by side): the pearl ends with the first placement, the diamond is the
// first step, a unique rectangle's or a chain's where no single starts.
// Where the time budget leaves the whole solve to the search measure, every
// value is marked.
TEST(Rater, TripleOfPuzzlesWhoseMeasuresDiffer) {
  const std::pair<const char*, const char*> cases[] = {
      {"..1...5.....2.9......8..3..53..4...........726.........2.1...894...3.............", "4.5/3.4/2.6"},
      {"....1..2.4..9.......9..2..38...2....6..3..5...3.4.6.1....1.985.58.....4.........6", "6.6/2.8/2.6"},
      {".2.4....94..189.......62.5......63..3..94.5.......8.1..........8.2..4...964.....7", "7.1/5.0/2.6"},
      {".58....9.4..9....2.....4..8..37.1.5.....9.....4.3.67..6..2.....9....3..5.7....68.", "7.4/7.3/2.6"},
      {"...8..7......7..194.7..265.1....9....24.3.97....6....1.539..1.484..6......2..5...", "7.2/7.1/6.6"},
  };
  Rated r(RuleCase{3, 3});
  for (const auto& [puzzle, triple] : cases) {
    const Rating rating = r.Rate(GridFromText(puzzle), {.lines = false});
    EXPECT_EQ(TripleField(rating), triple) << puzzle;
  }
  const Rating searched =
      r.Rate(GridFromText(cases[0].first), {.lines = false, .budget = std::chrono::milliseconds(0)});
  ASSERT_TRUE(searched.bySearch);
  EXPECT_EQ(TripleField(searched), RatingField(searched) + "/0.0+/0.0+");
}

// The first puzzle of the hard list needs a refutation by singles: a
// contradiction forcing chain, and a dynamic one (its singles need removals
// of the chain's own), worth 8.5 plus the bonus of every node it rests on:
// 9.0, as SE 1.2.1.3 rates it; not marked.
TEST(Rater, RefutationBySinglesIsAForcingChain) {
  const std::string first = DataRows("9x9-top1465-sample.txt", '\t')[0][0];
  Rated r(RuleCase{3, 3});
  const Rating rating = r.Rate(GridFromText(first));
  ASSERT_EQ(rating.verdict, RatingVerdict::Rated);
  EXPECT_FALSE(rating.bySearch);
  EXPECT_EQ(rating.deciding, "Contradiction Forcing Chain");
  EXPECT_EQ(RatingField(rating), "9.0");
  for (const RatedStep& step : rating.steps) EXPECT_NE(step.technique, "search");
  EXPECT_EQ(Grid(rating.grid.begin(), rating.grid.end()), *Solve(RuleCase{3, 3}, GridFromText(first)));
}

// A puzzle of the medium band checked by hand: in box 7 the 1 lies in
// column 2, so r2c2, r5c2 and r6c2 cannot be 1, which leaves r3c1 the only 1
// of box 1. The step places that 1 and keeps the pointing's eliminations for
// later.
const char* const kDirectPointing = ".6.3.17..3.7..89.5..2..5....78.....9.........5.....82....7..1..8.65..3.7..34.9.5.";

TEST(Rater, DirectPointingPlacesItsSingle) {
  Rated r(RuleCase{3, 3});
  const Rating rating = r.Rate(GridFromText(kDirectPointing));
  EXPECT_EQ(rating.rating, 17);
  EXPECT_EQ(rating.deciding, "Direct Pointing");
  const auto direct = std::find_if(rating.steps.begin(), rating.steps.end(),
                                   [](const RatedStep& step) { return step.technique == "Direct Pointing"; });
  ASSERT_NE(direct, rating.steps.end());
  EXPECT_EQ(direct->line,
            "direct box 7 candidates for number 1 all in column 2 (pointing): r2c2 r5c2 r6c2 <> 1; hidden single in "
            "box 1: r3c1 = 1");
  // Only the single changed; the pointing's places and the cells that would
  // lose the 1 are its causes.
  EXPECT_EQ(direct->cells.changed, (std::vector<int>{2 * 9 + 0}));
  for (int cell : {1 * 9 + 1, 4 * 9 + 1, 5 * 9 + 1}) {
    EXPECT_NE(std::find(direct->cells.causes.begin(), direct->cells.causes.end(), cell), direct->cells.causes.end());
  }
}

// A direct pointing counts only a single in a box, a direct claiming only
// one in a line of the claiming line's kind, a direct hidden subset only one
// in its own house, as Sudoku Explainer rates them. Here the pointing of box
// 9 leaves r4c1 the only 7 of column 1 (not of a box), and the claimings of
// the others leave singles in a column for a row, or in a row for a column:
// SE needs a direct hidden triple or a pointing for each.
TEST(Rater, DirectStepsCountOnlySinglesInAHouseOfTheSourcesKind) {
  const struct {
    const char* puzzle;
    int rating;
    const char* deciding;
  } cases[] = {
      {"57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19", 25, "Direct Hidden Triple"},
      {"..9..3...71.......8..7953...5...98..2.7...9.6..65...7...5812..9.......42...9..6..", 25, "Direct Hidden Triple"},
      {".....6..7..7.5.....54.9.1...9.3.4.8...3.6.7...1.9.7.5...6.8.41.....7.9..9..1.....", 26, "Pointing"},
  };
  Rated r(RuleCase{3, 3});
  for (const auto& c : cases) {
    const Rating rating = r.Rate(GridFromText(c.puzzle));
    EXPECT_EQ(rating.rating, c.rating) << c.puzzle;
    EXPECT_EQ(rating.deciding, c.deciding) << c.puzzle;
  }
}

// Below the chains every puzzle of the SE sample gets the rating Sudoku
// Explainer 1.2.1.3 itself gives it (measured with it: the bank's own bands
// come from an SE fork).
TEST(Rater, MatchesSudokuExplainerBelowTheChainsOnTheSeSample) {
  Rated r(RuleCase{3, 3});
  int compared = 0;
  for (const auto& row : DataRows("9x9-se-bands-sample-se1213.txt", '\t')) {
    const int se = static_cast<int>(std::lround(std::stod(row[1]) * 10));
    if (se >= 45) continue;
    ++compared;
    const Rating rating = r.Rate(GridFromText(row[0]), {.lines = false});
    EXPECT_EQ(rating.rating, se) << row[0] << " SE " << row[1] << " " << row[2] << ", here " << rating.deciding;
  }
  EXPECT_EQ(compared, 80);
}

// Puzzles whose hardest step Sudoku Explainer 1.2.1.3 rates as a unique
// rectangle, a unique loop or a BUG, one of each type it names (measured
// with it): the rater proves them unique first, so it takes these steps
// too, with SE's value, and the rated solve still ends in the solution.
TEST(Rater, UniquenessStepsGetSudokuExplainersValues) {
  Rated r(RuleCase{3, 3});
  for (const auto& row : DataRows("9x9-se-uniqueness-sample.txt", '\t')) {
    const Grid givens = GridFromText(row[0]);
    const Rating rating = r.Rate(givens, {.lines = false});
    EXPECT_EQ(RatingText(rating.rating), row[1]) << row[0] << " " << row[2];
    EXPECT_EQ(rating.deciding, row[2].starts_with("BUG") ? "BUG" : "Unique Rectangle") << row[0];
    EXPECT_EQ(Grid(rating.grid.begin(), rating.grid.end()), *Solve(RuleCase{3, 3}, givens)) << row[0];
  }
}

// Puzzles whose hardest step Sudoku Explainer 1.2.1.3 rates as one of its
// chains (measured with it, two of each class: Turbot Fish, forcing
// X-chains, Y-cycles, cycles and forcing chains of cell and house links, cell
// and region forcing chains) get SE's rating.
TEST(Rater, ChainsGetSudokuExplainersValues) {
  Rated r(RuleCase{3, 3});
  for (const auto& row : DataRows("9x9-se-chains-sample.txt", '\t')) {
    const Grid givens = GridFromText(row[0]);
    const Rating rating = r.Rate(givens, {.lines = false});
    EXPECT_EQ(RatingText(rating.rating), row[1]) << row[0] << " " << row[2] << ", here " << rating.deciding;
    EXPECT_FALSE(rating.bySearch) << row[0];
    EXPECT_EQ(Grid(rating.grid.begin(), rating.grid.end()), *Solve(RuleCase{3, 3}, givens)) << row[0];
  }
}

// The steps of each type as the rated solve logs them, with their values.
// (SE rates the third puzzle 4.6: its path meets a type 3 with a triple.)
TEST(Rater, UniquenessStepsOfEveryType) {
  const struct {
    const char* puzzle;
    int rating;
    const char* deciding;
    const char* step;  // the start of a step line of the rated solve
  } cases[] = {
      {"6.......2..59.84...1..7..5..4.....2..9245168....2.6......7.9.....8.6.1..7.......4", 45, "Unique Rectangle",
       "4.5  Unique Rectangle type 1 (3,6) at r7c2 r7c8 r9c2 r9c8: r9c8 <> 3, r9c8 <> 6"},
      {"..............1..2..3....45......6....5.3.....7...81.....45...3.6........8....7..", 45, "Unique Rectangle",
       "4.5  Unique Rectangle type 2 (1,9) at r4c4 r4c5 r9c4 r9c5 with extra 7: r4c9 <> 7, r5c6 <> 7"},
      {"........1.......2...3..4........35...1..6....7.....4.8....9......5...3..2..71....", 45, "Unique Rectangle",
       "4.5  Unique Rectangle type 3 (7,9) at r5c8 r5c9 r8c8 r8c9 with naked subset (2,6) in row 8"},
      {"................12..3.45........1.....6...5...5.2.7.......8.....1.....7.4...9.3..", 45, "Unique Rectangle",
       "4.5  Unique Rectangle type 4 (4,9) at r1c2 r1c7 r2c2 r2c7 with 4 locked in column 7"},
      {"..............1..2..3.4..5............6..7.3..8...91.....53..6..1..6.....9.......", 46, "Unique Rectangle",
       "4.6  Unique Loop type 1 (2,8) at r7c3 r7c6 r8c3 r8c8 r9c6 r9c8: r7c3 <> 2, r7c3 <> 8"},
      {".7.....9...19.67.....437...5.......3...265...6.73.19.5...5.9...3.5...4.2.........", 46, "Unique Rectangle",
       "4.6  Unique Loop type 2 (1,6)"},
      {"................12..3.45........63.4.1.2.....7.....5.....1...8...4..3....9.......", 47, "Unique Rectangle",
       "4.7  Unique Loop type 2 (8,9)"},
      {"983...751.2.5.7.4..7.....2.....3.....3.1.4.7....2.8.............16...39...27936..", 56, "BUG",
       "5.6  BUG type 1 with extras r7c9 (5): r7c9 <> 2, r7c9 <> 7"},
      {".8....51...53....9....1...2.4.2....759.....212....5.3.1...9....8....41...54....9.", 57, "BUG",
       "5.7  BUG type 2 with extras r4c3 (8) r6c7 (8): r4c7 <> 8, r6c3 <> 8"},
      {"4..7.8..18.5.6.3.7..6.3.4...4.....3...2...8...78...16..63...71..8.9.6.4.....8....", 57, "BUG",
       "5.7  BUG type 4 with extras r7c4 (4) r7c6 (5), 2 locked in row 7: r7c4 <> 5, r7c6 <> 4"},
  };
  Rated r(RuleCase{3, 3});
  for (const auto& c : cases) {
    const Grid givens = GridFromText(c.puzzle);
    const Rating rating = r.Rate(givens);
    EXPECT_EQ(rating.rating, c.rating) << c.puzzle;
    EXPECT_EQ(rating.deciding, c.deciding) << c.puzzle;
    EXPECT_TRUE(std::any_of(
        rating.steps.begin(), rating.steps.end(),
        [&](const RatedStep& step) { return (RatingText(step.value) + "  " + step.line).starts_with(c.step); }))
        << c.puzzle << ": no step " << c.step;
    EXPECT_EQ(Grid(rating.grid.begin(), rating.grid.end()), *Solve(RuleCase{3, 3}, givens)) << c.puzzle;
  }
}

// A ceiling ends the rating at the first step above it; at or above the
// rating it changes nothing.
TEST(Rater, CeilingCutsTheRatingAtTheFirstStepAboveIt) {
  const Grid givens = GridFromText(kDirectPointing);
  Rated r(RuleCase{3, 3});
  const Rating full = r.Rate(givens);
  ASSERT_EQ(full.rating, 17);
  EXPECT_FALSE(full.cut);
  const Rating same = r.Rate(givens, {.lines = true, .ceiling = 17});
  EXPECT_FALSE(same.cut);
  EXPECT_EQ(same.score, full.score);
  const Rating cut = r.Rate(givens, {.lines = true, .ceiling = 15});
  EXPECT_TRUE(cut.cut);
  EXPECT_EQ(cut.rating, 17);
  ASSERT_FALSE(cut.steps.empty());
  EXPECT_EQ(cut.steps.back().technique, "Direct Pointing");
  EXPECT_LT(cut.steps.size(), full.steps.size());
}

TEST(Rater, ZeroBudgetMarksTheRatingAndStillEndsInTheSolution) {
  const std::vector<std::string> row = DataRows("9x9-se-bands-sample.txt", '\t').front();
  Rated r(RuleCase{3, 3});
  const Rating rating = r.Rate(GridFromText(row[1]), {.lines = true, .budget = std::chrono::milliseconds(0)});
  EXPECT_TRUE(rating.bySearch);
  EXPECT_EQ(rating.deciding, "search");
  EXPECT_EQ(Grid(rating.grid.begin(), rating.grid.end()), GridFromText(row[2]));
}

TEST(Rater, StopRequestEndsTheRating) {
  const std::vector<std::string> row = DataRows("9x9-se-bands-sample.txt", '\t').front();
  Rated r(RuleCase{3, 3});
  r.session.wb.stopRequested = true;
  EXPECT_EQ(r.Rate(GridFromText(row[1])).verdict, RatingVerdict::Stopped);
}

// The time budget counts from the start, the count of the solutions
// included, and is looked at while that count runs (every 100 ms, on a
// workbench that listens to a ticking bell as the window's and
// quillion-cli's do): a count that outlasts it leaves the puzzle unrated
// and the hint without a step. A formula too large to count at all is not
// rated either, at once. (Nearly empty grids: their counts go to CaDiCaL.)
TEST(Rater, TheTimeBudgetCoversTheCountOfTheSolutions) {
  using std::chrono::milliseconds;
  StopBell bell;
  const BellTicker ticker(bell, kBellTick);
  const struct {
    int box;
    bool hint;
    milliseconds budget;  // negative: the default
  } cases[] = {
      {10, false, milliseconds(300)},  // the count takes CaDiCaL seconds
      {10, true, milliseconds(1)},     // the count cut at once, and no time left for the techniques
      {15, false, milliseconds(-1)},   // over 40 million clauses even in the compact form
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.box * c.box) + (c.hint ? " hint" : " rating"));
    Rated r(RuleCase{c.box, c.box});
    r.session.wb.ListenTo(&bell);
    r.session.Load(testing::SparseGrid(c.box));
    const auto start = std::chrono::steady_clock::now();
    if (c.hint) {
      EXPECT_EQ(r.rater.NextStep(r.session.wb.puzzle, c.budget).outcome, Rater::HintOutcome::OutOfTime);
    } else {
      EXPECT_EQ(r.rater.Rate(r.session.wb.puzzle, {.lines = false, .budget = c.budget}).verdict,
                RatingVerdict::Unsettled);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  }
}

TEST(Rater, EveryOwnTechniqueHasAValueAndTheRungsAscend) {
  for (const Technique& t : AllTechniques()) {
    if (IsOwnMethod(t.method)) {
      EXPECT_TRUE(ValueOfTechnique(t.name)) << t.name;
    }
  }
  for (int n : {4, 9, 16, 25}) {
    const std::vector<Rung> rungs = RungsFor(n);
    EXPECT_TRUE(std::is_sorted(rungs.begin(), rungs.end(),
                               [](const Rung& a, const Rung& b) { return a.LeastValue() < b.LeastValue(); }));
  }
}

// The hint is the rated solve's first step, and changes nothing.
TEST(Hint, IsTheFirstStepOfTheRatedSolve) {
  for (const auto& row : DataRows("9x9-se-bands-sample.txt", '\t')) {
    Rated r(RuleCase{3, 3});
    const Rating rating = r.Rate(GridFromText(row[1]));
    r.session.Load(GridFromText(row[1]));
    const Puzzle before = r.session.wb.puzzle;
    const Rater::Hint hint = r.rater.NextStep(r.session.wb.puzzle);
    ASSERT_EQ(hint.outcome, Rater::HintOutcome::Step);
    EXPECT_EQ(hint.step.line, rating.steps.front().line);
    EXPECT_EQ(hint.step.value, rating.steps.front().value);
    EXPECT_EQ(r.session.wb.puzzle.grid, before.grid);
    EXPECT_EQ(r.session.wb.puzzle.candCount, before.candCount);
  }
}

TEST(Hint, PlainOutcomes) {
  const std::vector<std::string> row = DataRows("9x9-se-bands-sample.txt", '\t').front();
  const Grid solution = GridFromText(row[2]);
  Rated r(RuleCase{3, 3});
  r.session.Load(solution);
  EXPECT_EQ(r.rater.NextStep(r.session.wb.puzzle).outcome, Rater::HintOutcome::Solved);

  // A wrong digit in an empty cell of the puzzle: no solution.
  Grid wrong = GridFromText(row[1]);
  const int cell = static_cast<int>(std::find(wrong.begin(), wrong.end(), 0) - wrong.begin());
  wrong[cell] = solution[cell] % 9 + 1;
  r.session.Load(wrong);
  EXPECT_EQ(r.rater.NextStep(r.session.wb.puzzle).outcome, Rater::HintOutcome::NoSolution);

  // The empty grid: every candidate everywhere, nothing to deduce.
  r.session.Load(Grid(81, 0));
  EXPECT_EQ(r.rater.NextStep(r.session.wb.puzzle).outcome, Rater::HintOutcome::Stuck);
}

}  // namespace
}  // namespace quillion::testing
