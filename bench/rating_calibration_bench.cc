// Calibration of the rater against Sudoku Explainer's ratings, on the public
// sudoku-exchange puzzle bank (QUILLION_CORPORA/sudoku_exchange_puzzle_bank):
//
//   1. bands: 500 puzzles of each SE band (easy < 1.5, medium 1.5-2.4,
//      hard1 2.5-3.7, hard2 3.8-4.9, diabolical >= 5.0; the robyngraf fork):
//      the levels we give per band, the share of puzzles whose level is the
//      band's, and the rank correlation (Spearman) of our rating with the band;
//   2. diabolical.txt (SE 5.0-9.3): Spearman of our rating with SE's, on every
//      k-th puzzle (k = 20 by default; 1 for all 39,719);
//   3. the forum's hardest puzzles (tdoku_benchmark_sets, SE 11 and more): the
//      levels of the first few;
//   4. time per puzzle, by band (CPU time of this thread; the machine may be
//      loaded, so instruction counts under callgrind are the fairer measure:
//      with --speed only the four bands below 5.0 are rated, nothing else:
//      valgrind --tool=callgrind build/bench/rating_calibration_bench --speed
//      gives the instructions of 2,000 ratings, start-up included).
//
//   build/bench/rating_calibration_bench [--every K] [--hardest N] [--speed]
//   build/bench/rating_calibration_bench --times FILE
//
// --times rates the puzzles of FILE (ID<TAB>PUZZLE a line) and prints
// ID<TAB>RATING<TAB>TECHNIQUE<TAB>MS a line, MS the wall time of that one
// rating in milliseconds: bench/rating_calibration.sh sets these beside
// Sudoku Explainer's own times.
//
// Without the collections it says so and ends with status 0.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "grade/rater.h"
#include "grade/rating_scale.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "textio/puzzle_commands.h"

namespace {

using namespace quillion;

// Ranks from 1, ties sharing their mean rank.
std::vector<double> Ranks(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(values.size());
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j < order.size() && values[order[j]] == values[order[i]]) ++j;
    const double mean = (static_cast<double>(i + j - 1)) / 2.0 + 1.0;
    for (std::size_t k = i; k < j; ++k) ranks[order[k]] = mean;
    i = j;
  }
  return ranks;
}

double Spearman(const std::vector<double>& a, const std::vector<double>& b) {
  const std::vector<double> ra = Ranks(a), rb = Ranks(b);
  const double n = static_cast<double>(ra.size());
  const double ma = std::accumulate(ra.begin(), ra.end(), 0.0) / n, mb = std::accumulate(rb.begin(), rb.end(), 0.0) / n;
  double cov = 0, va = 0, vb = 0;
  for (std::size_t i = 0; i < ra.size(); ++i) {
    cov += (ra[i] - ma) * (rb[i] - mb);
    va += (ra[i] - ma) * (ra[i] - ma);
    vb += (rb[i] - mb) * (rb[i] - mb);
  }
  return cov / std::sqrt(va * vb);
}

class Session {
 public:
  Session() : wb_(panel_, 1), rater_(wb_) { StartUp(wb_); }

  // The rating of a puzzle of 81 digits ('0' or '.' empty); nothing when not rated.
  std::optional<Rating> Rate(std::string text) {
    std::replace(text.begin(), text.end(), '0', '.');
    if (!PastePuzzle(wb_, text)) return std::nullopt;
    panel_.TakeLines();
    Rating rating = rater_.Rate(wb_.puzzle, {.lines = false});
    if (rating.verdict != RatingVerdict::Rated) return std::nullopt;
    return rating;
  }

 private:
  HeadlessPanel panel_;
  Workbench wb_;
  Rater rater_;
};

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

const char* const kBands[] = {"easy", "medium", "hard1", "hard2", "diabolical"};

void Bands(Session& s, const std::string& folder, bool speedOnly) {
  std::vector<double> ours, bands;
  std::map<std::pair<int, int>, int> table;
  int matching = 0, count = 0, marked = 0;
  std::printf("\n1. SE bands (%s)\n", folder.c_str());
  std::printf("%-11s %6s %10s  levels we give: Easy Medium Hard Expert Extreme\n", "band", "count", "ms/puzzle");
  // The speed figure is for puzzles of SE 5.0 and below.
  for (int band = 0; band < (speedOnly ? 4 : 5); ++band) {
    const std::vector<std::string> lines = Lines(folder + "/" + kBands[band] + "_puzzle_and_solution.txt");
    int levels[5] = {};
    const double start = bench::ThreadCpuSeconds();
    int rated = 0;
    for (const std::string& line : lines) {
      const std::optional<Rating> r = s.Rate(line.substr(0, 81));
      if (!r) continue;
      ++rated;
      if (speedOnly) continue;
      const int level = static_cast<int>(LevelOf(r->rating));
      ++levels[level];
      ours.push_back(r->rating);
      bands.push_back(band);
      matching += level == band;
      marked += r->bySearch;
      ++count;
    }
    const double ms = rated > 0 ? (bench::ThreadCpuSeconds() - start) * 1000.0 / rated : 0.0;
    std::printf("%-11s %6d %10.3f  %d %d %d %d %d\n", kBands[band], rated, ms, levels[0], levels[1], levels[2],
                levels[3], levels[4]);
  }
  if (speedOnly || count == 0) return;
  std::printf("levels matching the band: %d of %d (%.1f%%); rated by the search measure: %d\n", matching, count,
              100.0 * matching / count, marked);
  std::printf("Spearman (our rating, band): %.3f\n", Spearman(ours, bands));
}

