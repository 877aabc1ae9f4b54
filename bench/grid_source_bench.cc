// How fast the grid source of batch work makes grids (generate/grid_source.h).
//
//   build/bench/grid_source_bench [--benchmark_filter=GridSource/]
//
// GridSource/R: classic grids with R x R boxes, a new seed for every grid;
//   grids_per_s is the figure to read (the aim: 10x10 boxes within 1 s,
//   15x15 within 10 s).
// GridSourceRules/V/R: the same under X (V=0), P (1), W (2), NC+ (3) and
//   X, P and NC+ together (4), with R x R boxes (the larger rule sets take
//   seconds a grid, some give up: see the README's limits).
// RandomFill/R: the randomised search alone on classic grids, for comparison
//   with the construction the source uses for them (from 6x6 boxes on it
//   gives up within its effort limit).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "generate/grid_random.h"
#include "generate/grid_source.h"
#include "generate/random_fill.h"

namespace {

using namespace quillion;

void GridsPerSecond(benchmark::State& state, std::uint64_t grids) {
  state.counters["grids_per_s"] = benchmark::Counter(static_cast<double>(grids), benchmark::Counter::kIsRate);
}

void BM_GridSource(benchmark::State& state) {
  const int r = static_cast<int>(state.range(0));
  std::uint64_t seed = 1;
  for (auto _ : state) {
    GridSourceResult made = MakeRandomGrid(r, r, RuleSet{}, seed++);
    if (made.outcome != GridSourceOutcome::Made) state.SkipWithError(made.reason.c_str());
    benchmark::DoNotOptimize(made.grid.data());
  }
  GridsPerSecond(state, static_cast<std::uint64_t>(state.iterations()));
}
BENCHMARK(BM_GridSource)->Name("GridSource")->Arg(3)->Arg(4)->Arg(5)->Arg(10)->Arg(15)->Unit(benchmark::kMillisecond);

RuleSet RulesOf(int v) {
  RuleSet rules;
  rules.Set(Rule::X, v == 0 || v == 4);
  rules.Set(Rule::P, v == 1 || v == 4);
  rules.Set(Rule::W, v == 2);
  rules.Set(Rule::NC, v == 3 || v == 4);
  return rules;
}

void BM_GridSourceRules(benchmark::State& state) {
  const RuleSet rules = RulesOf(static_cast<int>(state.range(0)));
  const int r = static_cast<int>(state.range(1));
  std::uint64_t seed = 1;
  for (auto _ : state) {
    GridSourceResult made = MakeRandomGrid(r, r, rules, seed++);
    if (made.outcome != GridSourceOutcome::Made) state.SkipWithError(made.reason.c_str());
    benchmark::DoNotOptimize(made.grid.data());
  }
  GridsPerSecond(state, static_cast<std::uint64_t>(state.iterations()));
}
BENCHMARK(BM_GridSourceRules)
    ->Name("GridSourceRules")
    ->ArgsProduct({{0, 1, 2, 3, 4}, {3}})
    ->Args({0, 4})
    ->Args({1, 4})
    ->Args({3, 4})
    ->Unit(benchmark::kMillisecond);

void BM_RandomFill(benchmark::State& state) {
  const int r = static_cast<int>(state.range(0));
  RandomFill search(r, r, RuleSet{});
  std::uint64_t seed = 1;
  for (auto _ : state) {
    GridRandom random(seed++);
    FillResult found = search.Fill(random, kGridSearchEffort, {});
    if (found.outcome != FillOutcome::Filled) state.SkipWithError("no grid within the effort limit");
    benchmark::DoNotOptimize(found.grid.data());
  }
  GridsPerSecond(state, static_cast<std::uint64_t>(state.iterations()));
}
BENCHMARK(BM_RandomFill)->Name("RandomFill")->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
