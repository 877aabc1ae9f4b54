// The drivers on public 9x9 collections, judged by the reference solver:
// whatever the techniques place must be the solution's digit, and no
// candidate of any solution may be lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "deduce/driver.h"
#include "deduce_session.h"
#include "support/paths.h"

namespace quillion::testing {
namespace {

std::vector<std::string> ReadLines(const std::string& relative) {
  std::ifstream in(TestDataPath(relative));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

const RuleCase kClassic{3, 3};

// Default methods (fish off, sizes 3), or every method up to size 4.
void ChooseMethods(Session& s, bool everything) {
  s.SetMethods(true, everything ? 4 : 3);
  s.panel.SetChecked(Control::CheckBasicFish, everything);
}

// Runs the silent driver on each puzzle of a collection (one puzzle a line);
// returns how many it solved completely.
int SolvedByDeduction(const std::string& file, bool everything) {
  const std::vector<std::string> lines = ReadLines(file);
  EXPECT_GE(lines.size(), 100u) << file;
  Session s(kClassic);
  ChooseMethods(s, everything);
  int solved = 0;
  for (const std::string& line : lines) {
    const Grid givens = GridFromText(line);
    const std::optional<Grid> solution = Solve(kClassic, givens);
    EXPECT_TRUE(solution) << line;
    if (!solution) continue;
    s.Load(givens);
    const int left = RunDeduction(s.wb);
    EXPECT_EQ(SoundnessFault(s.wb.puzzle, *solution), "") << line;
    if (left == 0) {
      ++solved;
      EXPECT_EQ(s.CurrentGrid(), *solution) << line;
    }
  }
  return solved;
}

TEST(Collections, Top1465SamplePlacesOnlySolutionDigits) {
  const int byDefault = SolvedByDeduction("9x9-top1465-sample.txt", false);
  const int byAll = SolvedByDeduction("9x9-top1465-sample.txt", true);
  // Hard puzzles: the basic methods finish few of them; more methods never finish fewer.
  EXPECT_GE(byAll, byDefault);
  RecordProperty("solved_default", byDefault);
  RecordProperty("solved_all_methods", byAll);
}

TEST(Collections, SeventeenClueSamplePlacesOnlySolutionDigits) {
  const int byDefault = SolvedByDeduction("9x9-17-clue-sample.txt", false);
  const int byAll = SolvedByDeduction("9x9-17-clue-sample.txt", true);
  EXPECT_GT(byDefault, 0);
  EXPECT_GE(byAll, byDefault);
  RecordProperty("solved_default", byDefault);
  RecordProperty("solved_all_methods", byAll);
}

// Puzzles with one, none or several solutions (up to 847): the reference
// solver first confirms the count (and the one solution where the file gives
// it), then both drivers with every method must keep every solution's
// candidates.
TEST(Collections, PuzzlesWithKnownSolutionCountsKeepEverySolution) {
  const std::vector<std::string> lines = ReadLines("9x9-solution-counts.txt");
  ASSERT_EQ(lines.size(), 43u);
  int withSeveral = 0;
  for (const std::string& line : lines) {
    std::istringstream fields(line);
    std::string puzzle, count, given;
    std::getline(fields, puzzle, ':');
    std::getline(fields, count, ':');
    std::getline(fields, given, ':');
    const Grid givens = GridFromText(puzzle);
    const std::vector<Grid> solutions = Solutions(kClassic, givens, 1000);
    ASSERT_EQ(static_cast<int>(solutions.size()), std::stoi(count)) << puzzle;
    if (!given.empty()) {
      ASSERT_EQ(solutions.front(), GridFromText(given)) << puzzle;
    }
    withSeveral += solutions.size() > 1;

    Session s(kClassic);
    ChooseMethods(s, true);
    for (bool stepwise : {false, true}) {
      s.panel.SetChecked(Control::CheckVerbose, stepwise);
      s.Load(givens);
      if (stepwise) {
        EXPECT_TRUE(RunDeductionStepwise(s.wb));
      } else {
        RunDeduction(s.wb);
      }
      for (const Grid& solution : solutions) {
        ASSERT_EQ(SoundnessFault(s.wb.puzzle, solution), "") << puzzle << (stepwise ? " stepwise" : " silent");
      }
    }
  }
  EXPECT_EQ(withSeveral, 15);
}

}  // namespace
}  // namespace quillion::testing
