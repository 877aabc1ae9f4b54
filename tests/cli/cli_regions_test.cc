// Irregular regions through quillion-cli: a batch line's own regions
// (PUZZLE<TAB>REGIONS) go before --regions, every line of a puzzle with
// regions carries them after it, and the layouts, rules and shapes that
// cannot be are refused with a reason. The reference solver judges the
// answers under the regions of each line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/regions.h"
#include "support/paths.h"
#include "support/reference_solver.h"
#include "support/run_program.h"
#include "support/solver_fixtures.h"
#include "support/variant_puzzles.h"

namespace quillion {
namespace {

using testing::Cli;
using testing::LinesOf;
using testing::RunProgram;

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The layout's one line as the program writes it.
std::string RegionsLine(const std::string& file, int n) {
  std::string error;
  return RegionsText(ReadRegions(Read(testing::TestDataPath(file)), n, error));
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

class RegionsCli : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_.File(name)) << text; }
};

TEST_F(RegionsCli, ALinesOwnRegionsGoBeforeTheOptionsAndComeBackAfterIt) {
  const std::string nine = testing::TestDataPath("regions/nine.txt");
  const std::string swapped = testing::TestDataPath("regions/nine-swapped.txt");
  const std::string swappedLine = RegionsLine("regions/nine-swapped.txt", 9);
  // A grid of each layout, thinned to a puzzle.
  std::vector<std::string> grids;
  for (const std::string& file : {nine, swapped}) {
    const auto made = RunProgram(Cli("random-grid --batch --seed 4 --regions " + file));
    ASSERT_EQ(made.exitCode, 0) << made.err;
    grids.push_back(Fields(LinesOf(made.out).at(0)).at(0));
  }
  std::vector<std::string> puzzles = grids;
  for (std::string& puzzle : puzzles) {
    for (std::size_t i = 0; i < puzzle.size(); i += 2) puzzle[i] = '.';
  }
  Write("lines.txt", puzzles[0] + "\n" + puzzles[1] + "\t" + swappedLine + "\n");
  const auto solved = RunProgram(Cli("solve --batch --regions " + nine + " " + dir_.File("lines.txt")));
  ASSERT_EQ(solved.exitCode, 0) << solved.err;
  const std::vector<std::string> lines = LinesOf(solved.out);
  ASSERT_EQ(lines.size(), 2u) << solved.out;
  const testing::RuleCase layouts[] = {testing::Rules(3, 3, "R"), {.regions = testing::RegionLabels(Read(swapped))}};
  const std::string expectedRegions[] = {RegionsLine("regions/nine.txt", 9), swappedLine};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(lines[i]);
    const std::vector<std::string> fields = Fields(lines[i]);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[2], expectedRegions[i]);
    const std::vector<testing::Grid> truth = testing::Solutions(layouts[i], testing::GridFromText(puzzles[i]), 2);
    ASSERT_FALSE(truth.empty());
    EXPECT_EQ(fields[0], truth.size() == 1 ? "unique" : "multiple");
    EXPECT_TRUE(testing::KeepsRules(layouts[i], testing::GridFromText(fields[1])));
  }
  // The line read back as it was written: the same verdict, the same regions.
  Write("again.txt", lines[1].substr(lines[1].find('\t') + 1) + "\n");
  const auto again = RunProgram(Cli("check --batch " + dir_.File("again.txt")));
  EXPECT_EQ(again.out, "valid\n") << again.err;
}

