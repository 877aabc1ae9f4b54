// Random Grid: the O(1) trials against the search written with the plain
// O(N) swap tallies (same draws, same lines, same grid, same event passes),
// the grids judged by the reference rule check, and every way to stop.
#include "generate/random_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "commands/command_table.h"
#include "generate/shuffle.h"
#include "grid_test_support.h"
#include "model/tallies.h"
#include "shell/controls.h"
#include "textio/printer.h"

namespace quillion {
namespace {

using testing::Bench;
using testing::RuleCase;

struct ReferenceRun {
  std::vector<std::string> lines;
  int eventPasses = 0;
};

// The search as first written: SwapErrors before and after each exchange,
// the exchange taken back when it made things worse. Draws from wb exactly
// as the command does; no stop.
ReferenceRun ReferenceSearch(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  const int n = p.gridSize;
  ReferenceRun run;
  std::vector<int> permutation = Identity(n);
  std::uint64_t swaps = 0;
  int current = 0;
  do {
    swaps = 0;
    for (int r = 0; r < n; ++r) {
      ShuffleInts(wb, permutation, n - 1);
      for (int c = 0; c < n; ++c) p.grid[r * n + c] = static_cast<std::uint16_t>(permutation[c] + 1);
    }
    current = GridErrors(p);
    int best = current;
    run.lines.push_back(std::to_string(current));
    while (current > 0 && swaps < 1000000) {
      ++swaps;
      const int r = wb.Random(n);
      const int c1 = wb.Random(n);
      const int c2 = wb.Random(n);
      if (c1 == c2) continue;
      const int before = SwapErrors(p, r, c1, c2);
      std::swap(p.grid[r * n + c1], p.grid[r * n + c2]);
      const int after = SwapErrors(p, r, c1, c2);
      if (after > before) {
        std::swap(p.grid[r * n + c1], p.grid[r * n + c2]);
        --swaps;
      } else {
        current += after - before;
      }
      if (swaps % 1000 == 0) {
        if (current < best) {
          best = current;
          run.lines.push_back("Errors left: " + std::to_string(current));
        }
        ++run.eventPasses;
      }
    }
  } while (current > 0);
  const auto printed = FormatPuzzle(p, true).lines;
  run.lines.insert(run.lines.end(), printed.begin(), printed.end());
  run.lines.push_back(std::to_string(swaps) + " swaps, T s total time.");
  return run;
}

TEST(RandomGridTest, KeptCountsDecideExactlyAsThePlainTallies) {
  struct Case {
    int rows, cols;
    std::uint64_t seed;
  };
  std::vector<Case> cases;
  const std::pair<int, int> shapes[] = {{1, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 3}, {2, 5}, {4, 3}, {4, 4}};
  for (const auto& [rows, cols] : shapes) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) cases.push_back({rows, cols, seed});
  }
  cases.push_back({4, 4, 34});  // its first attempt runs out of swaps: a second one follows
  for (const auto& [rows, cols, seed] : cases) {
    SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(cols) + " seed " + std::to_string(seed));
    Bench command(rows, cols);
    command.wb.Rng().seed(seed);
    EXPECT_EQ(BCreateClick(command.wb), RandomGridOutcome::Created);
    Bench reference(rows, cols);
    reference.wb.Rng().seed(seed);
    const ReferenceRun expected = ReferenceSearch(reference.wb);
    EXPECT_EQ(WithTimesNormalised(command.panel.Lines()), expected.lines);
    EXPECT_EQ(command.wb.puzzle.grid, reference.wb.puzzle.grid);
    EXPECT_EQ(command.panel.EventPasses(), expected.eventPasses);
  }
}

// SwapDelta is the change of SwapErrors on any grid, empty cells and
// repeated digits in a row included, and the counts follow every swap.
TEST(RandomGridTest, SwapDeltaIsTheChangeOfTheSwapTally) {
  std::mt19937 rng(11);
  for (const auto& [rows, cols] : {std::pair{2, 3}, std::pair{3, 3}, std::pair{1, 4}, std::pair{4, 2}}) {
    Puzzle p;
    p.Resize(rows, cols);
    const int n = p.gridSize;
    for (auto& v : p.grid) v = static_cast<std::uint16_t>(rng() % (n + 1));
    SwapCounts counts(p);
    for (int trial = 0; trial < 2000; ++trial) {
      const int r = static_cast<int>(rng() % n), c1 = static_cast<int>(rng() % n), c2 = static_cast<int>(rng() % n);
      Puzzle swapped = p;
      std::swap(swapped.grid[r * n + c1], swapped.grid[r * n + c2]);
      const int expected = SwapErrors(swapped, r, c1, c2) - SwapErrors(p, r, c1, c2);
      ASSERT_EQ(counts.SwapDelta(p, r, c1, c2), expected) << "trial " << trial;
      if (trial % 3 != 0) counts.Swap(p, r, c1, c2);
    }
  }
}

