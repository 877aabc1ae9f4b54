// Soundness of every technique and of both drivers: on puzzles made from a
// known valid grid S by emptying random cells, no technique may ever remove a
// candidate that S holds or place a digit that differs from S. S need not be
// the only solution: every deduction holds in every solution that the
// current candidates still allow, and S is one of them.
//
// Each technique runs alone, again and again until it changes nothing (with
// and without stopAtFirst and verboseLog), on fresh candidates and on the
// candidates that the simple techniques leave; then random sequences of
// techniques run on the same puzzle; then both drivers run with every method
// on. Box shapes 2x2 to 5x5 (square and not, and one box one row high or one
// column wide) with every variant, alone and together.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "deduce/driver.h"
#include "deduce/technique.h"
#include "deduce_session.h"
#include "support/sweep_share.h"
#include "support/variant_puzzles.h"

namespace quillion::testing {
namespace {

constexpr int kLargestSize = 4;

::testing::AssertionResult Sound(const Session& s, const Grid& solution, const std::string& after) {
  const std::string fault = SoundnessFault(s.wb.puzzle, solution);
  if (fault.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "after " << after << ": " << fault;
}

std::string CallName(const Technique& t, int size, bool stopAtFirst) {
  return std::string(t.name) + "(" + std::to_string(size) + ")" + (stopAtFirst ? " stopAtFirst" : "");
}

// Every technique that eliminated something at least once, to show that the
// puzzles exercise them all.
using Productive = std::set<std::string_view>;

// Runs one technique until a call changes nothing, checking after each call.
::testing::AssertionResult RepeatAlone(Session& s, const Technique& t, int size, bool stopAtFirst, const Grid& solution,
                                       Productive& productive) {
  s.wb.stopAtFirst = stopAtFirst;
  for (int call = 0; call < s.wb.puzzle.varCount; ++call) {
    const int before = s.wb.puzzle.candCount;
    s.Run(t.run, size);
    s.panel.TakeLines();
    if (auto sound = Sound(s, solution, CallName(t, size, stopAtFirst)); !sound) return sound;
    if (s.wb.puzzle.candCount == before) return ::testing::AssertionSuccess();
    productive.insert(t.name);
  }
  return ::testing::AssertionFailure() << CallName(t, size, stopAtFirst) << " never stops changing the candidates";
}

std::vector<int> SizesOf(const Technique& t) {
  if (!SizeLimitOf(t.method)) return {0};
  std::vector<int> sizes(kLargestSize);
  std::iota(sizes.begin(), sizes.end(), 1);
  return sizes;
}

// Every technique alone, from the state that prepare() leaves.
template <typename Prepare>
void EachTechniqueAlone(Session& s, const Grid& givens, const Grid& solution, Productive& productive, Prepare prepare) {
  for (const Technique& t : AllTechniques()) {
    // A sweep of forcing chains from every start costs seconds at 25x25,
    // and their soundness does not hang on the grid size: chain_soundness_test
    // shows them up to 16x16, and the random sequences below still call them.
    if (t.method == Method::ForcingChains && s.wb.puzzle.gridSize > 16) continue;
    for (int size : SizesOf(t)) {
      for (bool stopAtFirst : {false, true}) {
        s.Load(givens);
        prepare();
        ASSERT_TRUE(Sound(s, solution, "preparing"));
        s.wb.verboseLog = stopAtFirst;  // the log text is built on one of the two runs
        ASSERT_TRUE(RepeatAlone(s, t, size, stopAtFirst, solution, productive));
      }
    }
  }
}

// Random technique calls, with random sizes and flags, checked after each.
void RandomSequence(Session& s, const Grid& givens, const Grid& solution, std::mt19937& rng) {
  s.Load(givens);
  const auto techniques = AllTechniques();
  for (int step = 0; step < 150 && s.wb.puzzle.candCount < s.wb.puzzle.varCount; ++step) {
    const Technique& t = techniques[rng() % techniques.size()];
    const int size = SizeLimitOf(t.method) ? 1 + static_cast<int>(rng() % kLargestSize) : 0;
    s.wb.stopAtFirst = rng() % 2 == 0;
    s.wb.verboseLog = rng() % 4 == 0;
    s.Run(t.run, size);
    s.panel.TakeLines();
    ASSERT_TRUE(Sound(s, solution, CallName(t, size, s.wb.stopAtFirst) + " at step " + std::to_string(step)));
  }
}

void BothDrivers(Session& s, const Grid& givens, const Grid& solution) {
  s.SetMethods(true, kLargestSize);
  s.Load(givens);
  s.wb.stopAtFirst = false;
  const int left = RunDeduction(s.wb);
  ASSERT_TRUE(Sound(s, solution, "RunDeduction"));
  EXPECT_EQ(left, s.wb.puzzle.cellCount - s.wb.puzzle.placedCount);

  for (bool verbose : {false, true}) {
    s.panel.SetChecked(Control::CheckVerbose, verbose);
    s.Load(givens);
    EXPECT_TRUE(RunDeductionStepwise(s.wb));
    s.panel.TakeLines();
    ASSERT_TRUE(Sound(s, solution, verbose ? "RunDeductionStepwise, verbose" : "RunDeductionStepwise"));
    // Both forms run the same techniques to the same fixpoint of progress.
    EXPECT_EQ(s.wb.puzzle.cellCount - s.wb.puzzle.placedCount, left);
  }
}

class Soundness : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Soundness, NoTechniqueRemovesASolutionDigit) {
  const RuleCase rules = GetParam();
  if (!SweptInThisBuild(rules)) GTEST_SKIP() << rules.Name() << " is swept by the build without sanitizers";
  std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(rules.Name())));
  const int cells = rules.GridSize() * rules.GridSize();
  Productive productive;
  const std::optional<Grid> first = RandomGrid(rules, rng);
  ASSERT_TRUE(first) << rules.Name() << " has a valid grid";
  for (int round = 0; round < SweepShare(2); ++round) {
    const std::optional<Grid> solution = round == 0 ? *first : ShuffleGrid(rules, *first, rng);
    ASSERT_TRUE(KeepsRules(rules, *solution));
    for (double emptied : kSanitizedBuild ? std::vector<double>{0.6} : std::vector<double>{0.5, 0.7}) {
      std::vector<int> order(cells);
      std::iota(order.begin(), order.end(), 0);
      std::shuffle(order.begin(), order.end(), rng);
      order.resize(static_cast<size_t>(emptied * cells));
      const Grid givens = WithoutCells(*solution, order);
      SCOPED_TRACE(rules.Name() + ", " + std::to_string(order.size()) + " cells emptied, round " +
                   std::to_string(round));

      Session s(rules);
      EachTechniqueAlone(s, givens, *solution, productive, [] {});
      EachTechniqueAlone(s, givens, *solution, productive, [&] {
        // The state in which the simple techniques are stuck.
        s.SetMethods(false, 1);
        for (Control c :
             {Control::CheckHiddenSingles, Control::CheckNakedSingles, Control::CheckBlockLineInteraction}) {
          s.panel.SetChecked(c, true);
        }
        s.wb.stopAtFirst = false;
        RunDeduction(s.wb);
      });
      // A generator of its own, so that the puzzles do not hang on the
      // number of techniques in the table.
      std::mt19937 sequenceRng(rng());
      RandomSequence(s, givens, *solution, sequenceRng);
      BothDrivers(s, givens, *solution);
      if (HasFatalFailure()) return;
    }
  }
  if (kSanitizedBuild) return;
  // Every specified technique found something, except that boxes one row
  // high (one column wide) leave the box-line techniques along that line
  // nothing. (This project's own techniques run here too; own_techniques_test
  // shows them productive on puzzles that need them.)
  Productive expected;
  for (const Technique& t : AllTechniques()) {
    if (!IsOwnMethod(t.method)) expected.insert(t.name);
  }
  std::erase_if(productive, [](std::string_view name) { return IsOwnMethod(TechniqueNamed(name).method); });
  if (rules.boxRows == 1) {
    expected.erase("PointingRow");
    expected.erase("ClaimingRow");
  }
  if (rules.boxCols == 1) {
    expected.erase("PointingCol");
    expected.erase("ClaimingCol");
  }
  EXPECT_EQ(productive, expected);
}

