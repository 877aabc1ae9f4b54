// Unique rectangles and loops, and BUG, lean on the puzzle having one
// solution: they run only when the context says it is known, and the driver
// says so only after a search found exactly one. On a 4x4 puzzle with two
// solutions (a deadly rectangle of 1 and 3, one corner with an extra 2) a
// unique rectangle would remove the 1 and the 3 that the two solutions hold
// there. Under the rules beyond the classic ones a pattern is used only
// where exchanging its digits keeps every rule: that check is judged here
// against the reference solver's own rule check, and the techniques swept
// over made puzzles of every rule. Their soundness on the public samples is
// checked by own_techniques_test.cc, their values by the rater's tests.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "deduce/driver.h"
#include "deduce/house_graph.h"
#include "deduce/uniqueness.h"
#include "deduce_session.h"
#include "support/sweep_share.h"
#include "support/variant_puzzles.h"

namespace quillion::testing {
namespace {

// 1 2 3 4 / 3 4 1 2 / 2 1 4 3 / 4 3 2 1 with r1c1, r1c3, r2c1, r2c3 (a
// rectangle of 1 and 3 in two boxes), r2c4 and r4c3 emptied: r2c3 holds
// (1,2,3), the other corners (1,3); r2c4 and r4c3 are 2.
const Grid kTwoSolutions = GridFromText(".2.4.4..214343.1");
const Grid kFirst = GridFromText("1234341221434321");
const Grid kSecond = GridFromText("3214143221434321");

TEST(Uniqueness, FixtureHasTwoSolutionsAndADeadlyRectangle) {
  const std::vector<Grid> solutions = Solutions(RuleCase{2, 2}, kTwoSolutions, 3);
  ASSERT_EQ(solutions.size(), 2u);
  EXPECT_NE(std::find(solutions.begin(), solutions.end(), kFirst), solutions.end());
  EXPECT_NE(std::find(solutions.begin(), solutions.end(), kSecond), solutions.end());
  // Told (wrongly) that the puzzle has one solution, the technique takes the
  // rectangle's digits out of r2c3, which both solutions need: the gate is
  // all that keeps it sound.
  Session s(RuleCase{2, 2});
  s.Load(kTwoSolutions);
  s.uniquenessKnown = true;
  s.Run(UniqueRectangles, 0);
  EXPECT_TRUE(s.madeProgress);
  EXPECT_NE(SoundnessFault(s.wb.puzzle, kFirst), "");
}

TEST(Uniqueness, TechniquesRefuseUnlessOneSolutionIsKnown) {
  for (const TechniqueFn technique : {UniqueRectangles, BivalueUniversalGrave}) {
    Session s(RuleCase{2, 2});
    s.Load(kTwoSolutions);
    const int before = s.wb.puzzle.candCount;
    s.Run(technique, 0);
    EXPECT_FALSE(s.madeProgress);
    for (const RuleSpec& rule : AllRules()) {
      SCOPED_TRACE(rule.name);
      s.wb.puzzle.rules.Set(rule.id);
      s.Run(technique, 0);
      EXPECT_FALSE(s.madeProgress);
      s.wb.puzzle.rules.Set(rule.id, false);
    }
    EXPECT_EQ(s.wb.puzzle.candCount, before);
  }
}

// The rectangle of rows r1, r2 and columns c1, c2 (counted from 1) on the
// digits (indexes) a and b.
std::vector<PatternCell> Rectangle(int n, int r1, int r2, int c1, int c2, int a, int b) {
  BigInteger pair = BigClear();
  BigSet(pair, a);
  BigSet(pair, b);
  std::vector<PatternCell> cells;
  for (int r : {r1, r2}) {
    for (int c : {c1, c2}) cells.push_back({(r - 1) * n + c - 1, pair});
  }
  return cells;
}

// A rectangle of a solution grid in two boxes, a at two opposite corners
// and b at the others, and the grid with a and b exchanged there.
struct SolvedRectangle {
  std::vector<PatternCell> pattern;
  Grid exchanged;
};

std::vector<SolvedRectangle> RectanglesOf(const RuleCase& rules, const Grid& solution) {
  const int n = rules.GridSize();
  const auto box = [&](int r, int c) { return (r / rules.boxRows) * rules.boxRows + c / rules.boxCols; };
  std::vector<SolvedRectangle> found;
  for (int r1 = 0; r1 < n; ++r1) {
    for (int r2 = r1 + 1; r2 < n; ++r2) {
      for (int c1 = 0; c1 < n; ++c1) {
        for (int c2 = c1 + 1; c2 < n; ++c2) {
          const int a = solution[r1 * n + c1], b = solution[r1 * n + c2];
          if (solution[r2 * n + c2] != a || solution[r2 * n + c1] != b) continue;
          if (std::set<int>{box(r1, c1), box(r1, c2), box(r2, c1), box(r2, c2)}.size() != 2) continue;
          SolvedRectangle rect{Rectangle(n, r1 + 1, r2 + 1, c1 + 1, c2 + 1, a - 1, b - 1), solution};
          for (const PatternCell& p : rect.pattern) rect.exchanged[p.cell] = rect.exchanged[p.cell] == a ? b : a;
          found.push_back(std::move(rect));
        }
      }
    }
  }
  return found;
}

bool ExchangeKeepsRulesIn(const Puzzle& pz, const std::vector<PatternCell>& pattern) {
  return ExchangeKeepsRules(pz, HousesInForce(pz), pattern);
}

// On an empty 9x9 grid every digit may lie anywhere: a rectangle of 1 and 2
// in rows 1 and 2 passes under the classic rules wherever it stands, but
// not where a diagonal holds one of its cells (X), where a position group
// holds one (P: columns 1 and 5), where a cell beside it
// outside its boxes may hold a 1 or 2 (anti-king: rows 2 and 3 touch row
// 4), or where any neighbour may hold a digit next to 1 or 2 (NC+,
// nonconsecutive).
TEST(Uniqueness, ExchangeCheckOnAnEmptyGrid) {
  struct Fixture {
    const char* rules;
    int r1, r2, c1, c2;
    bool keeps;
  };
  const Fixture fixtures[] = {
      {"", 1, 2, 1, 4, true},   {"X", 1, 2, 1, 4, false}, {"X", 1, 2, 4, 7, true}, {"P", 1, 2, 1, 4, true},
      {"P", 1, 2, 1, 5, false}, {"G", 2, 3, 1, 4, false}, {"G", 1, 2, 1, 4, true}, {"K", 1, 2, 1, 4, false},
      {"N", 1, 2, 1, 4, false}, {"C", 1, 2, 1, 4, false}, {"", 1, 4, 1, 4, false},
  };
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(std::string(f.rules) + " rows " + std::to_string(f.r1) + "," + std::to_string(f.r2) + " columns " +
                 std::to_string(f.c1) + "," + std::to_string(f.c2));
    Session s(Rules(3, 3, f.rules));
    s.Load(Grid(81, 0));
    EXPECT_EQ(ExchangeKeepsRulesIn(s.wb.puzzle, Rectangle(9, f.r1, f.r2, f.c1, f.c2, 0, 1)), f.keeps);
  }
}

// Independent truth: in random solution grids of each rule, every rectangle
// of two digits a and b (a at two opposite corners, b at the others) in two
// boxes. With its four cells emptied the check knows every other digit, so
// it must say exactly whether the grid with a and b exchanged there keeps
// every rule (the reference solver's check); with more cells emptied it may
// refuse more, but never pass a pattern whose exchange breaks a rule. Every
// rule both lets some rectangles pass and refuses some.
TEST(Uniqueness, ExchangeCheckAgreesWithTheRulesOfTheExchangedGrid) {
  const std::pair<const char*, std::vector<std::pair<int, int>>> cases[] = {
      {"", {{2, 3}, {3, 3}}},  {"X", {{3, 3}}},         {"P", {{2, 3}, {3, 3}}}, {"W", {{3, 3}}},
      {"N", {{2, 3}, {3, 3}}}, {"K", {{2, 3}, {3, 3}}}, {"G", {{2, 3}, {3, 3}}}, {"C", {{2, 3}, {3, 3}}}};
  int passed = 0;
  for (const auto& [variants, shapes] : cases) {
    int refused = 0;
    for (const auto& [boxRows, boxCols] : shapes) {
      const RuleCase rules = Rules(boxRows, boxCols, variants);
      SCOPED_TRACE(rules.Name());
      std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(rules.Name())));
      const int n = rules.GridSize();
      for (int grid = 0; grid < 8; ++grid) {
        const std::optional<Grid> solution = RandomGrid(rules, rng);
        ASSERT_TRUE(solution.has_value());
        for (const SolvedRectangle& rect : RectanglesOf(rules, *solution)) {
          const std::vector<PatternCell>& pattern = rect.pattern;
          const bool keeps = KeepsRules(rules, rect.exchanged);
          std::vector<int> emptied;
          for (const PatternCell& p : pattern) emptied.push_back(p.cell);
          Session s(rules);
          s.Load(WithoutCells(*solution, emptied));
          EXPECT_EQ(ExchangeKeepsRulesIn(s.wb.puzzle, pattern), keeps) << CellList(emptied, n);
          (keeps ? passed : refused) += 1;
          // A third of the other cells emptied as well.
          for (int cell = 0; cell < n * n; ++cell) {
            if (rng() % 3 == 0) emptied.push_back(cell);
          }
          s.Load(WithoutCells(*solution, emptied));
          if (!keeps) {
            EXPECT_FALSE(ExchangeKeepsRulesIn(s.wb.puzzle, pattern)) << CellList(emptied, n);
          }
        }
      }
    }
    // Random grids of 9x9 hold such rectangles seldom, and under NC+,
    // anti-knight and nonconsecutive their exchange keeps the rule seldom.
    if (*variants != '\0') {
      EXPECT_GT(refused, 0) << variants;
    }
  }
  EXPECT_GT(passed, 0);
}

