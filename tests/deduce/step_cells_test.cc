// The cells that the techniques record for each logged step (the grid view
// highlights them): the changed cells are exactly the cells that the log line
// names, the causes fit the technique, and without Verbose nothing is
// recorded.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "deduce/driver.h"
#include "deduce_session.h"
#include "support/paths.h"

namespace quillion::testing {
namespace {

// The cells that a log line names, read from its text: "r2c5" anywhere, and
// the pointing forms "r6 c4c5c6" and "r4r5 c3".
std::set<int> NamedCells(const std::string& line, int n) {
  std::set<int> cells;
  std::smatch m;
  static const std::regex pointingRow(R"(\(pointing\): r(\d+) ((?:c\d+)+) <>)");
  static const std::regex pointingCol(R"(\(pointing\): ((?:r\d+)+) c(\d+) <>)");
  static const std::regex number(R"(\d+)");
  auto numbers = [](const std::string& text) {
    std::vector<int> values;
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
      values.push_back(std::stoi(it->str()));
    }
    return values;
  };
  if (std::regex_search(line, m, pointingRow)) {
    for (int col : numbers(m[2])) cells.insert((std::stoi(m[1]) - 1) * n + col - 1);
  } else if (std::regex_search(line, m, pointingCol)) {
    for (int row : numbers(m[1])) cells.insert((row - 1) * n + std::stoi(m[2]) - 1);
  } else {
    for (CellAt cell : CellsOf(line.substr(line.find(':')))) cells.insert(cell.row * n + cell.col);
  }
  return cells;
}

std::set<int> AsSet(const std::vector<int>& cells) { return {cells.begin(), cells.end()}; }

// The technique's word at the start of a log line.
std::string KindOf(const std::string& line) {
  for (const char* kind :
       {"hidden single", "Naked single", "pointing", "claiming", "hidden tuple", "naked tuple", "basic fish"}) {
    if (line.find(kind) != std::string::npos) return kind;
  }
  return line;
}

TEST(StepCells, EveryLoggedStepRecordsTheCellsItNames) {
  std::ifstream in(TestDataPath("9x9-top1465-sample.txt"));
  std::map<std::string, int> kinds;
  for (std::string text; std::getline(in, text);) {
    Session s(RuleCase{3, 3});
    s.SetMethods(true, 4);
    s.panel.SetChecked(Control::CheckVerbose, true);
    s.Load(GridFromText(text));
    const Puzzle& pz = s.wb.puzzle;
    s.panel.SetLineSink([&](const std::string& line) {
      const std::string kind = KindOf(line);
      ++kinds[kind];
      const StepCells& step = s.wb.lastStep;
      EXPECT_EQ(AsSet(step.changed), NamedCells(line, pz.gridSize)) << line;
      const std::set<int> causes = AsSet(step.causes);
      if (kind == "Naked single") {
        EXPECT_TRUE(causes.empty()) << line;
        return;
      }
      EXPECT_FALSE(causes.empty()) << line;
      for (int cell : step.changed) {
        // A hidden tuple's cells lose their other candidates; every other
        // step changes cells outside the ones that caused it.
        EXPECT_EQ(causes.count(cell), kind == "hidden tuple" ? 1u : 0u) << line;
      }
      // A hidden single: the rest of its unit.
      if (kind == "hidden single") {
        EXPECT_EQ(causes.size(), static_cast<size_t>(pz.gridSize - 1)) << line;
      }
    });
    RunDeductionStepwise(s.wb);
  }
  for (const char* kind :
       {"hidden single", "Naked single", "pointing", "claiming", "hidden tuple", "naked tuple", "basic fish"}) {
    EXPECT_GT(kinds[kind], 0) << kind << " never came up";
  }
}

std::set<int> CellSet(std::string_view text) {
  std::set<int> cells;
  for (CellAt cell : CellsOf(text)) cells.insert(cell.row * 9 + cell.col);
  return cells;
}

// Hand-made finds on an empty 9 x 9 grid, with their causes worked out.
TEST(StepCells, CausesOfHandMadeFinds) {
  struct Case {
    std::string_view technique;
    int size;
    std::function<void(Session&)> setup;
    std::string_view changed, causes;
  };
  const Case cases[] = {
      // Box 1 has its 5 only in row 2.
      {"PointingRow", 0, [](Session& s) { RemoveDigit(s, 5, "r1c1 r1c2 r1c3 r3c1 r3c2 r3c3 r2c5 r2c6 r2c8 r2c9"); },
       "r2c4 r2c7", "r2c1 r2c2 r2c3"},
      // Rows 2 and 7 have their 4 only in columns 3 and 8.
      {"FishRows", 2,
       [](Session& s) {
         RemoveDigit(s, 4, "r2c1 r2c2 r2c4 r2c5 r2c6 r2c7 r2c9 r7c1 r7c2 r7c4 r7c5 r7c6 r7c7 r7c9");
         RemoveDigit(s, 4, "r1c3 r3c3 r5c3 r6c3 r8c3 r9c3 r1c8 r3c8 r4c8 r6c8 r8c8 r9c8");
       },
       "r4c3 r5c8", "r2c3 r2c8 r7c3 r7c8"},
  };
  for (const Case& c : cases) {
    Session s(RuleCase{3, 3});
    s.Load(Grid(81, 0));
    c.setup(s);
    s.wb.verboseLog = true;
    s.Run(TechniqueNamed(c.technique).run, c.size);
    EXPECT_EQ(AsSet(s.wb.lastStep.changed), CellSet(c.changed)) << c.technique;
    EXPECT_EQ(AsSet(s.wb.lastStep.causes), CellSet(c.causes)) << c.technique;
  }
}

TEST(StepCells, NothingRecordedWithoutVerbose) {
  Session s(RuleCase{3, 3});
  s.SetMethods(true, 4);
  s.Load(GridFromText("5..7..6....38...........2..62.4............917............35.8.4.....1......9...."));
  s.wb.lastStep.changed = {7};  // left from an earlier step: a silent run clears it
  RunDeductionStepwise(s.wb);
  EXPECT_TRUE(s.wb.lastStep.Empty());
  EXPECT_EQ(s.wb.puzzle.placedCount, 81);
}

}  // namespace
}  // namespace quillion::testing
