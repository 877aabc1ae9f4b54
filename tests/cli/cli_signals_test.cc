// quillion-cli and the signals that end it early: SIGTERM and SIGHUP end the
// solver's whole process group, remove the private folders and exit with 128
// + the signal; a closed pipe on standard output does the same quietly; Ctrl+C
// ends a batch with 130 and one line, and ends the reading of the input at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "support/background_program.h"
#include "support/reference_solver.h"
#include "support/run_program.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

using namespace std::chrono_literals;
using testing::BackgroundProgram;
using testing::Cli;

// Needs the solver for every cell: no techniques run.
const std::string kPuzzle = ".5..83.17...1..4..3.4..56.8....3...9.9.8245....6....7...9....5...729..861.36.72.4";
const std::string kSolution = "652483917978162435314975628825736149791824563436519872269348751547291386183657294";
constexpr auto kDeadline = 120s;

class CliSignalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(Temp());
    std::ofstream(dir_.File("puzzle.txt")) << kPuzzle << "\n";
  }

  // The private folders go under this folder (TMPDIR).
  std::string Temp() const { return dir_.File("tmp"); }
  std::size_t TempEntries() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(Temp()), {}));
  }
  // A solver as a wrapper: it starts a worker of its own, writes the worker's
  // pid and waits for it (which takes far longer than any test).
  std::string WrapperSolver() const {
    return testing::WriteScript(dir_, "wrapper",
                                "sleep 600 &\necho $! > '" + dir_.File("worker.pid.part") + "'\nmv '" +
                                    dir_.File("worker.pid.part") + "' '" + dir_.File("worker.pid") + "'\nwait");
  }
  // The command line in the scratch folder, with TMPDIR set, the output in files.
  std::string InFolder(const std::string& args) const {
    return "env TMPDIR='" + Temp() + "' " + Cli(args) + " <'" + dir_.File("puzzle.txt") + "' >'" + dir_.File("out") +
           "' 2>'" + dir_.File("err") + "'";
  }
  std::string Read(const std::string& name) const { return testing::ReadFile(dir_.File(name)); }

  testing::TempDir dir_;
};

// The solver's worker is gone, the private folders are removed, and the exit
// status tells the signal; in a batch, standard error says how far it came.
TEST_F(CliSignalsTest, TerminationEndsTheSolversGroupAndRemovesThePrivateFolders) {
  const struct {
    int signal;
    bool batch;
  } cases[] = {{SIGTERM, false}, {SIGHUP, false}, {SIGTERM, true}, {SIGHUP, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.batch ? " in a batch" : " in single mode"));
    std::filesystem::remove(dir_.File("worker.pid"));
    const std::string mode = c.batch ? " --batch --jobs 1" : "";
    BackgroundProgram cli("cd '" + dir_.Path().string() + "' && exec " +
                          InFolder("solve --methods none --solver " + WrapperSolver() + mode));
    ASSERT_TRUE(testing::WaitUntil([&] { return testing::PidInFile(dir_.File("worker.pid")) > 0; }, kDeadline));
    const pid_t worker = testing::PidInFile(dir_.File("worker.pid"));
    if (c.batch) {
      EXPECT_EQ(TempEntries(), 1u) << "the worker's private folder";
    }
    cli.Signal(c.signal);
    ASSERT_TRUE(cli.WaitForExit(kDeadline));
    EXPECT_EQ(cli.ExitCode(), 128 + c.signal) << Read("err");
    const bool workerEnded = testing::WaitUntil([&] { return testing::ProcessEnded(worker); }, 30s);
    if (!workerEnded) ::kill(worker, SIGKILL);
    EXPECT_TRUE(workerEnded) << "worker " << worker;
    EXPECT_EQ(TempEntries(), 0u);
    if (c.batch) {
      EXPECT_EQ(Read("out"), "unsolved\t" + kPuzzle + "\n");
      EXPECT_EQ(Read("err"), "quillion-cli: stopped by " + std::string(c.signal == SIGTERM ? "SIGTERM" : "SIGHUP") +
                                 ": 1 of 1 puzzles printed\n");
    } else {
      EXPECT_NE(Read("out").find("SAT Solver aborted!"), std::string::npos) << Read("out");
    }
  }
}

// Standard output closed by its reader (as `| head -1` does) while a batch
// runs with an external solver: the batch ends quietly with 141, and its
// private folder goes.
TEST_F(CliSignalsTest, ClosedPipeEndsABatchQuietly) {
  {
    std::ofstream many(dir_.File("many.txt"));
    for (int i = 0; i < 20000; ++i) many << kPuzzle << '\n';
  }
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  BackgroundProgram cli("exec env TMPDIR='" + Temp() + "' " + Cli("solve --batch --jobs 1 --solver false '") +
                            dir_.File("many.txt") + "' 2>'" + dir_.File("err") + "'",
                        -1, ends[1]);
  ::close(ends[1]);
  // The first line, then the reader goes.
  std::string first;
  for (char ch = 0; ch != '\n' && ::read(ends[0], &ch, 1) == 1;) first += ch;
  EXPECT_EQ(first, "unique\t" + kSolution + "\n");
  ::close(ends[0]);
  ASSERT_TRUE(cli.WaitForExit(kDeadline));
  EXPECT_EQ(cli.KilledBy(), 0);
  EXPECT_EQ(cli.ExitCode(), 128 + SIGPIPE);
  EXPECT_EQ(Read("err"), "");
  EXPECT_EQ(TempEntries(), 0u);
}

