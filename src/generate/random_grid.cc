#include "generate/random_grid.h"

#include <chrono>
#include <string>

#include "generate/grid_source.h"
#include "generate/shuffle.h"
#include "model/tallies.h"
#include "shell/abort_caption.h"
#include "shell/controls.h"
#include "shell/elapsed_time.h"
#include "textio/printer.h"

namespace quillion {

namespace {

constexpr char kVariantRefusal[] = "Random Grid generation not implemented for SudokuX, SudokuP, SudokuW and NC+";
constexpr char kAbortedLine[] = "Grid generation aborted.";

// How a unit's error count changes when the count of one digit moves by
// `by`: a digit counts as an error unless it occurs exactly once.
int ErrorChange(int count, int by) { return static_cast<int>(count + by != 1) - static_cast<int>(count != 1); }

// The local search refuses X, P, W and NC+ when they are switched on,
// whether the box shape lets them take effect or not.
bool AnySpecifiedRuleSwitched(const Workbench& wb) {
  bool any = false;
  ForEachRule(wb.SwitchedRules(), [&](const RuleSpec& rule) { any |= rule.specified; });
  return any;
}

// Under the project's own rules the local search (rows, columns and boxes
// alone) cannot keep them: the grid comes from the grid source, checked
// there, or its reason why none came.
RandomGridOutcome MakeGridBySource(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  const TickClock::time_point start = TickClock::now();
  wb.stopRequested = false;
  GridSourceResult made;
  {
    const AbortCaptionScope abortCaption(wb.panel, Control::BCreate);
    Workbench::BusyScope busy(wb);
    made = MakeRandomGrid(
        p.boxRows, p.boxCols, p.rules, wb.Rng()(), [&wb] { return wb.PollStopRequest(); }, p.regions, p.extraRegions);
  }
  RandomGridOutcome outcome = RandomGridOutcome::Created;
  wb.Log("");
  if (made.outcome == GridSourceOutcome::Made) {
    p.grid = std::move(made.grid);
    PrintCurrentPuzzle(wb);
    p.RebuildCandidates();
    wb.RecordGivens();
    wb.Log(ElapsedSince(start) + " s total time.");
  } else if (made.outcome == GridSourceOutcome::Stopped) {
    wb.stopRequested = false;
    wb.Log(kAbortedLine);
    outcome = RandomGridOutcome::Aborted;
  } else {
    wb.Log(made.reason);
    wb.Log("");
    outcome = made.outcome == GridSourceOutcome::NoGrid ? RandomGridOutcome::NoGrid : RandomGridOutcome::GaveUp;
  }
  for (Control button : {Control::BSATSolver, Control::BReduceBasic, Control::BReduceSAT}) {
    wb.panel.SetEnabled(button, outcome == RandomGridOutcome::Created);
  }
  return outcome;
}

// Every row a fresh shuffle of the one permutation array, which is not reset
// between rows.
void FillRandomRows(Workbench& wb, std::vector<int>& permutation) {
  Puzzle& p = wb.puzzle;
  const int n = p.gridSize;
  for (int r = 0; r < n; ++r) {
    ShuffleInts(wb, permutation, n - 1);
    for (int c = 0; c < n; ++c) p.grid[r * n + c] = static_cast<std::uint16_t>(permutation[c] + 1);
  }
}

struct Attempt {
  std::uint64_t swaps = 0;
  int errors = 0;
};

// One attempt of the search: random rows, then trials until no error is
// left, a stop is requested or a million swaps are counted. A rejected swap
// is taken back from the counter; a draw of one column twice stays counted.
Attempt RunAttempt(Workbench& wb, std::vector<int>& permutation) {
  Puzzle& p = wb.puzzle;
  const int n = p.gridSize;
  FillRandomRows(wb, permutation);
  Attempt attempt;
  attempt.errors = ClassicErrors(p);
  int best = attempt.errors;
  wb.Log(std::to_string(attempt.errors));
  SwapCounts counts(p);
  while (attempt.errors > 0 && !wb.stopRequested && attempt.swaps < kSwapsPerAttempt) {
    ++attempt.swaps;
    const int r = wb.Random(n);
    const int c1 = wb.Random(n);
    const int c2 = wb.Random(n);
    if (c1 == c2) continue;
    const int delta = counts.SwapDelta(p, r, c1, c2);
    if (delta > 0) {
      --attempt.swaps;
    } else {
      counts.Swap(p, r, c1, c2);
      attempt.errors += delta;
    }
    if (attempt.swaps % kProgressInterval == 0) {
      if (attempt.errors < best) {
        best = attempt.errors;
        wb.Log("Errors left: " + std::to_string(attempt.errors));
      }
      wb.ProcessEvents();
    }
  }
  return attempt;
}

}  // namespace

SwapCounts::SwapCounts(const Puzzle& p)
    : stride_(p.gridSize + 1),
      colCounts_(static_cast<std::size_t>(p.gridSize) * stride_),
      boxCounts_(static_cast<std::size_t>(p.gridSize) * stride_) {
  const int n = p.gridSize;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int v = p.Cell(r, c);
      const int digit = v <= n ? v : 0;  // as the tallies read it
      ++ColCount(c, digit);
      ++BoxCount(p.BoxOf(r, c), digit);
    }
  }
}