INSTANTIATE_TEST_SUITE_P(
    BoxShapesAndVariants, Soundness,
    // X, P and W together at 2x2 and 3x3; no 3x3 grid keeps all four
    // variants, so NC+ joins X and P there.
    ::testing::Values(Rules(2, 2), Rules(2, 2, "X"), Rules(2, 2, "P"), Rules(2, 2, "W"), Rules(2, 2, "XPW"),
                      Rules(1, 4), Rules(4, 1), Rules(2, 3), Rules(3, 2), Rules(2, 3, "P"), Rules(2, 3, "N"),
                      Rules(3, 3), Rules(3, 3, "X"), Rules(3, 3, "P"), Rules(3, 3, "W"), Rules(3, 3, "N"),
                      Rules(3, 3, "XPW"), Rules(3, 3, "XPN"), Rules(3, 4), Rules(4, 3), Rules(3, 4, "P"), Rules(4, 4),
                      Rules(4, 4, "X"), Rules(4, 4, "P"), Rules(4, 4, "W"), Rules(4, 4, "N"), Rules(4, 4, "XW"),
                      Rules(5, 5), Rules(5, 5, "X"), Rules(5, 5, "P"), Rules(5, 5, "N"),
                      // The cells a knight's or a king's move away are peers.
                      Rules(2, 3, "K"), Rules(3, 2, "G"), Rules(3, 3, "K"), Rules(3, 3, "G"), Rules(3, 3, "KG"),
                      Rules(3, 3, "XG"), Rules(3, 3, "PK"), Rules(4, 4, "K"), Rules(4, 4, "G"),
                      // Nonconsecutive: a relation of neighbours without wrap-round.
                      Rules(2, 3, "C"), Rules(3, 3, "C"), Rules(3, 3, "CG"), Rules(4, 4, "C"),
                      // Irregular regions: region/line intersections, houses of no box.
                      Rules(2, 3, "R"), Rules(3, 3, "R"), Rules(3, 3, "RX"), Rules(3, 3, "RK"), Rules(4, 4, "R"),
                      // Extra regions of the puzzle's data, with boxes and with regions.
                      Rules(2, 3, "E"), Rules(3, 3, "E"), Rules(3, 3, "RE"), Rules(4, 4, "E")),
    [](const ::testing::TestParamInfo<RuleCase>& param) { return ParamName(param.param); });

}  // namespace
}  // namespace quillion::testing
