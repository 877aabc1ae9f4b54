// quillion-cli batch mode on several workers: the lines do not depend on
// --jobs, the solver in this process and the bundled program give the same
// lines, a progress line shows on a terminal only, and Ctrl+C ends a batch
// early with whole lines in input order. The lines go out as they are done,
// and the workers are as many as the cores the process may run on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "batch_runner.h"
#include "progress.h"
#include "support/address_limit.h"
#include "support/background_program.h"
#include "support/paths.h"
#include "support/reference_solver.h"
#include "support/run_program.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

using testing::Cli;
using testing::LinesOf;
using testing::RunProgram;

// Full 9x9 grids, one per line, with a comment and an empty line among them.
std::string GridLines(int count) {
  std::mt19937 rng(11);
  std::string text = "# grids\n";
  for (int i = 0; i < count; ++i) {
    const testing::Grid grid = *testing::RandomGrid({}, rng);
    for (int v : grid) text += static_cast<char>('0' + v);
    text += i == 2 ? "\n\n" : "\n";
  }
  return text;
}

std::string SolutionCountPuzzles() {
  std::ifstream in(testing::TestDataPath("9x9-solution-counts.txt"));
  std::string text;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') text += line.substr(0, line.find(':')) + "\n";
  }
  return text;
}

class CliBatchTest : public ::testing::Test {
 protected:
  testing::ProgramResult Run(const std::string& args, const std::string& input = "") {
    return RunProgram("cd '" + dir_.Path().string() + "' && " + Cli(args), input);
  }
  testing::TempDir dir_;
};

// Every line draws from its own random stream, so the number of workers
// changes nothing; and the lines come in input order.
TEST_F(CliBatchTest, LinesDoNotDependOnTheJobs) {
  const std::string grids = GridLines(6);
  const struct {
    std::string args;
    std::string input;
  } runs[] = {{"reduce-sat --batch --seed 5 --symmetry 2fold", grids},
              {"reduce-basic --batch --seed 5", grids},
              {"shuffle --batch --seed 5", grids},
              {"random-grid --batch --seed 5 --box 2x3 --count 7", ""},
              {"random-grid --batch --seed 5 --box 3x3 --x --nc --count 5", ""},
              {"solve --batch", SolutionCountPuzzles()}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.args);
    const auto one = Run(run.args + " --jobs 1", run.input);
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(Run(run.args + " --jobs 3", run.input).out, one.out);
    EXPECT_EQ(Run(run.args + " --jobs 16", run.input).out, one.out);
  }
  // One result line per puzzle line, in input order: each reduced puzzle
  // keeps the digits of its own grid.
  const auto reduced = LinesOf(Run("reduce-sat --batch --seed 5 --jobs 3", grids).out);
  std::vector<std::string> lines;
  for (const std::string& line : LinesOf(grids)) {
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  ASSERT_EQ(reduced.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string puzzle = reduced[i].substr(reduced[i].find('\t') + 1);
    for (std::size_t c = 0; c < puzzle.size(); ++c) {
      if (puzzle[c] != '.') {
        EXPECT_EQ(puzzle[c], lines[i][c]) << "line " << i;
      }
    }
  }
}

// --solver names the bundled program: the same lines as the solver in this
// process gives by default, for solving, reducing and the default grids
// that the solver completes; only a `multiple` line may carry another
// solution, which the reference check takes for one of its puzzle.
TEST_F(CliBatchTest, SolverInThisProcessGivesTheLinesOfTheBundledProgram) {
  const std::string bundled = " --solver " + testing::QuillionSatPath();
  const struct {
    std::string args;
    std::string input;
  } runs[] = {{"solve --batch", SolutionCountPuzzles()},
              {"solve --batch --methods none", SolutionCountPuzzles()},
              {"reduce-sat --batch --seed 2 --symmetry 4fold", GridLines(3)},
              {"default-grid --batch --x", ""},
              {"default-grid --batch --w --box 2x2", ""},
              {"default-grid --batch --nc", ""},
              {"default-grid --batch --nc --box 2x3", ""}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.args);
    const auto embedded = Run(run.args, run.input);
    ASSERT_EQ(embedded.exitCode, 0) << embedded.err;
    const auto external = Run(run.args + bundled, run.input);
    EXPECT_EQ(embedded.err, external.err);
    const std::vector<std::string> ours = LinesOf(embedded.out), theirs = LinesOf(external.out);
    ASSERT_EQ(ours.size(), theirs.size());
    const std::vector<std::string> puzzles = LinesOf(run.input);
    for (std::size_t i = 0; i < ours.size(); ++i) {
      if (ours[i].starts_with("multiple\t") && theirs[i].starts_with("multiple\t")) {
        const std::string& puzzle = puzzles.at(i);
        const testing::Grid grid = testing::ParseCells(ours[i].substr(ours[i].find('\t') + 1));
        EXPECT_TRUE(testing::SolvesPuzzle({}, testing::ParseCells(puzzle), grid)) << ours[i];
      } else {
        EXPECT_EQ(ours[i], theirs[i]);
      }
    }
  }
}

