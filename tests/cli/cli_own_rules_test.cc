// The project's own rules (anti-knight, anti-king, nonconsecutive) through
// quillion-cli, judged by the reference solver, which encodes them on its
// own: random grids keep them, solve finds the reference's unique solution
// (or a valid one of several), check judges grids as the reference does,
// both reductions and generate leave puzzles with exactly one solution, and
// shuffle keeps the rules. 6x6, 9x9 and 16x16, alone and with X, P, W and
// NC+. Irregular regions (--regions, tests/data/regions/) likewise, alone and
// with X and anti-knight; their batch lines carry the regions after them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/regions.h"
#include "support/paths.h"
#include "support/reference_solver.h"
#include "support/run_program.h"
#include "support/solver_fixtures.h"
#include "support/sweep_share.h"
#include "support/variant_puzzles.h"

namespace quillion {
namespace {

using testing::Cli;
using testing::Grid;
using testing::LinesOf;
using testing::RuleCase;
using testing::RunProgram;

struct OwnRuleCase {
  const char* flags;  // --box and the rule flags
  RuleCase rules;
  bool reduce;    // also reduce-sat (a relation makes it slow at 16x16: a minute a grid)
  bool generate;  // also generate a puzzle (where one comes quickly)
};

RuleCase With(int rows, int cols, bool knight, bool king, bool nonconsecutive = false, bool x = false, bool p = false,
              bool nc = false) {
  RuleCase rules{rows, cols, x, p, false, nc};
  rules.antiKnight = knight;
  rules.antiKing = king;
  rules.nonconsecutive = nonconsecutive;
  return rules;
}

const OwnRuleCase kCases[] = {
    {"--box 2x3 --anti-knight", With(2, 3, true, false), true, true},
    {"--box 3x2 --anti-king", With(3, 2, false, true), true, true},
    {"--box 3x3 --anti-knight", With(3, 3, true, false), true, true},
    {"--box 3x3 --anti-king", With(3, 3, false, true), true, true},
    {"--box 3x3 --anti-knight --anti-king", With(3, 3, true, true), true, false},
    {"--box 3x3 --x --anti-king", With(3, 3, false, true, false, true), true, false},
    {"--box 3x3 --p --anti-knight", With(3, 3, true, false, false, false, true), true, false},
    {"--box 4x4 --anti-knight", With(4, 4, true, false), true, false},
    {"--box 4x4 --anti-king", With(4, 4, false, true), true, false},
    {"--box 2x3 --nonconsecutive", With(2, 3, false, false, true), true, true},
    {"--box 3x3 --nonconsecutive", With(3, 3, false, false, true), true, false},
    {"--box 3x3 --nonconsecutive --anti-king", With(3, 3, false, true, true), true, false},
    {"--box 3x3 --x --nonconsecutive", With(3, 3, false, false, true, true), true, false},
    {"--box 4x4 --nonconsecutive", With(4, 4, false, false, true), false, false},
    // Irregular regions: the file of the size is added to the flags.
    {"--box 2x3", testing::Rules(2, 3, "R"), true, true},
    {"--box 3x3", testing::Rules(3, 3, "R"), true, true},
    {"--box 3x3 --x", testing::Rules(3, 3, "RX"), true, false},
    {"--box 3x3 --anti-knight", testing::Rules(3, 3, "RK"), true, false},
    {"--box 4x4", testing::Rules(4, 4, "R"), false, false},
};

// The --regions option of the case's regions file; none for the boxes.
std::string RegionsFlag(const RuleCase& rules) {
  const int n = rules.GridSize();
  if (rules.regions.empty()) return "";
  return " --regions " + testing::TestDataPath(n == 6   ? "regions/six.txt"
                                               : n == 9 ? "regions/nine.txt"
                                                        : "regions/sixteen.txt");
}

// The lines without the regions that a puzzle with regions carries after
// it; each must name the case's regions.
std::vector<std::string> WithoutRegions(const RuleCase& rules, std::vector<std::string> lines) {
  if (rules.regions.empty()) return lines;
  std::string error;
  const RegionLayout expected = RegionLayout::FromLabels(rules.regions, rules.GridSize(), error);
  for (std::string& line : lines) {
    const std::size_t tab = line.rfind('\t');
    EXPECT_NE(tab, std::string::npos) << line;
    if (tab == std::string::npos) continue;
    EXPECT_TRUE(ReadRegions(line.substr(tab + 1), rules.GridSize(), error) == expected) << line;
    line.resize(tab);
  }
  return lines;
}

std::string OneLine(const Grid& grid, int n) {
  if (n >= 10) return testing::OneLineText(grid);
  std::string text;
  for (int v : grid) text += v == 0 ? '.' : static_cast<char>('0' + v);
  return text;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path);
  for (const std::string& line : lines) out << line << '\n';
}

// The fields of a tab-separated line.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// Whether the puzzle has exactly the one solution, under the reference.
void ExpectOnlySolution(const RuleCase& rules, const Grid& puzzle, const Grid& solution) {
  const std::vector<Grid> found = testing::Solutions(rules, puzzle, 2);
  ASSERT_EQ(found.size(), 1u) << OneLine(puzzle, rules.GridSize());
  EXPECT_EQ(found[0], solution);
}

class OwnRules : public ::testing::TestWithParam<OwnRuleCase> {
 protected:
  testing::TempDir dir_;
};

TEST_P(OwnRules, CommandsAgreeWithTheReferenceSolver) {
  const OwnRuleCase& c = GetParam();
  const RuleCase& rules = c.rules;
  if (!testing::SweptInThisBuild(rules)) GTEST_SKIP() << rules.Name() << " runs in the build without sanitizers";
  const int n = rules.GridSize();
  const std::string flags = std::string(" ") + c.flags + RegionsFlag(rules);

  // Grids: every one keeps the rules.
  const auto made = RunProgram(Cli("random-grid --batch --seed 5 --count 2" + flags));
  ASSERT_EQ(made.exitCode, 0) << made.err;
  std::vector<Grid> grids;
  for (const std::string& line : WithoutRegions(rules, LinesOf(made.out))) {
    grids.push_back(testing::ParseCells(line));
    ASSERT_TRUE(testing::KeepsRules(rules, grids.back())) << line;
  }
  ASSERT_EQ(grids.size(), 2u);

  // Puzzles thinned from them, and one with a given changed: solve --batch
  // says what the reference says.
  std::mt19937 rng(static_cast<unsigned>(n));
  std::vector<Grid> puzzles;
  for (const Grid& grid : grids) {
    for (int keep : {2, 3}) {  // in fifths
      Grid puzzle = grid;
      for (int& v : puzzle) {
        if (static_cast<int>(rng() % 5) >= keep) v = 0;
      }
      puzzles.push_back(puzzle);
    }
  }
  Grid changed = puzzles.back();
  for (int& v : changed) {
    if (v != 0) {
      v = v % n + 1;
      break;
    }
  }
  puzzles.push_back(changed);
  std::vector<std::string> puzzleLines;
  for (const Grid& puzzle : puzzles) puzzleLines.push_back(OneLine(puzzle, n));
  WriteLines(dir_.File("puzzles.txt"), puzzleLines);
  const auto solved = RunProgram(Cli("solve --batch" + flags + " " + dir_.File("puzzles.txt")));
  EXPECT_EQ(solved.exitCode, 0) << solved.err;
  const std::vector<std::string> solvedLines = WithoutRegions(rules, LinesOf(solved.out));
  ASSERT_EQ(solvedLines.size(), puzzles.size()) << solved.out;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    SCOPED_TRACE(puzzleLines[i]);
    const std::vector<Grid> truth = testing::Solutions(rules, puzzles[i], 2);
    const std::vector<std::string> fields = Fields(solvedLines[i]);
    if (truth.empty()) {
      EXPECT_EQ(fields[0], "unsolvable");
      continue;
    }
    ASSERT_EQ(fields.size(), 2u) << solvedLines[i];
    EXPECT_EQ(fields[0], truth.size() == 1 ? "unique" : "multiple");
    const Grid found = testing::ParseCells(fields[1]);
    if (truth.size() == 1) {
      EXPECT_EQ(found, truth[0]);
    } else {
      EXPECT_TRUE(testing::KeepsRules(rules, found)) << fields[1];
      for (std::size_t cell = 0; cell < found.size(); ++cell) {
        if (puzzles[i][cell] != 0) {
          EXPECT_EQ(found[cell], puzzles[i][cell]);
        }
      }
    }
  }