// Puzzles built round a rectangle that looks deadly but is not: in a random
// solution grid of the rule, a rectangle of a and b whose exchange breaks
// the rule (the reference solver's check), its corners emptied (the puzzle
// keeps its one solution) and then other cells in random order while the
// solution stays unique, up to the first position where the corners hold a
// and b and some of them more under the techniques' candidates. The check
// refuses it; used, the rectangle could take the solution's digit from a
// corner (type 1 does).
TEST(Uniqueness, RectanglesWhoseExchangeBreaksARuleAreNotUsed) {
  // X and W need square boxes; every such rectangle of 6x6 grids keeps P.
  for (const RuleCase& rules : {Rules(3, 3, "X"), Rules(3, 3, "W"), Rules(3, 3, "P"), Rules(2, 3, "N"),
                                Rules(2, 3, "K"), Rules(2, 3, "G"), Rules(2, 3, "C")}) {
    SCOPED_TRACE(rules.Name());
    std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(rules.Name())));
    int built = 0;
    for (int grid = 0; grid < 40 && built < 2; ++grid) {
      const Grid solution = *RandomGrid(rules, rng);
      for (const SolvedRectangle& rect : RectanglesOf(rules, solution)) {
        if (KeepsRules(rules, rect.exchanged)) continue;
        const BigInteger pair = rect.pattern[0].pair;
        Grid givens = solution;
        for (const PatternCell& p : rect.pattern) givens[p.cell] = 0;
        std::vector<int> order;
        for (int cell = 0; cell < rules.GridSize() * rules.GridSize(); ++cell) {
          if (givens[cell] != 0) order.push_back(cell);
        }
        std::shuffle(order.begin(), order.end(), rng);
        Session s(rules);
        s.uniquenessKnown = true;
        for (int cell : order) {
          givens[cell] = 0;
          if (Solutions(rules, givens, 2).size() != 1) {
            givens[cell] = solution[cell];
            continue;
          }
          s.Load(givens);
          const Puzzle& pz = s.wb.puzzle;
          int withExtras = 0;
          bool onPair = true;
          for (const PatternCell& p : rect.pattern) {
            onPair = onPair && BigEqual(BigAnd(pz.cellCands[p.cell], pair), pair);
            withExtras += BigPopCount(pz.cellCands[p.cell]) > 2;
          }
          if (!onPair || withExtras == 0) continue;
          EXPECT_FALSE(ExchangeKeepsRulesIn(pz, rect.pattern));
          s.Run(UniqueRectangles, 0);
          EXPECT_EQ(SoundnessFault(s.wb.puzzle, solution), "");
          ++built;
          break;
        }
        break;
      }
    }
    EXPECT_GT(built, 0);
  }
}

