// This project's own techniques (wings, unique rectangles and loops, BUG,
// single-digit patterns, finned fish, colouring, X-chains, XY-chains) on
// puzzles with one solution, which the uniqueness techniques are told, judged by
// that solution: no technique may remove a candidate of it. Each runs alone,
// again and again until it changes nothing (with and without stopAtFirst,
// with and without Verbose), from the state in which the specified
// techniques are stuck; then the driver runs with every method on. The puzzles: the public 9x9
// samples of tests/data (SE-rated bands, puzzles that SE rates by a
// uniqueness step, the hard top1465 list, variants X,
// P, W, NC+), and puzzles made from random grids of other shapes and rules,
// emptied until just before a second solution appears.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "deduce/driver.h"
#include "deduce_session.h"
#include "support/paths.h"
#include "support/sweep_share.h"
#include "support/variant_puzzles.h"

namespace quillion::testing {
namespace {

struct Case {
  RuleCase rules;
  Grid givens;
  Grid solution;
  std::string name;
};

std::vector<std::string> DataLines(const std::string& file) {
  std::ifstream in(TestDataPath(file));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

std::vector<Case> NineByNineCases() {
  std::vector<Case> cases;
  for (const std::string& line : DataLines("9x9-se-bands-sample.txt")) {
    const auto f = Fields(line);
    cases.push_back({RuleCase{3, 3}, GridFromText(f[1]), GridFromText(f[2]), f[0] + " " + f[1]});
  }
  for (const std::string& line : DataLines("9x9-se-uniqueness-sample.txt")) {
    const Grid givens = GridFromText(Fields(line)[0]);
    cases.push_back({RuleCase{3, 3}, givens, *Solve(RuleCase{3, 3}, givens), "uniqueness " + line});
  }
  for (const std::string& line : DataLines("9x9-top1465-sample.txt")) {
    const Grid givens = GridFromText(line);
    cases.push_back({RuleCase{3, 3}, givens, *Solve(RuleCase{3, 3}, givens), "top1465 " + line});
  }
  for (const VariantPuzzle& puzzle : UniqueVariantPuzzles()) {
    cases.push_back({puzzle.rules, puzzle.givens, puzzle.solution, puzzle.name});
  }
  return cases;
}

// A puzzle with one solution from a random grid.
Case MadeCase(const RuleCase& rules, std::mt19937& rng) {
  const Grid solution = *RandomGrid(rules, rng);
  // Minimal 16x16 puzzles make the reference solver slow.
  const std::size_t keep = rules.GridSize() > 9 ? solution.size() * 2 / 5 : 0;
  return {rules, UniquePuzzle(rules, solution, rng, keep), solution, rules.Name() + " made"};
}

// The techniques of this project's own methods and the sizes they take.
std::vector<std::pair<const Technique*, int>> OwnCalls() {
  std::vector<std::pair<const Technique*, int>> calls;
  for (const Technique& t : AllTechniques()) {
    if (!IsOwnMethod(t.method)) continue;
    if (SizeLimitOf(t.method)) {
      for (int k = 2; k <= 4; ++k) calls.emplace_back(&t, k);
    } else {
      calls.emplace_back(&t, 0);
    }
  }
  return calls;
}

void SwitchOwnMethods(Session& s, bool on) {
  for (const ControlSpec& spec : DifficultyControls()) {
    if (spec.kind == ControlKind::CheckBox) s.panel.SetChecked(spec.id, on);
  }
}

// Runs every own technique alone on the case from the stuck state; returns
// the names of those that eliminated something. Checks soundness after every call.
std::set<std::string> RunEachAlone(const Case& c) {
  std::set<std::string> productive;
  Session s(c.rules);
  s.SetMethods(true, 4);
  // Every case has one solution, so the uniqueness techniques may run too.
  s.uniquenessKnown = true;
  for (const auto& [technique, size] : OwnCalls()) {
    for (int mode = 0; mode < 3; ++mode) {
      s.Load(c.givens);
      SwitchOwnMethods(s, false);
      s.wb.stopAtFirst = false;
      RunDeduction(s.wb);
      s.wb.stopAtFirst = mode > 0;
      s.wb.verboseLog = mode == 2;
      for (int call = 0; call < s.wb.puzzle.varCount; ++call) {
        const int before = s.wb.puzzle.candCount;
        s.Run(technique->run, size);
        s.panel.TakeLines();
        const std::string fault = SoundnessFault(s.wb.puzzle, c.solution);
        if (!fault.empty()) {
          ADD_FAILURE() << c.name << ": " << technique->name << "(" << size << ") mode " << mode << ": " << fault;
          return productive;
        }
        if (s.wb.puzzle.candCount == before) break;
        productive.insert(std::string(technique->name));
      }
    }
  }
  // Then all of them with the driver, as Solve runs them.
  s.Load(c.givens);
  SwitchOwnMethods(s, true);
  s.panel.SetChecked(Control::CheckVerbose, true);
  EXPECT_TRUE(RunDeductionStepwise(s.wb));
  s.panel.TakeLines();
  EXPECT_EQ(SoundnessFault(s.wb.puzzle, c.solution), "") << c.name << ": the driver";
  return productive;
}

TEST(OwnTechniques, NineByNineSamplesLoseNoSolutionDigit) {
  std::map<std::string, int> productive;
  const std::vector<Case> cases = NineByNineCases();
  for (std::size_t i = 0; i < cases.size(); i += kSweepStep) {
    for (const std::string& name : RunEachAlone(cases[i])) ++productive[name];
    if (HasFailure()) return;
  }
  if (kSanitizedBuild) return;
  // Every technique found something somewhere.
  for (const auto& [technique, size] : OwnCalls()) {
    EXPECT_GT(productive[std::string(technique->name)], 0) << technique->name;
  }
}

class OwnTechniquesMade : public ::testing::TestWithParam<RuleCase> {};

TEST_P(OwnTechniquesMade, LoseNoSolutionDigit) {
  const RuleCase rules = GetParam();
  if (!SweptInThisBuild(rules)) GTEST_SKIP() << rules.Name() << " is swept by the build without sanitizers";
  std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(rules.Name())));
  const int puzzles = SweepShare(rules.GridSize() <= 9 ? 6 : 1);
  for (int i = 0; i < puzzles && !HasFailure(); ++i) RunEachAlone(MadeCase(rules, rng));
}

INSTANTIATE_TEST_SUITE_P(BoxShapesAndVariants, OwnTechniquesMade,
                         ::testing::Values(Rules(2, 2, "XPW"), Rules(2, 3), Rules(3, 2, "P"), Rules(2, 3, "N"),
                                           Rules(3, 3, "X"), Rules(3, 3, "P"), Rules(3, 3, "W"), Rules(3, 3, "N"),
                                           Rules(3, 3, "XPW"), Rules(3, 4), Rules(3, 4, "P"), Rules(4, 4),
                                           Rules(4, 4, "XW"), Rules(4, 4, "N")),
                         [](const ::testing::TestParamInfo<RuleCase>& param) { return ParamName(param.param); });

}  // namespace
}  // namespace quillion::testing
