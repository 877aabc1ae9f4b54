// How fast the grid commands make grids.
//
//   build/bench/grid_bench [--benchmark_filter=RandomGrid]
//
// RandomGrid/R: Random Grid with R x R boxes, a fresh seed in every
// repetition; the median over the repetitions is the time per valid grid.
//   attempts        attempts of the search (a new one after a million counted swaps)
//   swaps           counted swaps of the last attempt
//   max_gap_ms      longest time between two event passes: how long a click
//                   on Abort or Stop Reduce can wait
// StopWait/R: Random Grid with R x R boxes (too large to finish soon),
// stopped by a click on Abort at the 1000th event pass.
//   max_gap_ms      as above
// DefaultGrid/V/R: Default Grid under X (V=0), W (1) or NC+ (2) with R x R
// boxes: the Solve command's grid-creation run with the bundled solver.
//   solver_s        the solver's own time; the rest is the formula and the command
// Trial/N, PlainTrial/N: one trial of the search (three draws, the change of
// the swap tally, the swap when it stands) with the kept counts and with the
// plain O(N) tallies, on random rows of an N x N grid.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "generate/default_grid.h"
#include "generate/random_grid.h"
#include "generate/shuffle.h"
#include "model/tallies.h"
#include "shell/controls.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"

namespace {

using namespace quillion;
using Clock = std::chrono::steady_clock;

struct Session {
  HeadlessPanel panel;
  Workbench wb;
  Session(int rows, int cols, std::uint64_t seed) : wb(panel, seed) {
    StartUp(wb);
    ChooseBoxSize(wb, rows, cols);
  }
};

// The longest time between two event passes of the panel, from Start on.
struct EventGapMeter {
  Clock::time_point last = Clock::now();
  double maxGapMs = 0;
  explicit EventGapMeter(HeadlessPanel& panel) {
    panel.OnEveryEvent([this] {
      const Clock::time_point now = Clock::now();
      maxGapMs = std::max(maxGapMs, std::chrono::duration<double, std::milli>(now - last).count());
      last = now;
    });
  }
  void Start() { last = Clock::now(); }
};

void BM_RandomGrid(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  static std::uint64_t seed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Session s(side, side, ++seed);
    EventGapMeter gaps(s.panel);
    state.ResumeTiming();
    gaps.Start();
    if (BCreateClick(s.wb) != RandomGridOutcome::Created) state.SkipWithError("no grid");
    state.PauseTiming();
    const auto& lines = s.panel.Lines();
    int attempts = 0;
    for (const std::string& line : lines) {
      attempts += !line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                  line.size() < 8;  // the initial error counts (a compact grid line is longer)
    }
    state.counters["attempts"] = attempts;
    state.counters["swaps"] = std::stod(lines.back().substr(0, lines.back().find(' ')));
    state.counters["max_gap_ms"] = gaps.maxGapMs;
    if (GridErrors(s.wb.puzzle) != 0) state.SkipWithError("invalid grid");
    state.ResumeTiming();
  }
}

void BM_StopWait(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Session s(side, side, 3);
    EventGapMeter gaps(s.panel);
    s.panel.At(1000, [&] { BCreateClick(s.wb); });
    if (BCreateClick(s.wb) != RandomGridOutcome::Aborted) state.SkipWithError("not stopped");
    state.counters["max_gap_ms"] = gaps.maxGapMs;
  }
}

void BM_DefaultGrid(benchmark::State& state) {
  const Control variant[] = {Control::CheckSudokuX, Control::CheckSudokuW, Control::CheckNC};
  const int side = static_cast<int>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    Session s(side, side, 1);
    s.panel.SetChecked(variant[state.range(0)], true);
    state.ResumeTiming();
    BDefaultClick(s.wb);
    state.PauseTiming();
    s.wb.SyncVariants();
    if (GridErrors(s.wb.puzzle) != 0) state.SkipWithError("no valid grid");
    for (const std::string& line : s.panel.Lines()) {
      if (line.starts_with("Total wall clock time"))
        state.counters["solver_s"] = std::stod(line.substr(line.find(':') + 1));
    }
    state.ResumeTiming();
  }
}

// A grid of random rows, as an attempt starts.
void FillRandomRows(Session& s) {
  const int n = s.wb.puzzle.gridSize;
  std::vector<int> permutation = Identity(n);
  for (int r = 0; r < n; ++r) {
    ShuffleInts(s.wb, permutation, n - 1);
    for (int c = 0; c < n; ++c) s.wb.puzzle.grid[r * n + c] = static_cast<std::uint16_t>(permutation[c] + 1);
  }
}

void BM_Trial(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Session s(side, side, 7);
  FillRandomRows(s);
  Puzzle& p = s.wb.puzzle;
  const int n = p.gridSize;
  SwapCounts counts(p);
  for (auto _ : state) {
    const int r = s.wb.Random(n), c1 = s.wb.Random(n), c2 = s.wb.Random(n);
    if (c1 == c2) continue;
    if (counts.SwapDelta(p, r, c1, c2) <= 0) counts.Swap(p, r, c1, c2);
  }
}

void BM_PlainTrial(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Session s(side, side, 7);
  FillRandomRows(s);
  Puzzle& p = s.wb.puzzle;
  const int n = p.gridSize;
  for (auto _ : state) {
    const int r = s.wb.Random(n), c1 = s.wb.Random(n), c2 = s.wb.Random(n);
    if (c1 == c2) continue;
    const int before = SwapErrors(p, r, c1, c2);
    std::swap(p.grid[r * n + c1], p.grid[r * n + c2]);
    if (SwapErrors(p, r, c1, c2) > before) std::swap(p.grid[r * n + c1], p.grid[r * n + c2]);
  }
}

BENCHMARK(BM_RandomGrid)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Iterations(1)
    ->Repetitions(25)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomGrid)
    ->Arg(7)
    ->Arg(8)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StopWait)->Arg(10)->Arg(15)->Arg(21)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultGrid)->ArgsProduct({{0, 1, 2}, {3, 4, 5, 6}})->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Trial)->Arg(3)->Arg(6)->Arg(10)->Arg(21);
BENCHMARK(BM_PlainTrial)->Arg(3)->Arg(6)->Arg(10)->Arg(21);

}  // namespace

// The solver runs write "cnf.txt" into a scratch directory.
int main(int argc, char** argv) {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("grid_bench." + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  std::filesystem::current_path(scratch);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(scratch);
  return 0;
}