// Made puzzles of every rule, 6x6 and 9x9 (and 4x4 for X and W, which need
// square boxes): from where the specified techniques stop, unique
// rectangles and BUG take turns with them until nothing changes, and none
// may remove a digit of the solution.
TEST(Uniqueness, MadePuzzlesOfEveryRuleLoseNoSolutionDigit) {
  const RuleCase cases[] = {Rules(2, 2, "X"), Rules(2, 2, "W"), Rules(3, 3, "X"), Rules(3, 3, "W"), Rules(2, 3, "P"),
                            Rules(3, 3, "P"), Rules(2, 3, "N"), Rules(3, 3, "N"), Rules(2, 3, "K"), Rules(3, 3, "K"),
                            Rules(2, 3, "G"), Rules(3, 3, "G"), Rules(2, 3, "C"), Rules(3, 3, "C")};
  std::map<std::string, int> finds;
  for (const RuleCase& rules : cases) {
    std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(rules.Name())));
    // Minimal 9x9 puzzles under NC+ and nonconsecutive take half a second
    // each to make.
    const int puzzles = SweepShare(rules.GridSize() <= 6 ? 16 : 3);
    for (int i = 0; i < puzzles && !HasFailure(); ++i) {
      const Grid solution = *RandomGrid(rules, rng);
      const Grid givens = UniquePuzzle(rules, solution, rng);
      Session s(rules);
      // Singles alone leave the patterns many positions to be found in.
      s.SetMethods(false, 0);
      s.panel.SetChecked(Control::CheckHiddenSingles, true);
      s.panel.SetChecked(Control::CheckNakedSingles, true);
      s.uniquenessKnown = true;
      s.Load(givens);
      s.wb.verboseLog = i % 2 == 1;
      for (bool changed = true; changed;) {
        RunDeduction(s.wb);
        changed = false;
        const std::pair<std::string, TechniqueFn> techniques[] = {{"UniqueRectangles", UniqueRectangles},
                                                                  {"BUG", BivalueUniversalGrave}};
        for (const auto& [name, technique] : techniques) {
          s.wb.stopAtFirst = i % 4 < 2;
          s.Run(technique, 0);
          s.panel.TakeLines();
          const std::string fault = SoundnessFault(s.wb.puzzle, solution);
          ASSERT_EQ(fault, "") << rules.Name() << " puzzle " << i << " " << name;
          if (s.madeProgress) {
            ++finds[name];
            changed = true;
          }
        }
      }
    }
  }
  if (kSanitizedBuild) return;
  // Minimal puzzles under these rules seldom stall where a pattern stands
  // (a 9x9 SudokuP one here); BUG finds none of them.
  EXPECT_GT(finds["UniqueRectangles"], 0);
}