// A pseudo-terminal for standard error: the output it received.
class Terminal {
 public:
  Terminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) name_ = ::ptsname(master_);
  }
  ~Terminal() {
    if (master_ >= 0) ::close(master_);
  }
  const std::string& Name() const { return name_; }
  std::string Received() {
    ::fcntl(master_, F_SETFL, O_NONBLOCK);
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = ::read(master_, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(n));
    return text;
  }

 private:
  int master_ = -1;
  std::string name_;
};

TEST_F(CliBatchTest, ProgressLineOnATerminalOnly) {
  const std::string puzzles = SolutionCountPuzzles();
  const int count = static_cast<int>(LinesOf(puzzles).size());
  std::ofstream(dir_.File("puzzles.txt")) << puzzles;
  Terminal terminal;
  ASSERT_FALSE(terminal.Name().empty()) << "no pseudo-terminal";
  // In a subshell, so that its own redirections win over those of RunProgram.
  const auto shown = RunProgram("(cd '" + dir_.Path().string() + "' && " + Cli("solve --batch puzzles.txt") + " 2>" +
                                terminal.Name() + " >out.txt)");
  EXPECT_EQ(shown.exitCode, 0);
  const std::string progress = terminal.Received();
  const std::string total = std::to_string(count) + "/" + std::to_string(count) + " puzzles";
  EXPECT_NE(progress.find("\r" + total), std::string::npos) << progress;
  EXPECT_NE(progress.find("/s  done in 0:0"), std::string::npos) << progress;
  EXPECT_EQ(LinesOf(testing::ReadFile(dir_.File("out.txt"))).size(), static_cast<std::size_t>(count));

  const auto hidden = Run("solve --batch puzzles.txt");
  EXPECT_EQ(hidden.err, "");
  EXPECT_EQ(hidden.out, testing::ReadFile(dir_.File("out.txt")));
}

// The attempts on the progress line are those of the earliest item still
// running, each item's after its own first second.
TEST(AttemptBoardTest, ShowsTheEarliestRunningItem) {
  using std::chrono::milliseconds;
  const cli::AttemptBoard::Clock::time_point start{};
  cli::AttemptBoard board(2, 2000);
  EXPECT_EQ(board.Line(start), "");
  board.Start(0, 5, start);
  board.Start(1, 3, start + milliseconds(500));
  board.Report(0, 7, 300);
  board.Report(1, 2, 410);
  EXPECT_EQ(board.Line(start + milliseconds(1200)), "");  // item 3 has run 0.7 s
  EXPECT_EQ(board.Line(start + milliseconds(1500)), "Attempt 2 of 2000, 410 givens left, 1 s.");
  EXPECT_EQ(board.Line(start + milliseconds(1600)), "Attempt 2 of 2000, 410 givens left, 1 s.");  // kept until due
  board.End(1);
  EXPECT_EQ(board.Line(start + milliseconds(1700)), "Attempt 7 of 2000, 300 givens left, 1 s.");
  board.End(0);
  EXPECT_EQ(board.Line(start + milliseconds(1800)), "");
}

