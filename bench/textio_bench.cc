// Printing a puzzle and reading the printed text back, for the largest grids.
#include <benchmark/benchmark.h>

#include <random>

#include "textio/printer.h"
#include "textio/reader.h"

namespace quillion {
namespace {

// A valid grid of the box size with about half its cells emptied.
Puzzle HalfGivenPuzzle(int rows, int cols) {
  Puzzle p;
  p.Resize(rows, cols);
  std::mt19937 rng(1);
  const int n = p.gridSize;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int value = ((r % rows) * cols + r / rows + c) % n + 1;
      p.grid[r * n + c] = rng() % 2 ? static_cast<std::uint16_t>(value) : 0;
    }
  }
  p.RebuildCandidates();
  return p;
}

void BM_PrintAndReadBack(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const Puzzle original = HalfGivenPuzzle(side, side);
  Puzzle back;
  back.Resize(side, side);
  for (auto _ : state) {
    const std::vector<std::string> lines = FormatPuzzle(original, true).lines;
    const bool ok = ApplyPuzzleText(back, ReadPuzzleText(lines, back));
    if (!ok || back.grid != original.grid) state.SkipWithError("the printed puzzle did not read back");
  }
}
BENCHMARK(BM_PrintAndReadBack)->Arg(3)->Arg(9)->Arg(15)->Arg(21)->Unit(benchmark::kMillisecond);

void BM_RebuildCandidates(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Puzzle p = HalfGivenPuzzle(side, side);
  for (auto _ : state) {
    p.RebuildCandidates();
    benchmark::DoNotOptimize(p.candCount);
  }
}
BENCHMARK(BM_RebuildCandidates)->Arg(3)->Arg(15)->Arg(21)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillion

BENCHMARK_MAIN();
