// The solver in this process (batch work's default), the bundled solver and
// SAT4J on the same batch of puzzles, in one run.
//
//   build/bench/solver_compare_bench [PUZZLES_PER_SIZE] [techniques]
//
// Every puzzle goes through what `solve --batch` does: the Solve command,
// then Find different solution once to prove uniqueness. The deduction
// techniques are switched off, so the solvers do all the work; with
// "techniques" they run as the window's defaults say, as a user would have it. Prints the
// time per puzzle by size and solver, the ratios, and any puzzle on which the
// verdicts (or, for the solver in this process and the bundled one, the
// lines) differ. Hard 9x9 puzzles (the top1465 sample of tests/data), 16x16 and
// 25x25 puzzles (Gecode's examples, read from the folder of large collections
// named by QUILLION_CORPORA, the environment variable or the CMake setting;
// left out without it), and 36x36 puzzles made from the pattern grid with 30%
// of its cells emptied (near half empty, such random puzzles get extremely
// hard).
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "shell/controls.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "solver/batch_solve.h"
#include "solver/solver_command.h"

namespace {

using namespace quillion;
using bench::Corpora;

struct SizeClass {
  std::string name;
  int boxRows, boxCols;
  std::vector<std::string> puzzles;
};

std::vector<std::string> LinesOfFile(const std::string& path, std::size_t count) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; lines.size() < count && std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') lines.push_back(line.substr(0, 81));
  }
  return lines;
}

// A MiniZinc data file of Gecode's examples: "x = array2d(..., [ 13, 9, _, ... ]); n = 16;".
std::string DznPuzzle(const std::string& path, int& n) {
  std::ifstream in(path);
  std::string text;
  for (std::string line; std::getline(in, line);) text += line.substr(0, line.find('%')) + "\n";
  std::smatch size;
  n = std::regex_search(text, size, std::regex(R"(n\s*=\s*(\d+))")) ? std::stoi(size[1]) : 0;
  const std::size_t open = text.find('['), close = text.find(']');
  if (open == std::string::npos || close == std::string::npos) return "";
  std::string cells = text.substr(open + 1, close - open - 1);
  std::string puzzle;
  std::stringstream items(cells);
  for (std::string item; std::getline(items, item, ',');) {
    item = std::regex_replace(item, std::regex(R"(\s+)"), "");
    if (!item.empty()) puzzle += (item == "_" ? "." : item) + " ";
  }
  return puzzle;
}

std::vector<std::string> GecodePuzzles(int wanted, std::size_t count) {
  std::vector<std::string> puzzles;
  for (int k = 0; k <= 90 && puzzles.size() < count; ++k) {
    int n = 0;
    const std::string puzzle =
        DznPuzzle(Corpora() + "/gecode_sudoku_via_hakank_minizinc/sudoku_p" + std::to_string(k) + ".dzn", n);
    if (n == wanted && !puzzle.empty()) puzzles.push_back(puzzle);
  }
  return puzzles;
}

std::vector<std::string> PatternPuzzles(int side, std::size_t count) {
  const int n = side * side;
  std::mt19937 rng(1);
  std::vector<std::string> puzzles;
  for (std::size_t k = 0; k < count; ++k) {
    std::string puzzle;
    for (int i = 0; i < n * n; ++i) {
      const int r = i / n, c = i % n;
      const int digit = ((r % side) * side + r / side + c) % n + 1;
      puzzle += (rng() % 10 < 7 ? std::to_string(digit) : std::string(".")) + " ";
    }
    puzzles.push_back(puzzle);
  }
  return puzzles;
}

struct Run {
  double seconds = 0;
  std::vector<std::string> statuses;
  std::vector<std::string> lines;
};

