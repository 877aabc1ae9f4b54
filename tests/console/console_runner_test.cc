// Running console programs: both streams captured whatever the order and
// size, start failures told apart, terminate ends the whole process group
// promptly, and nothing is left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "console/command_line.h"
#include "console/console_runner.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::TempDir;
using testing::WriteScript;

// Alive: it exists and is no zombie (an orphan's zombie waits for whoever reaps orphans here).
bool ProcessAlive(pid_t pid) {
  const std::string stat = testing::ReadFile("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t paren = stat.rfind(')');
  return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] != 'Z';
}

// Waits up to five seconds for the process to end; true when it has.
bool EndsSoon(pid_t pid) {
  const auto deadline = Clock::now() + 5s;
  while (ProcessAlive(pid) && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
  return !ProcessAlive(pid);
}

// Gone entirely: reaped.
bool ProcessExists(pid_t pid) { return std::filesystem::exists("/proc/" + std::to_string(pid)); }

TEST(CommandLineTest, SplitsAtBlanksAndHonoursQuotes) {
  struct Case {
    const char* line;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"java -server  -jar org.sat4j.core.jar", {"java", "-server", "-jar", "org.sat4j.core.jar"}},
      {"  sat\t'/opt/my sat/s.jar' \"a b\"c ", {"sat", "/opt/my sat/s.jar", "a bc"}},
      {"x '' y", {"x", "", "y"}},
      {"open 'quote runs on", {"open", "quote runs on"}},
      {"   ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

TEST(ConsoleRunnerTest, CapturesBothStreamsWithStandardInputEmpty) {
  TempDir dir;
  // cat reads standard input: /dev/null ends it at once.
  const std::string script = WriteScript(dir, "s", "cat; echo out1; echo err1 >&2; printf 'out2'; exit 3");
  RunningProgram program;
  const ConsoleResult run = RunConsoleProgram(std::vector<std::string>{script}, program);
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.out, "out1\nout2");
  EXPECT_EQ(run.err, "err1\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.signal, 0);
  EXPECT_FALSE(program.IsRunning());
}

// Signals this program ignores for itself (a file-size limit is reported
// as an error here) are at their default action in the solver.
TEST(ConsoleRunnerTest, ProgramStartsWithTheIgnoredSignalsAtTheirDefault) {
  TempDir dir;
  const std::string script = WriteScript(dir, "s", "grep SigIgn /proc/self/status");
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
  RunningProgram program;
  const ConsoleResult run = RunConsoleProgram(std::vector<std::string>{script}, program);
  ::sigaction(SIGXFSZ, &previous, nullptr);
  ASSERT_TRUE(run.started);
  const std::size_t colon = run.out.find(':');
  ASSERT_NE(colon, std::string::npos) << run.out;
  const unsigned long long ignored = std::stoull(run.out.substr(colon + 1), nullptr, 16);
  EXPECT_EQ(ignored & (1ULL << (SIGXFSZ - 1)), 0u) << run.out;
}

// A full error pipe must never block the program while its output is read, nor
// the other way round.
TEST(ConsoleRunnerTest, DrainsAMegabyteOnEitherStreamFirst) {
  TempDir dir;
  const std::string mb = "head -c 1048576 /dev/zero | tr '\\0' x";
  const std::string errFirst = WriteScript(dir, "e", mb + " >&2; echo done");
  const std::string outFirst = WriteScript(dir, "o", mb + "; echo done >&2; " + mb + " >&2");
  auto run = [](const std::string& script) {
    return std::async(std::launch::async, [script] {
      RunningProgram program;
      return RunConsoleProgram(std::vector<std::string>{script}, program);
    });
  };
  auto errRun = run(errFirst);
  auto outRun = run(outFirst);
  ASSERT_EQ(errRun.wait_for(30s), std::future_status::ready) << "deadlock";
  ASSERT_EQ(outRun.wait_for(30s), std::future_status::ready) << "deadlock";
  const ConsoleResult e = errRun.get(), o = outRun.get();
  EXPECT_EQ(e.err.size(), 1u << 20);
  EXPECT_EQ(e.out, "done\n");
  EXPECT_EQ(o.out.size(), 1u << 20);
  EXPECT_EQ(o.err.size(), (1u << 20) + 5);
}

// Standard output past its limit ends the program at once; standard error
// past its limit is read and dropped while the program runs on.
TEST(ConsoleRunnerTest, OutputPastItsLimitIsCut) {
  TempDir dir;
  RunningProgram program;
  const ConsoleResult endless =
      RunConsoleProgram(std::vector<std::string>{WriteScript(dir, "o", "yes")}, program, OutputLimits{1000, SIZE_MAX});
  EXPECT_TRUE(endless.outputCut);
  EXPECT_EQ(endless.out.size(), 1000u);
  EXPECT_EQ(endless.signal, SIGKILL);
  EXPECT_FALSE(endless.terminated);
  EXPECT_FALSE(program.IsRunning());
  const ConsoleResult chatty =
      RunConsoleProgram(std::vector<std::string>{WriteScript(dir, "e", "head -c 100000 /dev/zero >&2; echo done")},
                        program, OutputLimits{1000, 10});
  EXPECT_FALSE(chatty.outputCut);
  EXPECT_EQ(chatty.err.size(), 10u);
  EXPECT_EQ(chatty.out, "done\n");
  EXPECT_EQ(chatty.exitCode, 0);
}

TEST(ConsoleRunnerTest, ProgramThatCannotStartIsNoRun) {
  TempDir dir;
  std::ofstream(dir.File("not-executable")) << "echo never\n";
  RunningProgram program;
  const ConsoleResult missing = RunConsoleProgram("quillion-no-such-program cnf.txt", program);
  EXPECT_FALSE(missing.started);
  EXPECT_EQ(missing.startError, "No such file or directory");
  EXPECT_TRUE(missing.out.empty() && missing.err.empty());
  const ConsoleResult denied = RunConsoleProgram(std::vector<std::string>{dir.File("not-executable")}, program);
  EXPECT_FALSE(denied.started);
  EXPECT_EQ(denied.startError, "Permission denied");
  EXPECT_FALSE(RunConsoleProgram("", program).started);
}

TEST(ConsoleRunnerTest, RecordsTheSignalThatEndedTheProgram) {
  TempDir dir;
  RunningProgram program;
  const ConsoleResult run =
      RunConsoleProgram(std::vector<std::string>{WriteScript(dir, "s", "echo partial; kill -SEGV $$")}, program);
  EXPECT_EQ(run.out, "partial\n");
  EXPECT_EQ(run.signal, SIGSEGV);
  EXPECT_FALSE(run.terminated);
}

// The program ignores SIGTERM and has started a child; terminate ends both
// soon after the grace (SIGTERM, then SIGKILL to the group), and both are gone.
// The bound leaves a loaded machine room but stays under the leftover grace.
TEST(ConsoleRunnerTest, TerminateEndsTheWholeGroupPromptly) {
  TempDir dir;
  const std::string childPid = dir.File("child.pid");
  const std::string script = WriteScript(
      dir, "s", "trap '' TERM; sleep 1000 & echo $! > " + childPid + "; echo started; while :; do sleep 0.05; done");
  RunningProgram program;
  auto run =
      std::async(std::launch::async, [&] { return RunConsoleProgram(std::vector<std::string>{script}, program); });
  const auto deadline = Clock::now() + 10s;
  while ((!program.IsRunning() || !std::filesystem::exists(childPid) || std::filesystem::file_size(childPid) == 0) &&
         Clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  const pid_t pid = program.Pid();
  ASSERT_GT(pid, 0);
  const pid_t child = std::stoi(testing::ReadFile(childPid));

  const auto start = Clock::now();
  program.Terminate();
  ASSERT_EQ(run.wait_for(10s), std::future_status::ready) << "terminate did not end the program";
  EXPECT_LT(Clock::now() - start, 900ms);
  const ConsoleResult result = run.get();
  EXPECT_TRUE(result.terminated);
  EXPECT_EQ(result.signal, SIGKILL);
  EXPECT_EQ(result.out, "started\n");
  EXPECT_FALSE(program.IsRunning());
  EXPECT_FALSE(ProcessExists(pid)) << "not reaped";
  EXPECT_TRUE(EndsSoon(child)) << "child left running";
}

TEST(ConsoleRunnerTest, TerminateBeforeTheStartEndsTheProgramAtOnce) {
  RunningProgram program;
  program.Terminate();  // nothing runs: no process is touched
  const auto start = Clock::now();
  const ConsoleResult run = RunConsoleProgram("sleep 1000", program);
  EXPECT_LT(Clock::now() - start, 5s);
  EXPECT_EQ(run.signal, SIGTERM);
  EXPECT_TRUE(run.terminated);
}

// A program that leaves a process behind which keeps the output pipe open:
// the run still ends, and the leftover is ended too.
TEST(ConsoleRunnerTest, LeftoverHoldingThePipeDoesNotHangTheRun) {
  TempDir dir;
  const std::string pidFile = dir.File("left.pid");
  const std::string script = WriteScript(dir, "s", "sleep 1000 & echo $! > " + pidFile + "; echo bye");
  RunningProgram program;
  auto run =
      std::async(std::launch::async, [&] { return RunConsoleProgram(std::vector<std::string>{script}, program); });
  ASSERT_EQ(run.wait_for(20s), std::future_status::ready) << "hangs on the leftover";
  EXPECT_EQ(run.get().out, "bye\n");
  EXPECT_TRUE(EndsSoon(std::stoi(testing::ReadFile(pidFile))));
}

// A program that is killed leaves no solver behind.
TEST(ConsoleRunnerTest, ProgramDiesWithTheProgramThatStartedIt) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const pid_t helper = ::fork();
  ASSERT_GE(helper, 0);
  if (helper == 0) {
    RunningProgram program;
    std::thread run([&] { RunConsoleProgram("sleep 1000", program); });
    while (!program.IsRunning()) std::this_thread::sleep_for(1ms);
    const pid_t pid = program.Pid();
    [[maybe_unused]] ssize_t n = ::write(ends[1], &pid, sizeof pid);
    ::_exit(0);  // ends with its run still waiting
  }
  pid_t pid = 0;
  ASSERT_EQ(::read(ends[0], &pid, sizeof pid), static_cast<ssize_t>(sizeof pid));
  ::waitpid(helper, nullptr, 0);
  ::close(ends[0]);
  ::close(ends[1]);
  EXPECT_TRUE(EndsSoon(pid));
}

TEST(ConsoleRunnerTest, TerminateWithNothingRunningTouchesNoProcess) {
  RunningProgram program;
  program.Terminate();
  EXPECT_TRUE(program.TerminateRequested());
  EXPECT_FALSE(program.IsRunning());
  program.Reset();
  EXPECT_FALSE(program.TerminateRequested());
}

}  // namespace
}  // namespace quillion