TEST_F(RegionsCli, LayoutsAndRulesThatCannotBeAreRefusedWithAReason) {
  const std::string nine = testing::TestDataPath("regions/nine.txt");
  Write("apart.txt", "112221111222333444333444555666555666\n");
  Write("short.txt", "1122\n");
  Write("line.txt", std::string(81, '.') + "\t1234\n");
  struct Case {
    std::string args;
    int status;
    std::string error;  // the start of standard error's line
  };
  const Case cases[] = {
      {"print --box 2x3 --regions " + dir_.File("apart.txt"), 2,
       "quillion-cli: --regions " + dir_.File("apart.txt") + ": region 1 is not connected"},
      {"print --regions " + dir_.File("short.txt"), 2,
       "quillion-cli: --regions " + dir_.File("short.txt") + ": the regions hold 4 labels where a 9x9 grid needs 81"},
      {"print --regions " + dir_.File("missing.txt"), 2, "quillion-cli: Cannot read " + dir_.File("missing.txt")},
      {"print --p --regions " + nine, 2, "quillion-cli: --p does not go with irregular regions: SudokuP needs boxes"},
      {"print --w --regions " + nine, 2, "quillion-cli: --w does not go with irregular regions: SudokuW needs boxes"},
      {"solve --batch " + dir_.File("line.txt"), 2,
       "quillion-cli: line 1: regions: the regions hold 4 labels where a 9x9 grid needs 81"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const auto run = RunProgram(Cli(c.args), std::string(81, '.') + "\n");
    EXPECT_EQ(run.exitCode, c.status) << run.out;
    EXPECT_EQ(run.err.substr(0, c.error.size()), c.error) << run.err;
    EXPECT_EQ(LinesOf(run.err).size(), 1u) << run.err;
  }
  // X takes the regions: the diagonals do not hang on the boxes.
  const auto x = RunProgram(Cli("random-grid --batch --x --seed 2 --regions " + nine));
  ASSERT_EQ(x.exitCode, 0) << x.err;
  testing::RuleCase rules = testing::Rules(3, 3, "RX");
  EXPECT_TRUE(testing::KeepsRules(rules, testing::GridFromText(Fields(LinesOf(x.out).at(0)).at(0)))) << x.out;
}

TEST_F(RegionsCli, SingleModeRandomGridKeepsTheRegionsOrEndsWithStatusOne) {
  const std::string six = testing::TestDataPath("regions/six.txt");
  const auto made = RunProgram(Cli("random-grid --box 2x3 --seed 3 --regions " + six));
  EXPECT_EQ(made.exitCode, 0) << made.err;
  const std::vector<std::string> lines = LinesOf(made.out);
  std::string grid;
  for (const std::string& line : lines) {
    if (line.size() == 36 && line.find_first_not_of("123456") == std::string::npos) grid = line;
  }
  ASSERT_FALSE(grid.empty()) << made.out;
  EXPECT_TRUE(testing::KeepsRules(testing::Rules(2, 3, "R"), testing::GridFromText(grid))) << grid;

  // Four regions of a 4x4 grid under anti-king: no grid, as under boxes.
  Write("four.txt", "1122112233443344\n");
  const auto none = RunProgram(Cli("random-grid --box 2x2 --anti-king --regions " + dir_.File("four.txt")));
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.out, "\nno grid exists for 4x4 regions with Anti-King\n\n");
}

// One f-puzzles JSON line of a 9x9 puzzle with the extra regions of the
// test's rules (the cells' values from grid; 0 empty).
std::string ExtraRegionsJson(const testing::RuleCase& rules, const testing::Grid& grid) {
  std::string json = "{\"size\":9,\"grid\":[";
  for (int r = 0; r < 9; ++r) {
    json += r > 0 ? ",[" : "[";
    for (int c = 0; c < 9; ++c) {
      const int v = grid[r * 9 + c];
      json += c > 0 ? "," : "";
      json += v == 0 ? "{}" : "{\"value\":" + std::to_string(v) + ",\"given\":true}";
    }
    json += "]";
  }
  json += "],\"extraregion\":[";
  for (std::size_t k = 0; k < rules.extraRegions.size(); ++k) {
    json += k > 0 ? ",{\"cells\":[" : "{\"cells\":[";
    for (std::size_t i = 0; i < rules.extraRegions[k].size(); ++i) {
      const int cell = rules.extraRegions[k][i];
      json += (i > 0 ? ",\"R" : "\"R") + std::to_string(cell / 9 + 1) + "C" + std::to_string(cell % 9 + 1) + "\"";
    }
    json += "]}";
  }
  return json + "]}";
}

// Extra regions come with an f-puzzles file: solve fills a grid that keeps
// them, and reduce-sat leaves a puzzle that has one solution under them.
TEST_F(RegionsCli, ExtraRegionsOfAFileAreHousesOfEveryCommand) {
  const testing::RuleCase rules = testing::Rules(3, 3, "E");
  Write("empty.json", ExtraRegionsJson(rules, testing::Grid(81, 0)) + "\n");
  const auto solved = RunProgram(Cli("solve --batch " + dir_.File("empty.json")));
  ASSERT_EQ(solved.exitCode, 0) << solved.err;
  const std::vector<std::string> fields = Fields(LinesOf(solved.out).at(0));
  ASSERT_EQ(fields.size(), 2u) << solved.out;
  EXPECT_EQ(fields[0], "multiple");
  const testing::Grid grid = testing::GridFromText(fields[1]);
  ASSERT_TRUE(testing::KeepsRules(rules, grid)) << fields[1];

  Write("full.json", ExtraRegionsJson(rules, grid) + "\n");
  const auto reduced = RunProgram(Cli("reduce-sat --batch --seed 2 " + dir_.File("full.json")));
  ASSERT_EQ(reduced.exitCode, 0) << reduced.err;
  const std::vector<std::string> reducedFields = Fields(LinesOf(reduced.out).at(0));
  ASSERT_EQ(reducedFields.size(), 2u) << reduced.out;
  const std::vector<testing::Grid> truth = testing::Solutions(rules, testing::GridFromText(reducedFields[1]), 2);
  ASSERT_EQ(truth.size(), 1u) << reducedFields[1];
  EXPECT_EQ(truth[0], grid);
  // Without the extra regions the reduced puzzle has more solutions.
  EXPECT_EQ(testing::Solutions(testing::Rules(3, 3), testing::GridFromText(reducedFields[1]), 2).size(), 2u);
}

}  // namespace
}  // namespace quillion