Run SolveAll(const SizeClass& size, const std::string& solver, bool techniques) {
  HeadlessPanel panel;
  Workbench wb(panel, 1);
  StartUp(wb);
  panel.SetSpinValue(Control::SpinEditRow, size.boxRows);
  BoxSizeChanged(wb, Control::SpinEditRow);
  panel.SetSpinValue(Control::SpinEditCol, size.boxCols);
  BoxSizeChanged(wb, Control::SpinEditCol);
  for (Control technique : {Control::CheckHiddenSingles, Control::CheckNakedSingles, Control::CheckBlockLineInteraction,
                            Control::CheckHiddenTuple, Control::CheckNakedTuple, Control::CheckBasicFish}) {
    if (!techniques) panel.SetChecked(technique, false);
  }
  panel.SetChecked(Control::CheckSATSolver, true);
  wb.solverCommand = solver;
  wb.embeddedSolver = solver.empty();
  Run run;
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& puzzle : size.puzzles) {
    const BatchSolveResult result = SolveBatchPuzzle(wb, puzzle);
    run.statuses.push_back(result.status + (result.error.empty() ? "" : " (" + result.error + ")"));
    run.lines.push_back(BatchLine(result));
    panel.TakeLines();
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t perSize = argc > 1 ? static_cast<std::size_t>(std::atoi(argv[1])) : 10;
  const bool techniques = argc > 2 && std::string(argv[2]) == "techniques";
  // As quillion-cli's batch mode: memory freed stays with the program.
  ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  const std::string bundled = BundledSolverPath();
  const std::string sat4j = "java -server -jar /usr/share/java/org.sat4j.core.jar";
  if (!std::filesystem::exists("/usr/share/java/org.sat4j.core.jar")) {
    std::fprintf(stderr, "SAT4J is missing (Debian package sat4j)\n");
    return 1;
  }
  std::vector<SizeClass> sizes = {
      {"9x9 top1465", 3, 3, LinesOfFile(std::string(QUILLION_TEST_DATA_DIR) + "/9x9-top1465-sample.txt", perSize * 2)}};
  if (Corpora().empty()) {
    std::printf("QUILLION_CORPORA is not set: the 16x16 and 25x25 Gecode puzzles are left out\n");
  } else {
    sizes.push_back({"16x16 Gecode", 4, 4, GecodePuzzles(16, perSize)});
    sizes.push_back({"25x25 Gecode", 5, 5, GecodePuzzles(25, std::max<std::size_t>(perSize / 2, 1))});
  }
  sizes.push_back({"36x36 pattern", 6, 6, PatternPuzzles(6, std::max<std::size_t>(perSize / 3, 1))});

  // The formula file goes to a scratch directory.
  std::string scratch = (std::filesystem::temp_directory_path() / "quillion-bench-XXXXXX").string();
  if (::mkdtemp(scratch.data()) == nullptr) return 1;
  std::filesystem::current_path(scratch);

  std::printf("%-15s %8s %14s %14s %14s %10s %10s\n", "ms per puzzle", "puzzles", "in process", "quillion-sat", "SAT4J",
              "sat/in", "SAT4J/sat");
  double total[3] = {0, 0, 0};
  int mismatches = 0;
  for (const SizeClass& size : sizes) {
    const Run runs[3] = {SolveAll(size, "", techniques), SolveAll(size, bundled, techniques),
                         SolveAll(size, sat4j, techniques)};
    for (std::size_t i = 0; i < size.puzzles.size(); ++i) {
      if (runs[0].lines[i] != runs[1].lines[i]) {
        ++mismatches;
        std::printf("  lines differ on %s #%zu: %s / %s\n", size.name.c_str(), i,
                    runs[0].lines[i].substr(0, 20).c_str(), runs[1].lines[i].substr(0, 20).c_str());
      }
      if (runs[1].statuses[i] != runs[2].statuses[i]) {
        ++mismatches;
        std::printf("  verdicts differ on %s #%zu: %s / %s\n", size.name.c_str(), i, runs[1].statuses[i].c_str(),
                    runs[2].statuses[i].c_str());
      }
    }
    const double count = static_cast<double>(std::max<std::size_t>(size.puzzles.size(), 1));
    for (int k = 0; k < 3; ++k) total[k] += runs[k].seconds;
    std::printf("%-15s %8zu %14.2f %14.2f %14.2f %9.1fx %9.1fx\n", size.name.c_str(), size.puzzles.size(),
                1000 * runs[0].seconds / count, 1000 * runs[1].seconds / count, 1000 * runs[2].seconds / count,
                runs[1].seconds / runs[0].seconds, runs[2].seconds / runs[1].seconds);
    std::fflush(stdout);
  }
  std::printf("%-15s %8s %12.3f s %12.3f s %12.3f s %9.1fx %9.1fx\n", "all", "", total[0], total[1], total[2],
              total[1] / total[0], total[2] / total[1]);
  std::filesystem::current_path("/");
  std::filesystem::remove_all(scratch);
  return mismatches == 0 ? 0 : 1;
}
