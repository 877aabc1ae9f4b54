// What the benchmarks share: the folder of the large collections, peers on
// the search path, and full random 9x9 grids.
#pragma once

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace quillion::bench {

// The folder of the large collections (QUILLION_CORPORA, the environment
// variable or the CMake setting), or "" when none is named.
inline std::string Corpora() {
  const char* env = std::getenv("QUILLION_CORPORA");
  return env != nullptr && *env != '\0' ? env : QUILLION_CORPORA;
}

// This thread's CPU time in seconds: the fairer figure on a loaded machine.
inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A full 9x9 grid, row by row: the pattern grid under random rule-keeping
// changes (digits relabelled, rows within bands, bands, columns within
// stacks, stacks, perhaps transposed).
inline std::vector<int> RandomFullGrid(std::mt19937& rng) {
  auto order = [&](int count) {
    std::vector<int> v(count);
    std::iota(v.begin(), v.end(), 0);
    std::shuffle(v.begin(), v.end(), rng);
    return v;
  };
  const std::vector<int> digits = order(9), bands = order(3), stacks = order(3);
  std::vector<int> rows, cols;
  for (int b : bands) {
    for (int r : order(3)) rows.push_back(b * 3 + r);
  }
  for (int s : stacks) {
    for (int c : order(3)) cols.push_back(s * 3 + c);
  }
  const bool transpose = rng() % 2 == 0;
  std::vector<int> grid(81);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int rr = rows[transpose ? c : r], cc = cols[transpose ? r : c];
      grid[r * 9 + c] = digits[(rr % 3 * 3 + rr / 3 + cc) % 9] + 1;
    }
  }
  return grid;
}

}  // namespace quillion::bench