// generate on a terminal: the progress line names the attempt and the givens
// left of the puzzle being made, from its first second on (a 25x25 Extreme
// puzzle takes seconds); Ctrl+C then ends the run.
TEST_F(CliBatchTest, GenerateProgressLineCountsAttempts) {
  using namespace std::chrono_literals;
  Terminal terminal;
  ASSERT_FALSE(terminal.Name().empty()) << "no pseudo-terminal";
  testing::BackgroundProgram cli("exec " + Cli("generate --box 5x5 --level extreme --count 2 --seed 1 --jobs 2") +
                                 " >'" + dir_.File("out.txt") + "' 2>" + terminal.Name());
  const std::regex attempts(R"(\r0/2 puzzles  0\.0/s  [^\r]*Attempt \d+ of 2000, \d+ givens left, 1 s\.)");
  std::string shown;
  const bool seen = testing::WaitUntil(
      [&] {
        shown += terminal.Received();
        return std::regex_search(shown, attempts);
      },
      60s);
  cli.Signal(SIGINT);
  ASSERT_TRUE(cli.WaitForExit(60s));
  EXPECT_TRUE(seen) << shown;
  EXPECT_EQ(shown.find("givens left, 0 s."), std::string::npos) << shown;  // not within the first second
  EXPECT_EQ(cli.ExitCode(), 130);
}

// Ctrl+C ends a batch on two workers soon: the lines printed are whole,
// in input order, and fewer than the puzzles; standard error says so in one
// line, and the exit status is 130.
TEST_F(CliBatchTest, InterruptEndsABatchOnWorkers) {
  const std::string puzzle = ".5..83.17...1..4..3.4..56.8....3...9.9.8245....6....7...9....5...729..861.36.72.4";
  const std::string solution = "652483917978162435314975628825736149791824563436519872269348751547291386183657294";
  {
    std::ofstream many(dir_.File("many.txt"));
    for (int i = 0; i < 200000; ++i) many << puzzle << '\n';
  }
  const auto start = std::chrono::steady_clock::now();
  // The stop comes once the first lines are out, however slowly a busy
  // machine reads the input.
  const auto result =
      RunProgram("cd '" + dir_.Path().string() + "' && (" + Cli("solve --batch --methods none --jobs 2 many.txt") +
                 " >out.txt & pid=$!; for i in $(seq 600); do [ -s out.txt ] && break; sleep 0.05;"
                 " done; kill -INT $pid; wait $pid)");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
  EXPECT_EQ(result.exitCode, 130) << result.err;
  const std::string out = testing::ReadFile(dir_.File("out.txt"));
  const auto lines = LinesOf(out);
  ASSERT_GT(lines.size(), 0u);
  EXPECT_LT(lines.size(), 200000u);
  EXPECT_EQ(result.err,
            "quillion-cli: stopped by Ctrl+C: " + std::to_string(lines.size()) + " of 200000 puzzles printed\n");
  // The puzzle in hand when the stop came may end unsolved; it is the last line.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) ASSERT_EQ(lines[i], "unique\t" + solution) << i;
  EXPECT_TRUE(lines.back() == "unique\t" + solution || lines.back().rfind("unsolved\t", 0) == 0) << lines.back();
  EXPECT_EQ(out.back(), '\n');
}