  // check --batch: the grids, a grid of the classic rules alone, and the
  // grids with two cells of a row exchanged, judged as the reference judges.
  std::vector<Grid> checks = grids;
  RuleCase classic{rules.boxRows, rules.boxCols};
  std::mt19937 classicRng(static_cast<unsigned>(3 * n));
  checks.push_back(*testing::RandomGrid(classic, classicRng));
  for (const Grid& grid : grids) {
    Grid swapped = grid;
    std::swap(swapped[0], swapped[n - 1]);
    checks.push_back(swapped);
  }
  std::vector<std::string> checkLines;
  for (const Grid& grid : checks) checkLines.push_back(OneLine(grid, n));
  WriteLines(dir_.File("checks.txt"), checkLines);
  const auto checked = RunProgram(Cli("check --batch" + flags + " " + dir_.File("checks.txt")));
  const std::vector<std::string> verdicts = LinesOf(checked.out);
  ASSERT_EQ(verdicts.size(), checks.size()) << checked.out << checked.err;
  for (std::size_t i = 0; i < checks.size(); ++i) {
    EXPECT_EQ(verdicts[i], testing::KeepsRules(rules, checks[i]) ? "valid" : "invalid") << checkLines[i];
  }

  // reduce-sat --batch: a puzzle whose only solution is its grid.
  std::vector<std::string> gridLines;
  for (const Grid& grid : grids) gridLines.push_back(OneLine(grid, n));
  WriteLines(dir_.File("grids.txt"), gridLines);
  // reduce-basic --batch: the techniques still solve what it leaves (the
  // candidates given back as a cell is emptied), so one solution, the grid.
  const auto basic = RunProgram(Cli("reduce-basic --batch --seed 3" + flags + " " + dir_.File("grids.txt")));
  EXPECT_EQ(basic.exitCode, 0) << basic.err;
  const std::vector<std::string> basicLines = WithoutRegions(rules, LinesOf(basic.out));
  ASSERT_EQ(basicLines.size(), grids.size());
  for (std::size_t i = 0; i < grids.size(); ++i) {
    const std::vector<std::string> fields = Fields(basicLines[i]);
    ASSERT_EQ(fields.size(), 2u) << basicLines[i];
    ExpectOnlySolution(rules, testing::ParseCells(fields[1]), grids[i]);
  }