// A rating batch stops on Ctrl+C and SIGTERM like any other: the lines so far,
// one line on standard error, 128 + the signal.
TEST_F(CliSignalsTest, SignalEndsARatingBatch) {
  // Quickly rated puzzles, enough to fill the output buffer, then puzzles
  // that need the search measure (a tenth of a second or more each).
  const std::string easy = "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19";
  const std::string hard = "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";
  {
    std::ofstream many(dir_.File("puzzle.txt"));
    for (int i = 0; i < 100000; ++i) many << (i < 2000 ? easy : hard) << '\n';
  }
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    std::filesystem::remove(dir_.File("out"));
    std::filesystem::remove(dir_.File("err"));
    BackgroundProgram cli("cd '" + dir_.Path().string() + "' && exec " + InFolder("rate --batch --jobs 1"));
    ASSERT_TRUE(testing::WaitUntil([&] { return !Read("out").empty(); }, kDeadline));
    cli.Signal(signal);
    ASSERT_TRUE(cli.WaitForExit(kDeadline));
    EXPECT_EQ(cli.ExitCode(), 128 + signal) << Read("err");
    EXPECT_TRUE(std::regex_match(
        Read("err"), std::regex("quillion-cli: stopped by " + std::string(signal == SIGINT ? "Ctrl\\+C" : "SIGTERM") +
                                ": \\d+ of 100000 puzzles printed\n")))
        << Read("err");
    const std::string out = Read("out");
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), '\n');
    EXPECT_TRUE(
        std::regex_match(out.substr(0, out.find('\n')), std::regex("2\\.5\tHard\t\\d+\tDirect Hidden Triple\t" + easy)))
        << out.substr(0, 200);
    EXPECT_LT(out.size(), 100000 * (easy.size() + 30)) << "stopped before the end";
  }
}

// Long commands on a nearly empty 100x100 grid, where the solver in this
// process takes and searches a formula of ten million clauses for many
// seconds, and generate under NC+ on three workers, each signalled once it
// is well into its work: each ends within seconds, with the lines and exit
// status of a stop. Ctrl+C in single mode acts as Stop Reduce: the
// command's own last line, and status 0.
TEST_F(CliSignalsTest, ALongCommandEndsSoonAfterASignal) {
  const std::string puzzle = testing::OneLineText(testing::SparseGrid(10));
  const std::string file = dir_.File("large.txt");
  std::ofstream(file) << puzzle << "\n";
  // Standard output's last line, or "": lines of generate only.
  const std::string generated = R"(([0-9]\.[0-9]\+?\t[A-Za-z]+\t[.1-9]{81}\n)*)";
  const struct {
    std::string args;
    int signal;
    int status;
    std::string lastLine;
    std::string error;  // standard error, a pattern
  } cases[] = {
      {"solve --batch --jobs 1 --box 10x10 '" + file + "'", SIGTERM, 128 + SIGTERM, "unsolved\t" + puzzle,
       "quillion-cli: stopped by SIGTERM: 1 of 1 puzzles printed\n"},
      {"rate --box 10x10 '" + file + "'", SIGINT, 0, "Rating stopped.", ""},
      {"hint --box 10x10 '" + file + "'", SIGTERM, 128 + SIGTERM, "Hint stopped.", ""},
      {"generate --nc --jobs 3 --count 1000 --level hard --seed 1", SIGTERM, 128 + SIGTERM, "",
       "quillion-cli: stopped by SIGTERM: \\d+ of 1000 puzzles printed\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    BackgroundProgram cli("cd '" + dir_.Path().string() + "' && exec " + InFolder(c.args));
    ASSERT_TRUE(testing::WaitUntil(
        [&] {
          return testing::ProgramName(cli.Pid()) == "quillion-cli" && testing::CatchesSignal(cli.Pid(), c.signal);
        },
        kDeadline));
    std::this_thread::sleep_for(1s);
    cli.Signal(c.signal);
    const auto signalled = std::chrono::steady_clock::now();
    ASSERT_TRUE(cli.WaitForExit(kDeadline));
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 3s);
    EXPECT_EQ(cli.ExitCode(), c.status) << Read("err");
    EXPECT_TRUE(std::regex_match(Read("err"), std::regex(c.error))) << Read("err");
    const std::string out = Read("out");
    if (c.lastLine.empty()) {
      EXPECT_TRUE(std::regex_match(out, std::regex(generated))) << out;
    } else {
      ASSERT_FALSE(out.empty());
      EXPECT_EQ(out.substr(out.rfind('\n', out.size() - 2) + 1), c.lastLine + "\n");
    }
  }
}

// Ctrl+C or SIGTERM while the input is still being read (here: a pipe that
// never ends) ends the program at once.
TEST_F(CliSignalsTest, SignalWhileReadingTheInputEndsAtOnce) {
  const struct {
    int signal;
    const char* args;
  } cases[] = {{SIGINT, "print"}, {SIGINT, "solve --batch"}, {SIGTERM, "print"}, {SIGTERM, "check --batch"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + ", " + c.args);
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    BackgroundProgram cli("exec " + Cli(c.args), ends[0]);
    ::close(ends[0]);
    // The shell before it catches SIGINT too: wait for the program itself.
    ASSERT_TRUE(testing::WaitUntil(
        [&] {
          return testing::ProgramName(cli.Pid()) == "quillion-cli" && testing::CatchesSignal(cli.Pid(), c.signal);
        },
        kDeadline));
    cli.Signal(c.signal);
    const bool ended = cli.WaitForExit(kDeadline);
    ::close(ends[1]);
    ASSERT_TRUE(ended);
    EXPECT_EQ(cli.ExitCode(), 128 + c.signal) << "killed by " << cli.KilledBy();
  }
}

}  // namespace
}  // namespace quillion
