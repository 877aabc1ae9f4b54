// Batch work on the solver in this process, side by side with qqwing in one
// run:
//   1. hard 9x9 puzzles (the forum-hardest list under QUILLION_CORPORA; the
//      top1465 sample of tests/data without it) solved and proven unique as
//      `solve --batch` does it, against `qqwing --solve --count-solutions`,
//      and where the time per puzzle goes, also with CaDiCaL alone;
//   2. full random 9x9 grids reduced to minimal puzzles as `reduce-sat
//      --batch` does it, against `qqwing --generate`;
//   3. quillion-cli itself on both batches with --jobs 1 and --jobs 2.
//
//   build/bench/batch_speed_bench [HARD_PUZZLES] [GRIDS]     (default 300 and 300)
//
// Every figure is per puzzle, in wall time and in CPU time (this thread's,
// or the children's for the programs started), since other programs may
// load the machine: then the CPU times are the fairer comparison. The
// verdicts are checked on the way: every hard puzzle unique, qqwing's
// solutions the same, every reduced puzzle minimal. qqwing missing
// (Debian package qqwing): its columns are skipped.
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "bench_support.h"
#include "cnf/cnf_encoder.h"
#include "cnf/solver_answer.h"
#include "deduce/driver.h"
#include "generate/batch_reduce.h"
#include "shell/controls.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "solver/answer_check.h"
#include "solver/batch_solve.h"
#include "solver/solver_run.h"
#include "solver/take_answer.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

namespace {

using namespace quillion;
using bench::Corpora;
using bench::OnPath;

// Wall and CPU seconds of a stretch of work.
struct Cost {
  double wall = 0, cpu = 0;
  Cost& operator+=(const Cost& o) {
    wall += o.wall;
    cpu += o.cpu;
    return *this;
  }
};

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double ThreadCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double ChildrenCpu() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Times op on this thread.
template <typename Op>
Cost Measure(Op&& op) {
  const double wall = Now(), cpu = ThreadCpu();
  op();
  return {Now() - wall, ThreadCpu() - cpu};
}

// Runs a shell command; its cost is the wall time and the CPU time of its processes.
Cost RunShell(const std::string& command) {
  const double wall = Now(), cpu = ChildrenCpu();
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
  return {Now() - wall, ChildrenCpu() - cpu};
}

std::vector<std::string> PuzzleLines(const std::string& path, std::size_t count) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; lines.size() < count && std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 81 && line[0] != '#') lines.push_back(line.substr(0, 81));
  }
  return lines;
}

// A headless session as a batch worker has it: the window's defaults, the
// solver in this process.
struct Session {
  Session() : wb(panel, 1) {
    StartUp(wb);
    panel.SetChecked(Control::CheckSATSolver, true);
    wb.embeddedSolver = true;
  }
  HeadlessPanel panel;
  Workbench wb;
};

// A full 9x9 grid in one-line form.
std::string RandomGridLine(std::mt19937& rng) {
  std::string line;
  for (int v : bench::RandomFullGrid(rng)) line += static_cast<char>('0' + v);
  return line;
}

void Row(const char* name, std::size_t count, const Cost& total) {
  const double n = static_cast<double>(std::max<std::size_t>(count, 1));
  std::printf("  %-44s %6zu %10.3f %10.3f\n", name, count, 1000 * total.wall / n, 1000 * total.cpu / n);
}

void Header(const char* title) {
  std::printf("\n%s\n  %-44s %6s %10s %10s\n", title, "", "count", "wall ms", "cpu ms");
}

std::string WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path);
  for (const std::string& line : lines) out << line << '\n';
  return path.string();
}

}  // namespace