// "Errors left" counts fall strictly within an attempt and stay below its
// initial count (the lines before the printed grid).
void ExpectFallingProgress(const std::vector<std::string>& lines) {
  int best = -1;
  for (const std::string& line : lines) {
    if (line.starts_with(" ")) break;
    if (!line.empty() && std::all_of(line.begin(), line.end(), ::isdigit)) {
      best = std::stoi(line);
    } else if (line.starts_with("Errors left: ")) {
      const int left = std::stoi(line.substr(13));
      EXPECT_LT(left, best);
      best = left;
    }
  }
}

TEST(RandomGridTest, GridsKeepTheClassicRulesForEveryShape) {
  for (const auto& [rows, cols] : kBoxShapes) {
    const RuleCase rules{rows, cols};
    SCOPED_TRACE(rules.Name());
    Bench b(rows, cols);
    b.wb.Rng().seed(static_cast<std::uint64_t>(rows * 31 + cols));
    ASSERT_EQ(BCreateClick(b.wb), RandomGridOutcome::Created);
    EXPECT_TRUE(testing::KeepsRules(rules, GridOf(b.wb.puzzle)));
    ExpectFallingProgress(b.panel.Lines());
    EXPECT_EQ(b.wb.puzzle.placedCount, b.wb.puzzle.cellCount);  // candidates rebuilt
    EXPECT_EQ(b.panel.Caption(Control::BCreate), "Random Grid");
    for (Control c : {Control::BSATSolver, Control::BReduceBasic, Control::BReduceSAT, Control::SpinEditRow}) {
      EXPECT_TRUE(b.panel.IsEnabled(c)) << ControlName(c);
    }
  }
}

TEST(RandomGridTest, OneCellGridNeedsNoSwap) {
  Bench b(1, 1);
  ASSERT_EQ(BCreateClick(b.wb), RandomGridOutcome::Created);
  std::vector<std::string> expected = {"0"};
  const auto printed = FormatPuzzle(b.wb.puzzle, true).lines;
  expected.insert(expected.end(), printed.begin(), printed.end());
  expected.push_back("0 swaps, T s total time.");
  EXPECT_EQ(WithTimesNormalised(b.panel.Lines()), expected);
  EXPECT_EQ(b.wb.puzzle.grid[0], 1);
}

// Grids of six or more digits are too many to meet twice by chance.
TEST(RandomGridTest, SuccessiveGridsDiffer) {
  for (const auto& [rows, cols, count] : {std::tuple{2, 3, 20}, std::tuple{3, 3, 20}, std::tuple{4, 4, 5}}) {
    Bench b(rows, cols);
    std::set<std::vector<std::uint16_t>> grids;
    for (int k = 0; k < count; ++k) {
      ASSERT_EQ(BCreateClick(b.wb), RandomGridOutcome::Created);
      grids.insert(b.wb.puzzle.grid);
    }
    EXPECT_EQ(grids.size(), static_cast<std::size_t>(count)) << rows << "x" << cols;
  }
}

TEST(RandomGridTest, RefusesEveryVariant) {
  for (const Control variant :
       {Control::CheckSudokuX, Control::CheckSudokuP, Control::CheckSudokuW, Control::CheckNC}) {
    Bench b(3, 3);
    b.panel.SetChecked(variant, true);
    EXPECT_EQ(BCreateClick(b.wb), RandomGridOutcome::Refused);
    EXPECT_EQ(b.panel.Lines(),
              (std::vector<std::string>{
                  "", "Random Grid generation not implemented for SudokuX, SudokuP, SudokuW and NC+", ""}));
    EXPECT_EQ(b.panel.Caption(Control::BCreate), "Random Grid");
    EXPECT_EQ(GridOf(b.wb.puzzle), testing::Grid(81, 0));
  }
}

// The lines of a stopped search: attempts and progress, then the stop, with
// the grid not printed.
void ExpectStoppedLines(const std::vector<std::string>& lines) {
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 2], "Grid generation aborted.");
  EXPECT_TRUE(lines.back().ends_with(" swaps, T s total time.")) << lines.back();
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    EXPECT_TRUE(std::all_of(lines[i].begin(), lines[i].end(), ::isdigit) || lines[i].starts_with("Errors left: "))
        << lines[i];
  }
}