int SwapCounts::SwapDelta(const Puzzle& p, int r, int c1, int c2) const {
  const int n = p.gridSize;
  int a = p.Cell(r, c1);
  int b = p.Cell(r, c2);
  if (a > n) a = 0;
  if (b > n) b = 0;
  if (a == b || c1 == c2) return 0;
  // Column c1 (and box b1) gives up a and takes b; column c2 (box b2) the
  // reverse. Empty cells (digit 0) count for no error.
  auto unitChange = [&](auto count, int loses, int gains) {
    int change = 0;
    if (loses != 0) change += ErrorChange(count(loses), -1);
    if (gains != 0) change += ErrorChange(count(gains), +1);
    return change;
  };
  int delta = unitChange([&](int d) { return ColCount(c1, d); }, a, b) +
              unitChange([&](int d) { return ColCount(c2, d); }, b, a);
  const int b1 = p.BoxOf(r, c1);
  const int b2 = p.BoxOf(r, c2);
  if (b1 != b2) {
    delta += unitChange([&](int d) { return BoxCount(b1, d); }, a, b) +
             unitChange([&](int d) { return BoxCount(b2, d); }, b, a);
  }
  return delta;
}

void SwapCounts::Swap(Puzzle& p, int r, int c1, int c2) {
  const int n = p.gridSize;
  std::uint16_t& cell1 = p.grid[r * n + c1];
  std::uint16_t& cell2 = p.grid[r * n + c2];
  const int a = cell1 <= n ? cell1 : 0;
  const int b = cell2 <= n ? cell2 : 0;
  --ColCount(c1, a);
  ++ColCount(c1, b);
  --ColCount(c2, b);
  ++ColCount(c2, a);
  const int b1 = p.BoxOf(r, c1);
  const int b2 = p.BoxOf(r, c2);
  --BoxCount(b1, a);
  ++BoxCount(b1, b);
  --BoxCount(b2, b);
  ++BoxCount(b2, a);
  std::swap(cell1, cell2);
}

int ClassicErrors(const Puzzle& p) {
  UnitTally tally(p);
  int errors = 0;
  for (int i = 0; i < p.gridSize; ++i) errors += tally.Row(i) + tally.Col(i) + tally.Box(i);
  return errors;
}

RandomGridOutcome BCreateClick(Workbench& wb) {
  Panel& panel = wb.panel;
  // A click while the search runs stops it, whatever the switches say now.
  // The search's scope puts the controls back when it ends; they show the
  // stop now.
  if (panel.Caption(Control::BCreate) == kAbortCaption) {
    wb.stopRequested = true;
    panel.SetCaption(Control::BCreate, kRandomGridCaption);
    SetBoxSizeEnabled(panel, true);
    return RandomGridOutcome::StopRequest;
  }
  if (wb.IsBusy()) return RandomGridOutcome::Ignored;
  if (AnySpecifiedRuleSwitched(wb)) {
    wb.Log("");
    wb.Log(kVariantRefusal);
    wb.Log("");
    return RandomGridOutcome::Refused;
  }
  wb.SyncVariants();
  // The local search knows rows, columns and boxes alone.
  if (!wb.puzzle.rules.Empty() || wb.puzzle.HasRegions()) return MakeGridBySource(wb);
  wb.stopRequested = false;
  const AbortCaptionScope abortCaption(panel, Control::BCreate);
  Workbench::BusyScope busy(wb);
  const TickClock::time_point start = TickClock::now();
  // The search writes only the grid; a stop gives the puzzle back as it was.
  const std::vector<std::uint16_t> before = wb.puzzle.grid;
  std::vector<int> permutation = Identity(wb.puzzle.gridSize);
  Attempt attempt;
  do {
    attempt = RunAttempt(wb, permutation);
  } while (attempt.errors > 0 && !wb.stopRequested);

  const auto swapsLine = [&] {
    return std::to_string(attempt.swaps) + " swaps, " + ElapsedSince(start) + " s total time.";
  };
  if (wb.stopRequested) {
    // The rows the search had reached break the rules: the puzzle stays the
    // one before, as after a stopped Generate puzzle.
    wb.puzzle.grid = before;
    wb.Log(kAbortedLine);
    wb.Log(swapsLine());
    wb.stopRequested = false;
    return RandomGridOutcome::Aborted;
  }
  PrintCurrentPuzzle(wb);
  wb.puzzle.RebuildCandidates();
  wb.RecordGivens();
  wb.Log(swapsLine());
  for (Control button : {Control::BSATSolver, Control::BReduceBasic, Control::BReduceSAT}) {
    panel.SetEnabled(button, true);
  }
  return RandomGridOutcome::Created;
}

}  // namespace quillion
