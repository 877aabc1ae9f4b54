#include "stop_signals.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

namespace quillion::cli {

namespace {

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the signal handler touches only lock-free atomics");

std::atomic<int> firstSignal{0};
std::atomic<int> stops{0};
std::atomic<bool> readingInput{false};
StopBell bell;

void OnStopSignal(int signal) {
  int none = 0;
  firstSignal.compare_exchange_strong(none, signal);
  stops.fetch_add(1);
  bell.Ring();
  if (readingInput.load()) ::_exit(SignalStatus(signal));
}

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a write blocked on a full pipe returns, so that SIGTERM
  // ends the program even when nobody reads its output.
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaction(signal, &action, nullptr);
}

int StopSignal() { return firstSignal.load(); }

bool StopRequested() { return stops.load() > 0; }

int StopCount() { return stops.load(); }

void RequestStop() {
  stops.fetch_add(1);
  bell.Ring();
}

StopBell& SessionBell() { return bell; }

InputPhase::InputPhase() {
  readingInput.store(true);
  if (const int signal = firstSignal.load(); signal != 0) ::_exit(SignalStatus(signal));  // came just before
}

InputPhase::~InputPhase() { readingInput.store(false); }

}  // namespace quillion::cli
