// The search of the grid alone, as a dedicated solver is timed: the puzzles
// read into memory first, then each solved and proven unique (solutions
// counted up to two) by GridSearch, in rounds until a second has passed.
// bench/search_vs_peers.sh sets it beside tdoku's own benchmark program,
// which times its solver the same way.
//
//   build/bench/search_bench PUZZLES [SECONDS]
//
// PUZZLES: one 9x9 puzzle per line, its first 81 characters ('.' or '0'
// empty); lines starting with '#' are skipped. Prints the time per puzzle
// (wall and this thread's CPU time), the guesses per puzzle, the share
// settled without a guess, and the count of each verdict.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "search/grid_search.h"

namespace {

using namespace quillion;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: search_bench PUZZLES [SECONDS]\n");
    return 2;
  }
  const double seconds = argc > 2 ? std::atof(argv[2]) : 1.0;
  std::ifstream in(argv[1]);
  std::vector<std::vector<std::uint16_t>> puzzles;
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 81 || line[0] == '#') continue;
    std::vector<std::uint16_t> givens(81);
    for (int i = 0; i < 81; ++i)
      givens[i] = line[i] >= '1' && line[i] <= '9' ? static_cast<std::uint16_t>(line[i] - '0') : 0;
    puzzles.push_back(std::move(givens));
  }
  if (puzzles.empty()) {
    std::fprintf(stderr, "search_bench: no puzzles in %s\n", argv[1]);
    return 2;
  }
  Geometry shape;
  shape.SetBoxSize(3, 3);
  GridSearch search;
  long rounds = 0, guesses = 0, noGuess = 0;
  long verdicts[4] = {0, 0, 0, 0};
  const double wall = Now(), cpu = bench::ThreadCpuSeconds();
  do {
    for (const std::vector<std::uint16_t>& givens : puzzles) {
      SearchQuestion question;
      question.givens = givens;
      question.limit = 2;
      question.budget = 1'000'000;
      const SearchAnswer answer = search.Run(shape, RuleSet{}, question);
      if (rounds == 0) {
        ++verdicts[static_cast<int>(CountOf(answer))];
        guesses += answer.guesses;
        noGuess += answer.guesses == 0;
      }
    }
    ++rounds;
  } while (Now() - wall < seconds);
  const double solved = static_cast<double>(rounds) * static_cast<double>(puzzles.size());
  const double n = static_cast<double>(puzzles.size());
  std::printf(
      "%zu puzzles x %ld rounds: %.2f us wall, %.2f us cpu per puzzle; %.1f guesses per puzzle, %.1f%% without"
      " a guess; none %ld, one %ld, several %ld, unknown %ld\n",
      puzzles.size(), rounds, 1e6 * (Now() - wall) / solved, 1e6 * (bench::ThreadCpuSeconds() - cpu) / solved,
      static_cast<double>(guesses) / n, 100.0 * static_cast<double>(noGuess) / n, verdicts[0], verdicts[1], verdicts[2],
      verdicts[3]);
  return verdicts[3] == 0 ? 0 : 1;
}
