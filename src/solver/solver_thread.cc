#include "solver/solver_thread.h"

#include <cstring>

#include "solver/solver_messages.h"

namespace quillion {

namespace {

std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

SolverVerdict JudgeRun(ConsoleResult run) {
  SolverVerdict verdict;
  verdict.terminated = run.terminated;
  if (!run.started) {
    verdict.failed = true;
    verdict.message = kSolverNotStartedMessage;
  } else if (run.outputCut) {
    verdict.failed = true;
    verdict.message = "ERROR: SAT-solver wrote more than " + std::to_string((run.out.size() + (1 << 20) - 1) >> 20) +
                      " MB to standard output" + kResultInvalidSuffix;
    run.out.clear();
  } else if (!run.err.empty()) {
    verdict.failed = true;
    verdict.message = FirstLine(run.err) + kResultInvalidSuffix;
  }
  if (run.signal != 0 && !run.terminated && !run.outputCut) {
    verdict.signalMessage = "ERROR: SAT-solver was killed by signal " + std::to_string(run.signal) + " (" +
                            strsignal(run.signal) + ")" + kResultInvalidSuffix;
  }
  verdict.output = std::move(run.out);
  return verdict;
}

SolverThread::SolverThread(std::vector<std::string> argv, RunningProgram& program, std::size_t outputLimit)
    : program_(program),
      thread_([this, args = std::move(argv), outputLimit]() mutable { Execute(std::move(args), outputLimit); }) {}

SolverThread::~SolverThread() {
  if (!finished_.load(std::memory_order_acquire)) program_.Terminate();
  thread_.join();
}

void SolverThread::Execute(std::vector<std::string> argv, std::size_t outputLimit) {
  SolverVerdict verdict;
  try {
    // Only the first line of standard error is shown.
    verdict = JudgeRun(RunConsoleProgram(argv, program_, OutputLimits{outputLimit, 64 << 10}));
  } catch (const std::exception& e) {  // out of memory while collecting the output
    verdict.failed = true;
    verdict.message = std::string("ERROR: ") + e.what() + kResultInvalidSuffix;
  }
  verdict_ = std::move(verdict);
  {
    std::lock_guard lock(mutex_);
    finished_.store(true, std::memory_order_release);
  }
  ended_.notify_all();
}

bool SolverThread::WaitFor(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return ended_.wait_for(lock, timeout, [this] { return finished_.load(std::memory_order_acquire); });
}

}  // namespace quillion
