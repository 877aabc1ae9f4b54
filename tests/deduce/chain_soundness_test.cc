// The chain techniques (alternating inference chains and the three forcing
// chains) judged by the solution on many puzzles with one solution, of
// every box shape and variant: from the state in which the specified
// techniques are stuck, each runs alone again and again until it changes
// nothing, with and without stopAtFirst, and no call may remove a candidate
// of the solution or place another digit. The puzzles come from random
// grids, emptied until just before a second solution appears (16x16 ones
// keep more givens, so that the reference solver stays quick), and the 9x9
// variant puzzles of tests/data.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "deduce/driver.h"
#include "deduce_session.h"
#include "support/sweep_share.h"
#include "support/variant_puzzles.h"

namespace quillion::testing {
namespace {

constexpr std::string_view kChainTechniques[] = {"AIC", "ForcingChainsPair", "ForcingChainsContradiction",
                                                 "ForcingChainsTriple", "ForcingChainsNested"};

// Candidates removed by each technique over all the puzzles.
using Removals = std::map<std::string_view, int>;

void RunChainsAlone(const RuleCase& rules, const Grid& givens, const Grid& solution, Removals& removals) {
  Session s(rules);
  s.SetMethods(true, 4);
  for (std::string_view name : kChainTechniques) {
    for (const bool stopAtFirst : {true, false}) {
      s.Load(givens);
      s.wb.stopAtFirst = false;
      RunDeduction(s.wb);
      s.wb.stopAtFirst = stopAtFirst;
      s.wb.verboseLog = stopAtFirst;
      for (int call = 0; call < s.wb.puzzle.varCount; ++call) {
        const int before = s.wb.puzzle.candCount;
        s.Run(TechniqueNamed(name).run, 0);
        s.panel.TakeLines();
        const std::string fault = SoundnessFault(s.wb.puzzle, solution);
        ASSERT_EQ(fault, "") << rules.Name() << " " << name << (stopAtFirst ? " stopAtFirst" : "") << " call " << call;
        if (s.wb.puzzle.candCount == before) break;
        removals[name] += s.wb.puzzle.candCount - before;
      }
    }
  }
}

struct ShapeCase {
  RuleCase rules;
  int puzzles;
};

class ChainSoundness : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ChainSoundness, NoChainRemovesASolutionDigit) {
  const auto& [rules, puzzles] = GetParam();
  if (!SweptInThisBuild(rules)) GTEST_SKIP() << rules.Name() << " is swept by the build without sanitizers";
  std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(rules.Name() + " chains")));
  Removals removals;
  for (int i = 0; i < SweepShare(puzzles) && !HasFailure(); ++i) {
    const Grid solution = *RandomGrid(rules, rng);
    const std::size_t keep = rules.GridSize() > 12 ? solution.size() * 2 / 5 : 0;
    RunChainsAlone(rules, UniquePuzzle(rules, solution, rng, keep), solution, removals);
  }
  for (const auto& [name, removed] : removals) RecordProperty(std::string(name), removed);
  // The minimal 9x9 puzzles give the chains work (the larger ones keep
  // givens enough for the simpler techniques to solve them, mostly).
  if (rules.GridSize() == 9 && !kSanitizedBuild) {
    EXPECT_FALSE(removals.empty()) << rules.Name();
  }
}

// The 9x9 variant puzzles of tests/data as well.
TEST(ChainSoundnessData, VariantPuzzles) {
  Removals removals;
  for (const VariantPuzzle& puzzle : UniqueVariantPuzzles()) {
    RunChainsAlone(puzzle.rules, puzzle.givens, puzzle.solution, removals);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    BoxShapesAndVariants, ChainSoundness,
    ::testing::Values(ShapeCase{Rules(2, 2, "XPW"), 6}, ShapeCase{Rules(2, 3), 8}, ShapeCase{Rules(3, 2, "P"), 8},
                      ShapeCase{Rules(2, 3, "N"), 8}, ShapeCase{Rules(3, 3), 8}, ShapeCase{Rules(3, 3, "X"), 6},
                      ShapeCase{Rules(3, 3, "P"), 6}, ShapeCase{Rules(3, 3, "W"), 6}, ShapeCase{Rules(3, 3, "N"), 6},
                      ShapeCase{Rules(3, 3, "XPW"), 4}, ShapeCase{Rules(3, 3, "XPN"), 4}, ShapeCase{Rules(3, 4), 2},
                      ShapeCase{Rules(4, 3, "P"), 1}, ShapeCase{Rules(4, 4), 1}, ShapeCase{Rules(4, 4, "XW"), 1},
                      ShapeCase{Rules(4, 4, "N"), 1}, ShapeCase{Rules(2, 3, "K"), 8}, ShapeCase{Rules(3, 3, "K"), 6},
                      ShapeCase{Rules(3, 3, "G"), 6}, ShapeCase{Rules(3, 3, "KG"), 4}, ShapeCase{Rules(4, 4, "G"), 1},
                      ShapeCase{Rules(3, 3, "C"), 6}, ShapeCase{Rules(3, 3, "CK"), 4}),
    [](const ::testing::TestParamInfo<ShapeCase>& param) { return ParamName(param.param.rules); });

}  // namespace
}  // namespace quillion::testing
