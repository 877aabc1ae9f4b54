#include "solver/solver_thread.h"

#include <cstring>

#include "search/solver_messages.h"

namespace quillion {

namespace {

std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// The command line as a person would type it: arguments with blanks or
// quotes in single quotes.
std::string CommandText(const std::vector<std::string>& argv) {
  std::string text;
  for (const std::string& arg : argv) {
    if (!text.empty()) text += ' ';
    const bool quote = arg.empty() || arg.find_first_of(" \t'\"") != std::string::npos;
    text += quote ? "'" + arg + "'" : arg;
  }
  return text;
}

std::string SignalText(int signal) { return "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")"; }

// "Cause: the solver command "x y" <how it ended>."
std::string CauseLine(const ConsoleResult& run, const std::vector<std::string>& argv) {
  std::string line = "Cause: the solver command \"" + CommandText(argv) + "\"";
  if (!run.started) return line + " could not be started: " + run.startError + ".";
  if (run.outputCut) {
    line += " wrote more than " + std::to_string((run.out.size() + (1 << 20) - 1) >> 20) + " MB to standard output and";
  } else if (!run.err.empty()) {
    line += " wrote to standard error and";
  }
  if (run.terminated) return line + " was stopped.";
  if (run.signal != 0) return line + " was killed by " + SignalText(run.signal) + ".";
  return line + " exited with status " + std::to_string(run.exitCode) + ".";
}

}  // namespace

SolverVerdict JudgeRun(ConsoleResult run, const std::vector<std::string>& argv) {
  SolverVerdict verdict;
  verdict.terminated = run.terminated;
  verdict.cause = CauseLine(run, argv);
  if (!run.started || run.outputCut) {
    verdict.failed = true;
    verdict.message = kSolverFailedMessage;
    run.out.clear();
  } else if (!run.err.empty()) {
    verdict.failed = true;
    verdict.message = FirstLine(run.err) + kResultInvalidSuffix;
  }
  if (run.signal != 0 && !run.terminated && !run.outputCut) verdict.signalMessage = kSolverFailedMessage;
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
    verdict = JudgeRun(RunConsoleProgram(argv, program_, OutputLimits{outputLimit, 64 << 10}), argv);
  } catch (const std::exception& e) {  // out of memory while collecting the output
    verdict.failed = true;
    verdict.message = kSolverFailedMessage;
    verdict.cause =
        "Cause: the output of the solver command \"" + CommandText(argv) + "\" could not be kept: " + e.what() + ".";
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
