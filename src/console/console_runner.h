// Running a console program: started with standard input from /dev/null and
// standard output and standard error captured, both drained together so that
// the program never blocks on a full pipe whatever it writes first. The
// program leads a process group of its own, so terminating it also ends
// anything it started, and it is killed when this program dies. The runner
// always reaps it.
//
//   window thread                     runner (worker thread)
//   RunningProgram::Reset()
//                                     RunConsoleProgram: spawn, publish pid
//   Terminate(): SIGTERM to group     poll stdout, stderr, exit
//                                     ... no exit after a grace: SIGKILL to group
//                                     exit seen, pipes drained: unpublish pid, reap
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quillion {

// The running program as other threads see it: its process id, published as
// soon as it has started and withdrawn before it is reaped, and the request to
// terminate it.
class RunningProgram {
 public:
  // Forgets an earlier terminate request; called before a run starts.
  void Reset() { terminateRequested_.store(false); }

  // Asks the running program (and its process group) to end: SIGTERM now, and
  // the runner sends SIGKILL when it has not ended after kTerminateGrace. A
  // request made before the program has started ends it as soon as it starts.
  // Safe from any thread; does nothing to processes when no program runs.
  void Terminate();

  bool TerminateRequested() const { return terminateRequested_.load(); }
  pid_t Pid() const { return pid_.load(); }
  bool IsRunning() const { return Pid() > 0; }

 private:
  friend class ProgramWatch;
  void Publish(pid_t pid);
  void Withdraw();
  // Sends sig to the process group while the program is published.
  void SignalGroup(int sig);

  std::atomic<pid_t> pid_{0};
  std::atomic<bool> terminateRequested_{false};
  std::mutex signalMutex_;  // no signal is sent once the pid is withdrawn (it may be reused)
};

inline constexpr std::chrono::milliseconds kTerminateGrace{200};

// How much of each stream is kept. Standard error past its limit is read and
// dropped; standard output past its limit ends the run: the program is killed
// and the result says that its output was cut.
struct OutputLimits {
  std::size_t out = SIZE_MAX;
  std::size_t err = SIZE_MAX;
};

struct ConsoleResult {
  bool started = false;
  std::string startError;   // why it did not start (for example "No such file or directory")
  std::string out;          // everything written to standard output
  std::string err;          // everything written to standard error
  int exitCode = -1;        // when it exited normally
  int signal = 0;           // the signal that ended it, 0 when it exited
  bool terminated = false;  // a terminate request came during the run
  bool outputCut = false;   // standard output went past its limit: out holds the first bytes only
};

// Runs argv[0] (searched on PATH when it has no "/") with the arguments
// argv[1...] and waits for its end; blocks the calling thread.
ConsoleResult RunConsoleProgram(const std::vector<std::string>& argv, RunningProgram& program,
                                OutputLimits limits = {});

// The same for a command line, cut with SplitCommandLine.
ConsoleResult RunConsoleProgram(std::string_view commandLine, RunningProgram& program);

}  // namespace quillion