int main(int argc, char** argv) {
  // As quillion-cli's batch mode: memory freed stays with the program.
  ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  const std::size_t hardCount = argc > 1 ? static_cast<std::size_t>(std::atoi(argv[1])) : 300;
  const int gridCount = argc > 2 ? std::atoi(argv[2]) : 300;
  const bool haveQqwing = OnPath("qqwing");
  const std::string cli = std::string(QUILLION_BINARY_DIR) + "/cli/quillion-cli";
  std::string scratch = (std::filesystem::temp_directory_path() / "quillion-batch-bench-XXXXXX").string();
  if (::mkdtemp(scratch.data()) == nullptr) return 1;
  int failures = 0;

  // 1. Hard 9x9 puzzles.
  std::string source = Corpora().empty() ? "" : Corpora() + "/tdoku_benchmark_sets/puzzles6_forum_hardest_1106.txt";
  std::vector<std::string> hard = source.empty() ? std::vector<std::string>() : PuzzleLines(source, hardCount);
  if (hard.empty()) {
    source = std::string(QUILLION_TEST_DATA_DIR) + "/9x9-top1465-sample.txt";
    hard = PuzzleLines(source, hardCount);
    std::printf("QUILLION_CORPORA is not set: the top1465 sample of tests/data stands in for the forum-hardest list\n");
  }
  Session s;
  std::vector<std::string> ours;
  Cost solved;
  for (const std::string& puzzle : hard) {
    BatchSolveResult result;
    solved += Measure([&] {
      result = SolveBatchPuzzle(s.wb, puzzle);
      s.panel.TakeLines();
    });
    if (result.status != "unique") ++failures;
    ours.push_back(result.grid);
  }
  // The same steps one by one, for where the time goes: as batch mode takes
  // them (the search of the grid settles these puzzles), and with CaDiCaL
  // alone, as for a puzzle that the search does not settle.
  Cost paste, deduce, encode, first, check, second;
  Cost satEncode, satFirst, satSecond;
  for (const std::string& puzzle : hard) {
    Workbench& wb = s.wb;
    paste += Measure([&] {
      PastePuzzle(wb, puzzle);
      s.panel.TakeLines();
      wb.puzzle.RebuildCandidates();
    });
    deduce += Measure([&] { RunDeductionStepwise(wb); });
    const Puzzle deduced = wb.puzzle;
    for (bool searchFirst : {true, false}) {
      wb.puzzle = deduced;
      (searchFirst ? encode : satEncode) += Measure([&] { WriteFormulaFile(wb, searchFirst); });
      EmbeddedSolver::Result result{};
      (searchFirst ? first : satFirst) += Measure([&] { result = wb.embedded.Solve(); });
      const Cost checked = Measure([&] {
        ReadModel(wb, [&wb](int var) { return wb.embedded.Value(var); });
        if (!AnswerFault(wb).message.empty()) ++failures;
        BlockSolution(wb);
      });
      if (searchFirst) check += checked;
      (searchFirst ? second : satSecond) += Measure([&] { result = wb.embedded.Solve(); });
      if (result != EmbeddedSolver::Result::Unsatisfiable) ++failures;
    }
  }
  Header(("Hard 9x9 puzzles solved and proven unique (" + source + ")").c_str());
  Row("solve --batch steps, solver in this process", hard.size(), solved);
  Cost qqwingSolve;
  if (haveQqwing) {
    const std::string in = WriteLines(std::filesystem::path(scratch) / "hard.txt", hard);
    const std::string out = (std::filesystem::path(scratch) / "qqwing.txt").string();
    qqwingSolve = RunShell("qqwing --solve --count-solutions --one-line <" + in + " >" + out);
    Row("qqwing --solve --count-solutions (one process)", hard.size(), qqwingSolve);
    std::ifstream answers(out);
    std::size_t k = 0, unique = 0;
    for (std::string line; std::getline(answers, line);) {
      if (line.size() == 81 && k < ours.size() && line != ours[k++]) ++failures;
      unique += line == "The solution to the puzzle is unique.";
    }
    if (unique != hard.size()) ++failures;
    std::printf("  qqwing / solver in this process: %.1fx wall, %.1fx cpu\n", qqwingSolve.wall / solved.wall,
                qqwingSolve.cpu / solved.cpu);
  } else {
    std::printf("  qqwing missing (Debian package qqwing): skipped\n");
  }
  const double n = static_cast<double>(hard.size());
  std::printf(
      "  where the time goes (cpu ms per puzzle): reading and candidates %.3f, deduction %.3f, search of the grid"
      " (a solution and the proof that it is the only one) %.3f, first answer %.3f, reading and checking the model"
      " and the blocking clause %.3f, proof of uniqueness %.3f; the commands' own lines and the rest %.3f\n",
      1000 * paste.cpu / n, 1000 * deduce.cpu / n, 1000 * encode.cpu / n, 1000 * first.cpu / n, 1000 * check.cpu / n,
      1000 * second.cpu / n,
      1000 * (solved.cpu - paste.cpu - deduce.cpu - encode.cpu - first.cpu - check.cpu - second.cpu) / n);
  std::printf(
      "  with CaDiCaL alone (a puzzle the search does not settle): formula into CaDiCaL %.3f, first solve %.3f,"
      " proof of uniqueness %.3f\n",
      1000 * satEncode.cpu / n, 1000 * satFirst.cpu / n, 1000 * satSecond.cpu / n);

  // 2. Full random grids reduced.
  std::mt19937 rng(2024);
  std::vector<std::string> grids;
  for (int i = 0; i < gridCount; ++i) grids.push_back(RandomGridLine(rng));
  Cost reduced;
  int minimal = 0;
  for (std::size_t i = 0; i < grids.size(); ++i) {
    s.wb.Rng().seed(StreamSeed(1, i + 1));  // as quillion-cli --seed 1 seeds line i + 1
    BatchLineResult line;
    reduced += Measure([&] {
      line = ReduceBatchPuzzle(s.wb, grids[i], Control::BReduceSAT);
      for (const std::string& text : s.panel.TakeLines())
        minimal += text == "Puzzle is minimal- no other givens can be removed.";
    });
    if (line.failed || !line.error.empty()) ++failures;
  }
  if (minimal != gridCount) ++failures;  // every puzzle minimal
  Header("Full random 9x9 grids reduced to minimal puzzles");
  Row("reduce-sat --batch steps, solver in this process", grids.size(), reduced);
  if (haveQqwing) {
    const Cost generated = RunShell("qqwing --generate " + std::to_string(gridCount) + " --one-line >/dev/null");
    Row("qqwing --generate N (one process)", grids.size(), generated);
    std::printf("  qqwing / solver in this process: %.1fx wall, %.1fx cpu\n", generated.wall / reduced.wall,
                generated.cpu / reduced.cpu);
  }

  // 3. The program with one and two workers.
  if (std::filesystem::exists(cli)) {
    const std::string hardFile = WriteLines(std::filesystem::path(scratch) / "hard.txt", hard);
    const std::string gridFile = WriteLines(std::filesystem::path(scratch) / "grids.txt", grids);
    Header(("quillion-cli on " + std::to_string(::sysconf(_SC_NPROCESSORS_ONLN)) + " cores").c_str());
    for (const auto& [name, args, count] :
         {std::tuple<std::string, std::string, std::size_t>{"solve --batch", "solve --batch " + hardFile, hard.size()},
          {"reduce-sat --batch --seed 1", "reduce-sat --batch --seed 1 " + gridFile, grids.size()}}) {
      Cost byJobs[2];
      for (int jobs : {1, 2}) {
        byJobs[jobs - 1] = RunShell(cli + " " + args + " --jobs " + std::to_string(jobs) + " >/dev/null");
        Row((name + " --jobs " + std::to_string(jobs)).c_str(), count, byJobs[jobs - 1]);
      }
      std::printf("  throughput --jobs 2 / --jobs 1: %.2fx (wall)\n", byJobs[0].wall / byJobs[1].wall);
    }
  }

  std::filesystem::remove_all(scratch);
  if (failures != 0) std::printf("\n%d verdicts were wrong or disagreed\n", failures);
  return failures == 0 ? 0 : 1;
}