void Diabolical(Session& s, const std::string& file, int every) {
  std::vector<double> ours, theirs;
  int index = 0, marked = 0;
  const double start = bench::ThreadCpuSeconds();
  for (const std::string& line : Lines(file)) {
    if (index++ % every != 0) continue;
    std::istringstream in(line);
    std::string hash, digits;
    double se = 0;
    in >> hash >> digits >> se;
    const std::optional<Rating> r = s.Rate(digits);
    if (!r) continue;
    ours.push_back(r->rating);
    theirs.push_back(se);
    marked += r->bySearch;
  }
  if (ours.empty()) return;
  std::printf("\n2. diabolical.txt, every %d-th puzzle: %zu rated, %d by the search measure, %.1f ms per puzzle\n",
              every, ours.size(), marked,
              (bench::ThreadCpuSeconds() - start) * 1000.0 / static_cast<double>(ours.size()));
  std::printf("Spearman (our rating, SE rating): %.3f\n", Spearman(ours, theirs));
  // Our mean rating per SE rating.
  std::map<double, std::pair<double, int>> bySe;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    bySe[theirs[i]].first += ours[i] / 10.0;
    ++bySe[theirs[i]].second;
  }
  std::printf("SE rating: our mean rating (puzzles)\n");
  for (const auto& [se, sum] : bySe) std::printf("  %.1f: %.2f (%d)\n", se, sum.first / sum.second, sum.second);
}

void Hardest(Session& s, const std::string& file, int count) {
  const std::vector<std::string> lines = Lines(file);
  std::map<std::string, int> levels;
  int rated = 0;
  const double start = bench::ThreadCpuSeconds();
  for (int i = 0; i < count && i < static_cast<int>(lines.size()); ++i) {
    const std::optional<Rating> r = s.Rate(lines[i].substr(0, 81));
    if (!r) continue;
    ++rated;
    ++levels[std::string(LevelName(LevelOf(r->rating))) + (r->bySearch ? " (search)" : "")];
  }
  std::printf("\n3. forum hardest, first %d: %.0f ms per puzzle\n", rated,
              rated > 0 ? (bench::ThreadCpuSeconds() - start) * 1000.0 / rated : 0.0);
  for (const auto& [level, n] : levels) std::printf("  %s: %d\n", level.c_str(), n);
}

void Times(Session& s, const std::string& file) {
  for (const std::string& line : Lines(file)) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const auto start = std::chrono::steady_clock::now();
    const std::optional<Rating> r = s.Rate(line.substr(tab + 1, 81));
    const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - start;
    std::printf("%s\t%s\t%s\t%.3f\n", line.substr(0, tab).c_str(), r ? RatingField(*r).c_str() : "-",
                r ? r->deciding.c_str() : "-", ms.count());
  }
}

}  // namespace

int main(int argc, char** argv) {
  int every = 20, hardest = 20;
  bool speed = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--every") == 0 && i + 1 < argc) every = std::max(1, std::atoi(argv[++i]));
    if (std::strcmp(argv[i], "--hardest") == 0 && i + 1 < argc) hardest = std::atoi(argv[++i]);
    if (std::strcmp(argv[i], "--speed") == 0) speed = true;
    if (std::strcmp(argv[i], "--times") == 0 && i + 1 < argc) {
      Session s;
      Times(s, argv[++i]);
      return 0;
    }
  }
  const std::string corpora = bench::Corpora();
  const std::string bank = corpora + "/sudoku_exchange_puzzle_bank";
  if (corpora.empty() || !std::ifstream(bank + "/diabolical.txt")) {
    std::printf("The sudoku-exchange puzzle bank is not at hand (set QUILLION_CORPORA): nothing to calibrate.\n");
    return 0;
  }
  Session s;
  Bands(s, bank + "/robyngraf_fork_first500_with_solutions", speed);
  if (speed) return 0;
  Diabolical(s, bank + "/diabolical.txt", every);
  if (hardest > 0) Hardest(s, corpora + "/tdoku_benchmark_sets/puzzles5_forum_hardest_1905_11+.txt", hardest);
  return 0;
}
