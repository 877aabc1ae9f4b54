// Speed of the deduction: the silent driver over hard 9x9 puzzles (puzzles
// per second on one core) and over large grids with about half the cells
// given (time per puzzle), with the default methods and with every method up
// to size 4; and each technique alone, one loop over the table.
//
// Large puzzles come from the pattern grid value(r, c) = ((r mod R)*C +
// r div R + c) mod N + 1, which keeps the rules for any R x C boxes, with
// bands, stacks, the rows of each band, the columns of each stack and the
// digits shuffled by a seeded generator; then random cells are emptied.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "deduce/driver.h"
#include "deduce/technique.h"
#include "deduce/workbench_context.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"

namespace quillion {
namespace {

using Grid = std::vector<std::uint16_t>;

std::vector<Grid> ReadNineByNine(const std::string& file) {
  std::ifstream in(std::string(QUILLION_TEST_DATA_DIR) + "/" + file);
  std::vector<Grid> puzzles;
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 81) continue;
    Grid grid(81);
    for (int i = 0; i < 81; ++i) grid[i] = line[i] == '.' ? 0 : static_cast<std::uint16_t>(line[i] - '0');
    puzzles.push_back(grid);
  }
  return puzzles;
}

Grid ShuffledPatternPuzzle(int rows, int cols, double givenShare, unsigned seed) {
  const int n = rows * cols;
  std::mt19937 rng(seed);
  auto order = [&](int blocks, int width) {
    std::vector<int> from(n), block(blocks), inner(width);
    std::iota(block.begin(), block.end(), 0);
    std::shuffle(block.begin(), block.end(), rng);
    for (int b = 0; b < blocks; ++b) {
      std::iota(inner.begin(), inner.end(), 0);
      std::shuffle(inner.begin(), inner.end(), rng);
      for (int i = 0; i < width; ++i) from[b * width + i] = block[b] * width + inner[i];
    }
    return from;
  };
  const std::vector<int> rowFrom = order(cols, rows);  // C bands of R rows
  const std::vector<int> colFrom = order(rows, cols);  // R stacks of C columns
  std::vector<int> digit(n);
  std::iota(digit.begin(), digit.end(), 1);
  std::shuffle(digit.begin(), digit.end(), rng);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  Grid grid(n * n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int pr = rowFrom[r], pc = colFrom[c];
      const int value = ((pr % rows) * cols + pr / rows + pc) % n;
      grid[r * n + c] = share(rng) < givenShare ? static_cast<std::uint16_t>(digit[value]) : 0;
    }
  }
  return grid;
}

// A workbench on a headless panel, sized for the boxes, with the default
// methods or every method up to size 4.
struct Bench {
  Bench(int rows, int cols, bool everything) : wb(panel, 1) {
    StartUp(wb);
    panel.SetSpinValue(Control::SpinEditRow, rows);
    BoxSizeChanged(wb, Control::SpinEditRow);
    panel.SetSpinValue(Control::SpinEditCol, cols);
    BoxSizeChanged(wb, Control::SpinEditCol);
    if (everything) {
      panel.SetChecked(Control::CheckBasicFish, true);
      for (Control c : {Control::SpinEditMaxHiddenTuple, Control::SpinEditMaxNakedTuple, Control::SpinEditMaxFish}) {
        panel.SetSpinValue(c, 4);
      }
    }
  }
  // The puzzle's candidates, ready for a deduction.
  Puzzle Prepared(const Grid& givens) {
    std::copy(givens.begin(), givens.end(), wb.puzzle.grid.begin());
    wb.puzzle.RebuildCandidates();
    return wb.puzzle;
  }
  HeadlessPanel panel;
  Workbench wb;
};

void HardNineByNine(benchmark::State& state) {
  Bench bench(3, 3, state.range(0) != 0);
  std::vector<Puzzle> prepared;
  for (const Grid& g : ReadNineByNine("9x9-top1465-sample.txt")) prepared.push_back(bench.Prepared(g));
  if (prepared.empty()) state.SkipWithError("no puzzles");
  int solved = 0;
  for (auto _ : state) {
    solved = 0;
    for (const Puzzle& p : prepared) {
      bench.wb.puzzle = p;
      solved += RunDeduction(bench.wb) == 0;
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * prepared.size()));
  state.counters["solved"] = solved;
  state.counters["puzzles"] = static_cast<double>(prepared.size());
}
BENCHMARK(HardNineByNine)->ArgName("all_methods")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Args: box rows, box columns, every method (1) or the default ones (0), and
// the share of given cells in percent.
void LargeGrid(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const int cols = static_cast<int>(state.range(1));
  Bench bench(rows, cols, state.range(2) != 0);
  const Puzzle prepared =
      bench.Prepared(ShuffledPatternPuzzle(rows, cols, static_cast<double>(state.range(3)) / 100, 42));
  int left = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench.wb.puzzle = prepared;
    state.ResumeTiming();
    left = RunDeduction(bench.wb);
  }
  state.counters["cells"] = prepared.cellCount;
  state.counters["empty_before"] = prepared.cellCount - prepared.placedCount;
  state.counters["empty_after"] = left;
}
void LargeGridArgs(benchmark::internal::Benchmark* b) {
  for (int side : {4, 5, 6, 10}) {
    for (int everything : {0, 1}) {
      for (int given : {50, 70}) b->Args({side, side, everything, given});
    }
  }
  for (int given : {50, 70}) b->Args({15, 15, 0, given});
}
BENCHMARK(LargeGrid)->ArgNames({"R", "C", "all_methods", "given"})->Apply(LargeGridArgs)->Unit(benchmark::kMillisecond);

// Placing the givens of a 225x225 puzzle, for comparison with the deduction.
void RebuildLargeGrid(benchmark::State& state) {
  Bench bench(15, 15, false);
  const Grid givens = ShuffledPatternPuzzle(15, 15, 0.5, 42);
  for (auto _ : state) bench.Prepared(givens);
}
BENCHMARK(RebuildLargeGrid)->Unit(benchmark::kMillisecond);

// Each technique alone, once, on the states in which the default methods
// are stuck on the hard 9x9 puzzles; sized techniques at sizes 2 and 3. The
// state is copied before each call; the entry "copy only" times that alone.
void EachTechnique(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  const int size = static_cast<int>(state.range(1));
  Bench bench(3, 3, false);
  std::vector<Puzzle> stuck;
  for (const Grid& g : ReadNineByNine("9x9-top1465-sample.txt")) {
    bench.Prepared(g);
    if (RunDeduction(bench.wb) > 0) stuck.push_back(bench.wb.puzzle);
  }
  const TechniqueFn run = index < 0 ? nullptr : AllTechniques()[index].run;
  for (auto _ : state) {
    for (const Puzzle& p : stuck) {
      bench.wb.puzzle = p;
      if (run) RunOnWorkbench(bench.wb, run, size);
    }
  }
  state.SetLabel(index < 0 ? "copy only" : std::string(AllTechniques()[index].name));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * stuck.size()));
}

void EachTechniqueArgs(benchmark::internal::Benchmark* b) {
  b->Args({-1, 0});
  const auto all = AllTechniques();
  for (int i = 0; i < static_cast<int>(all.size()); ++i) {
    if (SizeLimitOf(all[i].method)) {
      b->Args({i, 2})->Args({i, 3});
    } else {
      b->Args({i, 0});
    }
  }
}
BENCHMARK(EachTechnique)->ArgNames({"technique", "size"})->Apply(EachTechniqueArgs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillion

BENCHMARK_MAIN();