TEST(RandomGridTest, AbortClickStopsTheSearch) {
  Bench b(7, 7);  // far too large to finish in a few progress checks
  b.panel.At(5, [&] { EXPECT_TRUE(ClickButton(b.wb, Control::BCreate)); });
  EXPECT_EQ(BCreateClick(b.wb), RandomGridOutcome::Aborted);
  EXPECT_EQ(b.panel.EventPasses(), 5);
  ExpectStoppedLines(WithTimesNormalised(b.panel.Lines()));
  EXPECT_EQ(b.panel.Caption(Control::BCreate), "Random Grid");
  EXPECT_TRUE(b.panel.IsEnabled(Control::SpinEditRow));
  EXPECT_TRUE(b.panel.IsEnabled(Control::SpinEditCol));
  EXPECT_FALSE(b.wb.stopRequested);
}

// An aborted search leaves the puzzle as it was: the grid (not the rows the
// search had reached), its givens, its candidates and the puzzle commands'
// states, with nothing to undo; only the lines tell of the search.
TEST(RandomGridTest, AbortLeavesThePuzzleAsItWas) {
  Bench b(7, 7);
  b.wb.history.Enable();
  std::string cells(49 * 49, '.');
  b.SetGrid(cells.replace(0, 1, "1").replace(60, 1, "7"));
  b.wb.puzzle.EliminateCandidate(0, 1, 1);
  b.panel.SetEnabled(Control::BSATSolver, false);
  const Puzzle before = b.wb.puzzle;
  const auto givens = b.wb.givens;
  b.panel.At(3, [&] { ClickButton(b.wb, Control::BCreate); });
  EXPECT_TRUE(ClickButton(b.wb, Control::BCreate));
  ExpectStoppedLines(WithTimesNormalised(b.panel.Lines()));
  EXPECT_EQ(b.wb.puzzle.grid, before.grid);
  EXPECT_EQ(b.wb.givens, givens);
  EXPECT_EQ(b.wb.puzzle.cellCands, before.cellCands);
  EXPECT_EQ(b.wb.puzzle.candCount, before.candCount);
  EXPECT_EQ(b.wb.puzzle.placedCount, before.placedCount);
  EXPECT_FALSE(b.panel.IsEnabled(Control::BSATSolver));
  EXPECT_FALSE(b.wb.history.CanUndo(7, 7));
}

TEST(RandomGridTest, StopReduceStopsTheSearchAndPutsTheCaptionBack) {
  Bench b(7, 7);
  b.panel.At(3, [&] {
    EXPECT_FALSE(b.panel.IsEnabled(Control::SpinEditRow));  // disabled while the search runs
    ClickButton(b.wb, Control::BStop);
  });
  EXPECT_EQ(BCreateClick(b.wb), RandomGridOutcome::Aborted);
  ExpectStoppedLines(WithTimesNormalised(b.panel.Lines()));
  EXPECT_EQ(b.panel.Caption(Control::BCreate), "Random Grid");
  EXPECT_TRUE(b.panel.IsEnabled(Control::SpinEditRow));
  EXPECT_TRUE(b.panel.IsEnabled(Control::SpinEditCol));
  EXPECT_FALSE(b.wb.stopRequested);

  // The next click starts a new search, which a stop ends again.
  b.panel.TakeLines();
  b.panel.At(b.panel.EventPasses() + 2, [&] { ClickButton(b.wb, Control::BStop); });
  EXPECT_EQ(BCreateClick(b.wb), RandomGridOutcome::Aborted);
  ExpectStoppedLines(WithTimesNormalised(b.panel.Lines()));
  EXPECT_EQ(b.panel.Caption(Control::BCreate), "Random Grid");
}

TEST(RandomGridTest, StopClickWinsOverAVariantSwitchedOnMeanwhile) {
  Bench b(7, 7);
  b.panel.At(2, [&] {
    b.panel.SetChecked(Control::CheckSudokuP, true);
    EXPECT_EQ(BCreateClick(b.wb), RandomGridOutcome::StopRequest);
  });
  EXPECT_EQ(BCreateClick(b.wb), RandomGridOutcome::Aborted);
  ExpectStoppedLines(WithTimesNormalised(b.panel.Lines()));
}

TEST(RandomGridTest, OtherGridCommandsWaitWhileTheSearchRuns) {
  Bench b(7, 7);
  std::vector<std::uint16_t> during;
  b.panel.At(2, [&] {
    during = b.wb.puzzle.grid;
    for (Control c : {Control::BDefault, Control::BLowClueGrid, Control::BPermute, Control::BSATSolver}) {
      ClickButton(b.wb, c);
    }
    EXPECT_EQ(b.wb.puzzle.grid, during);
    ClickButton(b.wb, Control::BCreate);
  });
  EXPECT_EQ(BCreateClick(b.wb), RandomGridOutcome::Aborted);
  EXPECT_EQ(b.panel.Caption(Control::BSATSolver), "Solve puzzle");
}

}  // namespace
}  // namespace quillion
