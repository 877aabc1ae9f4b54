// The search of the grid alone, as a dedicated solver is timed: the puzzles
// read into memory first, then each solved and proven unique (solutions
// counted up to two) by GridSearch, in rounds until a second has passed.
// bench/search_vs_peers.sh sets it beside tdoku's own benchmark program,
// which times its solver the same way.
//
//   build/bench/search_bench PUZZLES [SECONDS]
//   build/bench/search_bench --lines [--limit K] PUZZLES
//
// PUZZLES: one 9x9 puzzle per line, its first 81 characters ('.' or '0'
// empty); lines starting with '#' are skipped. Prints the time per puzzle
// (wall and this thread's CPU time), the guesses per puzzle, the share
// settled without a guess, and the count of each verdict.
//
// With --lines it prints instead one line per puzzle, what the search
// answers with the solutions counted up to K (default 2): the count, a '+'
// after it when the search stopped at K or gave up, and the solution when
// there is exactly one. bench/search_compare.sh compares two builds so.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "search/grid_search.h"

namespace {

using namespace quillion;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

std::vector<std::vector<std::uint16_t>> ReadPuzzles(const char* path) {
  std::ifstream in(path);
  std::vector<std::vector<std::uint16_t>> puzzles;
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 81 || line[0] == '#') continue;
    std::vector<std::uint16_t> givens(81);
    for (int i = 0; i < 81; ++i)
      givens[i] = line[i] >= '1' && line[i] <= '9' ? static_cast<std::uint16_t>(line[i] - '0') : 0;
    puzzles.push_back(std::move(givens));
  }
  return puzzles;
}

SearchAnswer Solve(GridSearch& search, const std::vector<std::uint16_t>& givens, int limit) {
  Geometry shape;
  shape.SetBoxSize(3, 3);
  SearchQuestion question;
  question.givens = givens;
  question.limit = limit;
  question.budget = 1'000'000;
  return search.Run(shape, RuleSet{}, question);
}

int PrintLines(const std::vector<std::vector<std::uint16_t>>& puzzles, int limit) {
  GridSearch search;
  for (const std::vector<std::uint16_t>& givens : puzzles) {
    const SearchAnswer answer = Solve(search, givens, limit);
    std::printf("%d%s", answer.solutions, answer.gaveUp || answer.solutions >= limit ? "+" : "");
    if (answer.solutions == 1 && !answer.gaveUp && limit > 1) {
      std::putchar('\t');
      for (std::uint16_t v : answer.first) std::putchar(static_cast<char>('0' + v));
    }
    std::putchar('\n');
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool lines = false;
  int limit = 2;
  int arg = 1;
  for (; arg < argc && argv[arg][0] == '-'; ++arg) {
    if (std::strcmp(argv[arg], "--lines") == 0) {
      lines = true;
    } else if (std::strcmp(argv[arg], "--limit") == 0 && arg + 1 < argc) {
      limit = std::max(1, std::atoi(argv[++arg]));
    } else {
      break;
    }
  }
  if (arg >= argc) {
    std::fprintf(stderr, "usage: search_bench PUZZLES [SECONDS] | search_bench --lines [--limit K] PUZZLES\n");
    return 2;
  }
  const std::vector<std::vector<std::uint16_t>> puzzles = ReadPuzzles(argv[arg]);
  if (puzzles.empty()) {
    std::fprintf(stderr, "search_bench: no puzzles in %s\n", argv[arg]);
    return 2;
  }
  if (lines) return PrintLines(puzzles, limit);
  const double seconds = arg + 1 < argc ? std::atof(argv[arg + 1]) : 1.0;
  GridSearch search;
  long rounds = 0, guesses = 0, noGuess = 0;
  long verdicts[4] = {0, 0, 0, 0};
  const double wall = Now(), cpu = bench::ThreadCpuSeconds();
  do {
    for (const std::vector<std::uint16_t>& givens : puzzles) {
      const SearchAnswer answer = Solve(search, givens, 2);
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