  if (c.reduce) {
    const auto reduced = RunProgram(Cli("reduce-sat --batch --seed 3" + flags + " " + dir_.File("grids.txt")));
    EXPECT_EQ(reduced.exitCode, 0) << reduced.err;
    const std::vector<std::string> reducedLines = WithoutRegions(rules, LinesOf(reduced.out));
    ASSERT_EQ(reducedLines.size(), grids.size());
    for (std::size_t i = 0; i < grids.size(); ++i) {
      const std::vector<std::string> fields = Fields(reducedLines[i]);
      ASSERT_EQ(fields.size(), 2u) << reducedLines[i];
      ExpectOnlySolution(rules, testing::ParseCells(fields[1]), grids[i]);
    }
  }

  // shuffle --batch: other grids that keep the rules.
  const auto shuffled = RunProgram(Cli("shuffle --batch --seed 3" + flags + " " + dir_.File("grids.txt")));
  const std::vector<std::string> shuffledLines = WithoutRegions(rules, LinesOf(shuffled.out));
  ASSERT_EQ(shuffledLines.size(), grids.size()) << shuffled.err;
  for (const std::string& line : shuffledLines) EXPECT_TRUE(testing::KeepsRules(rules, testing::ParseCells(line)));

  if (!c.generate) return;
  // generate: a puzzle of exactly one solution (any rating).
  const auto generated = RunProgram(Cli("generate --seed 3 --count 1 --rating 1.0-12.0" + flags));
  ASSERT_EQ(generated.exitCode, 0) << generated.err;
  const std::vector<std::string> generatedLines = WithoutRegions(rules, LinesOf(generated.out));
  ASSERT_EQ(generatedLines.size(), 1u);
  const std::vector<std::string> fields = Fields(generatedLines[0]);
  ASSERT_EQ(fields.size(), 3u);
  const Grid puzzle = testing::ParseCells(fields[2]);
  const std::vector<Grid> truth = testing::Solutions(rules, puzzle, 2);
  EXPECT_EQ(truth.size(), 1u) << fields[2];
}

// The window's Random Grid (single mode) under the project's own rules: its
// local search keeps only rows, columns and boxes, so the grid comes from the
// grid source; where none exists it says so, the puzzle stays, and the
// status is 1.
TEST(OwnRulesTest, SingleModeRandomGridKeepsTheRulesOrSaysWhyNot) {
  const auto made = RunProgram(Cli("random-grid --seed 2 --anti-knight --anti-king"));
  EXPECT_EQ(made.exitCode, 0) << made.err;
  const std::vector<std::string> lines = LinesOf(made.out);
  ASSERT_GE(lines.size(), 3u) << made.out;
  EXPECT_TRUE(lines.back().ends_with(" s total time.")) << made.out;
  const auto grid = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.size() == 81; });
  ASSERT_NE(grid, lines.end()) << made.out;
  EXPECT_TRUE(testing::KeepsRules(With(3, 3, true, true), testing::ParseCells(*grid))) << *grid;

  // No grid exists: status 1, as in batch mode.
  const auto none = RunProgram(Cli("random-grid --box 2x2 --anti-king"));
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.out, "\nno grid exists for 2x2 boxes with Anti-King\n\n");
}

INSTANTIATE_TEST_SUITE_P(Rules, OwnRules, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OwnRuleCase>& param) {
                           std::string name = param.param.rules.Name();
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                             if (ch == '+') ch = 'p';
                           }
                           return name;
                         });

}  // namespace
}  // namespace quillion
