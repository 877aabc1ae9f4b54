// The worker thread of one solver run: it runs the solver program, collects
// both of its streams, waits for its end and judges the run. The window thread
// waits for it in short slices, processing events in between; it reads the
// result only after the thread has published it (release on the worker's
// side, acquire on the waiting side).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "console/console_runner.h"

namespace quillion {

// The worker's verdict on a finished run.
struct SolverVerdict {
  bool failed = false;
  std::string message;      // when failed
  std::string output;       // the solver's standard output ("" when it was cut)
  bool terminated = false;  // Stop or Abort reached the process
  // Killed by a signal that no stop request sent: the run fails unless its
  // answer is a complete model that passes the check.
  std::string signalMessage;
  // The line under a failure message: the command, and how it ended (could
  // not start, killed by a signal, exit status, what it wrote where). Set for
  // every run, failed or not.
  std::string cause;
};

// Judges a finished run of argv: a program that did not start, wrote to
// standard error or wrote more than it may to standard output has failed,
// whatever it answered.
SolverVerdict JudgeRun(ConsoleResult run, const std::vector<std::string>& argv);

class SolverThread {
 public:
  // Starts the thread at once; it runs argv through program, keeping at most
  // outputLimit bytes of its standard output.
  SolverThread(std::vector<std::string> argv, RunningProgram& program, std::size_t outputLimit = SIZE_MAX);
  // Terminates a run still in progress, then joins.
  ~SolverThread();
  SolverThread(const SolverThread&) = delete;
  SolverThread& operator=(const SolverThread&) = delete;

  // Waits at most timeout for the run to end; true once it has.
  bool WaitFor(std::chrono::milliseconds timeout);
  // The verdict; only after WaitFor returned true.
  SolverVerdict& Verdict() { return verdict_; }

 private:
  void Execute(std::vector<std::string> argv, std::size_t outputLimit);

  RunningProgram& program_;
  SolverVerdict verdict_;
  std::atomic<bool> finished_{false};
  std::mutex mutex_;
  std::condition_variable ended_;
  std::thread thread_;
};

}  // namespace quillion