// A batch of slow items (generate makes a puzzle in some milliseconds, far
// slower under the sanitizers) writes each line once it and all before it
// are done, not a buffer's worth at a time: when the output file first holds
// anything, it holds a few lines, and the program still runs.
TEST_F(CliBatchTest, LinesGoOutAsTheyAreDone) {
  for (const char* jobs : {"1", "3"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    const auto result =
        RunProgram("cd '" + dir_.Path().string() + "' && rm -f out.txt && (" +
                   Cli(std::string("generate --count 100000 --level Easy --seed 1 --jobs ") + jobs) +
                   " >out.txt 2>/dev/null & pid=$!; for i in $(seq 2400); do [ -s out.txt ] && break; sleep 0.05; done;"
                   " wc -l <out.txt; kill -0 $pid && echo running; kill -TERM $pid; wait $pid)");
    const auto lines = LinesOf(result.out);
    ASSERT_EQ(lines.size(), 2u) << result.out;
    EXPECT_LT(std::stoi(lines[0]), 100) << "lines in the first write";
    EXPECT_GT(std::stoi(lines[0]), 0);
    EXPECT_EQ(lines[1], "running");
    EXPECT_EQ(result.exitCode, 128 + SIGTERM);
  }
}

// The default number of workers is that of the cores the process may run on
// (taskset, a container's CPU set), not the machine's.
// Many quick items and a few slow ones among them on four workers: every
// result comes back once, in input order, its own, far more of them than
// the runner holds at once.
TEST(RunBatchItemsTest, ManyItemsComeBackInOrder) {
  class Echo final : public cli::BatchWorker {
   public:
    cli::BatchResult Run(int index) override {
      if (index % 5000 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      cli::BatchResult result;
      result.line = std::to_string(index);
      return result;
    }
  };
  cli::BatchPlan plan;
  plan.count = 100000;
  plan.jobs = 4;
  plan.makeWorker = [](int) { return std::make_unique<Echo>(); };
  cli::Progress progress(plan.count, "puzzles", false);
  int next = 0;
  int wrong = 0;
  const int taken = cli::RunBatchItems(
      plan,
      [&](int index, cli::BatchResult& result) { wrong += index != next++ || result.line != std::to_string(index); },
      progress);
  EXPECT_EQ(taken, plan.count);
  EXPECT_EQ(wrong, 0);
}

TEST(UsableCores, FollowTheAffinityMask) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(cli::UsableCores(), CPU_COUNT(&all));
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(cli::UsableCores(), 1);
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}

// Fewer threads than --jobs asks for can be started (here: their stacks do
// not fit the address space): the batch works with those, even with none but
// its own, and says so; every line is still there.
TEST_F(CliBatchTest, BatchWorksWithTheThreadsThatCanBeStarted) {
  if (!testing::kAddressSpaceCanBeLimited) GTEST_SKIP() << "the address space cannot be limited in this build";
  std::string grids;
  for (int i = 0; i < 64; ++i)
    grids += "534678912672195348198342567859761423426853791713924856961537284287419635345286179\n";
  std::ofstream(dir_.File("grids.txt")) << grids;
  const struct {
    const char* limits;  // stack size, address space (KB)
    const char* message;
  } cases[] = {{"ulimit -s 65536; ulimit -v 1000000", "quillion-cli: started "},
               {"ulimit -s 2000000; ulimit -v 1500000", "quillion-cli: cannot start a worker thread ("}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limits);
    const auto result = RunProgram("cd '" + dir_.Path().string() + "' && (" + c.limits + "; exec " +
                                   Cli("check --batch --jobs 64 grids.txt") + ")");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::string valid;
    for (int i = 0; i < 64; ++i) valid += "valid\n";
    EXPECT_EQ(result.out, valid);
    EXPECT_EQ(LinesOf(result.err).size(), 1u) << result.err;
    EXPECT_TRUE(result.err.starts_with(c.message)) << result.err;
  }
}

// A rejected line names its line number and the reason on standard error,
// in every command that reads puzzle lines; the others go on.
TEST_F(CliBatchTest, RejectedLinesAreNamedOnStandardError) {
  const std::string grid = "1234341221434321";
  const std::string input = "# 2x2 grids\n" + grid + "\n\n12 34\n" + grid + "\n\x01" + grid + "\n" + grid + "\n";
  const std::string reasons =
      "quillion-cli: line 4 rejected: Wrong format for this boxsize: 4 cells where 2x2 boxes need 16.\n"
      "quillion-cli: line 6 rejected: The text holds control characters: it is binary data, not a puzzle text.\n";
  for (const char* command : {"print", "solve", "check", "reduce-basic", "reduce-sat", "shuffle"}) {
    SCOPED_TRACE(command);
    const auto result = Run(std::string(command) + " --batch --box 2x2", input);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(LinesOf(result.out).size(), 5u) << result.out;
    EXPECT_EQ(result.err, reasons);
  }
  // Numbers above the grid size are named as the pane names them.
  const auto above = Run("print --batch --box 2x2", "1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7\n");
  EXPECT_EQ(above.err,
            "quillion-cli: line 1 rejected: Wrong format for this boxsize: 8 cells where 2x2 boxes need 16. "
            "Ignored 8 numbers above 4.\n");
}

}  // namespace
}  // namespace quillion