// Switched on for Solve, they run where the search finds one solution (the
// driver gets further on a puzzle whose hardest step is a unique
// rectangle), and not where it finds two.
TEST(Uniqueness, DriverRunsThemOnlyOnAPuzzleWithOneSolution) {
  {
    Session s(RuleCase{2, 2});
    s.SetMethods(false, 0);
    s.panel.SetChecked(Control::CheckUniqueness, true);
    s.panel.SetChecked(Control::CheckBUG, true);
    s.Load(kTwoSolutions);
    const int before = s.wb.puzzle.candCount;
    RunDeduction(s.wb);
    EXPECT_EQ(s.wb.puzzle.candCount, before);
    EXPECT_EQ(SoundnessFault(s.wb.puzzle, kFirst), "");
    EXPECT_EQ(SoundnessFault(s.wb.puzzle, kSecond), "");
  }
  const Grid givens = GridFromText("6.......2..59.84...1..7..5..4.....2..9245168....2.6......7.9.....8.6.1..7.......4");
  const Grid solution = *Solve(RuleCase{3, 3}, givens);
  int emptyWithout = 0;
  for (const bool on : {false, true}) {
    Session s(RuleCase{3, 3});
    s.SetMethods(true, 4);
    s.panel.SetChecked(Control::CheckXYWing, true);
    s.panel.SetChecked(Control::CheckXYZWing, true);
    s.panel.SetChecked(Control::CheckUniqueness, on);
    s.Load(givens);
    const int empty = RunDeduction(s.wb);
    EXPECT_EQ(SoundnessFault(s.wb.puzzle, solution), "");
    if (!on) {
      emptyWithout = empty;
      EXPECT_GT(empty, 0);
    } else {
      EXPECT_LT(empty, emptyWithout);
    }
  }
}

}  // namespace
}  // namespace quillion::testing
