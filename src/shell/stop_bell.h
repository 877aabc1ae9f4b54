// A bell that rings from outside a long command: a signal handler when a
// stop comes (Ctrl+C, SIGTERM), and a ticker every 100 ms. A workbench that
// listens to it compares the count of rings at every poll of its long
// loops, one relaxed load, and lets events run once it has rung: a stop is
// clicked there at once, and the window's events and the rater's time
// budget are looked at every 100 ms, however long one unit of the work
// takes (a CaDiCaL conflict on a formula of millions of clauses, a
// combination of a fish at 225x225). Besides, the polls read the clock
// every few thousand calls, which alone is late where the calls are slow.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace quillion {

// How often a ticker rings: the window's events and the time budgets want no more.
inline constexpr std::chrono::milliseconds kBellTick{100};

class StopBell {
 public:
  // Safe in a signal handler: one lock-free atomic.
  void Ring() noexcept { rings_.fetch_add(1, std::memory_order_relaxed); }
  unsigned Rings() const noexcept { return rings_.load(std::memory_order_relaxed); }

 private:
  static_assert(std::atomic<unsigned>::is_always_lock_free, "the bell rings in signal handlers");
  std::atomic<unsigned> rings_{0};
};

// Rings the bell every interval, on a thread of its own, while it lives.
// When no thread can be started it does nothing; the polls still read the
// clock every few thousand calls.
class BellTicker {
 public:
  BellTicker(StopBell& bell, std::chrono::milliseconds interval);
  ~BellTicker();
  BellTicker(const BellTicker&) = delete;
  BellTicker& operator=(const BellTicker&) = delete;

  // Whether its thread runs.
  bool Ticks() const { return thread_.joinable(); }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace quillion
