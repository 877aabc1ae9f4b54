#include "batch_runner.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <iostream>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace quillion::cli {

namespace {

using Clock = std::chrono::steady_clock;

// About this much work a chunk: a lock and a wake-up a millisecond are
// nothing, one per puzzle of a few microseconds is most of the time.
constexpr std::chrono::microseconds kChunkWork{1000};
constexpr int kMaxChunk = 1024;
// The most items the workers run ahead, whatever --jobs: it bounds the
// results held (the ring below) at a few megabytes.
constexpr int kMaxWindow = 1 << 16;
// On one thread, the lines of quick items go out this often.
constexpr std::chrono::milliseconds kLinesInterval{10};

// The size of a worker's next chunk after it ran items in took.
int NextChunkSize(int items, Clock::duration took) {
  const std::int64_t perItem = std::chrono::duration_cast<std::chrono::nanoseconds>(took).count() / std::max(1, items);
  const std::int64_t work = std::chrono::duration_cast<std::chrono::nanoseconds>(kChunkWork).count();
  return static_cast<int>(std::clamp<std::int64_t>(work / std::max<std::int64_t>(1, perItem), 1, kMaxChunk));
}

bool EndsBatch(const BatchResult& result) { return result.stopped || result.refused || result.last; }

// What the workers and the main thread share.
class Shared {
 public:
  // The results wait in a ring of as many slots as can ever be in flight:
  // item i in slot i % size, free again once i is taken, since a chunk
  // starts only within the window ahead of the first item not taken.
  Shared(int count, int jobs)
      : count_(count),
        jobs_(jobs),
        ring_(static_cast<std::size_t>(std::min<std::int64_t>(count, std::int64_t{WindowFor(kMaxChunk)} + kMaxChunk))) {
  }

  // The first of the next items to run, up to chunk of them (end set past
  // the last), or -1 when there is none (all started, or the batch ends).
  // Waits while the window ahead of the main thread is full.
  int Next(const std::function<bool()>& interrupted, int chunk, int& end) {
    std::unique_lock lock(mutex_);
    largestChunk_ = std::max(largestChunk_, chunk);
    workers_.wait(lock, [&] { return ending_ || next_ >= count_ || next_ < taken_ + Window(); });
    if (ending_ || next_ >= count_ || (interrupted && interrupted())) return -1;
    const int begin = next_;
    next_ = end = std::min(count_, begin + chunk);
    return begin;
  }

  // Hands over the results of items first .. first + results.size() - 1.
  // Wakes the main thread only when the item it waits for is there, and then
  // at most every few milliseconds unless the window is full or the batch
  // ends: quick items are taken in runs, without a switch of threads for
  // each (the main thread looks again after its wait at the latest).
  void Store(int first, std::vector<BatchResult>& results) {
    bool wake = false;
    {
      std::lock_guard lock(mutex_);
      for (BatchResult& result : results) {
        if (EndsBatch(result)) ending_ = true;
        Slot(first++) = std::move(result);
        ++done_;
      }
      const bool windowFull = next_ >= taken_ + Window();
      const auto now = Clock::now();
      wake =
          ending_ || (awaited_ >= 0 && Slot(awaited_).has_value() && (windowFull || now - lastWake_ >= kWakeInterval));
      if (wake) lastWake_ = now;
    }
    results.clear();
    if (wake) main_.notify_one();
  }

  void WorkerEnded() {
    {
      std::lock_guard lock(mutex_);
      ++endedWorkers_;
    }
    main_.notify_one();
  }

  // Moves the results from item index on that are there, in order, into
  // ready; with wait set, first waits a while for item index. False when
  // item index will never come (it never started and every worker has
  // ended).
  bool Take(int index, int workers, bool wait, std::vector<BatchResult>& ready, int& done) {
    bool windowMoved = false;
    bool mayCome = true;
    {
      std::unique_lock lock(mutex_);
      if (wait) {
        awaited_ = index;
        main_.wait_for(lock, kWait, [&] { return Slot(index).has_value() || endedWorkers_ == workers; });
        awaited_ = -1;
      }
      done = done_;
      for (; index < count_ && Slot(index).has_value(); ++index) {
        ready.push_back(std::move(*Slot(index)));
        Slot(index).reset();
      }
      windowMoved = !ready.empty();
      if (windowMoved) taken_ = index;
      mayCome = !ready.empty() || endedWorkers_ < workers;
    }
    if (windowMoved) workers_.notify_all();
    return mayCome;
  }

  // No item starts any more; workers waiting for the window end.
  void End() {
    {
      std::lock_guard lock(mutex_);
      ending_ = true;
    }
    workers_.notify_all();
  }

 private:
  // How far the workers may run ahead of the item the main thread waits for:
  // enough that a slow item keeps no worker idle for long, and some chunks
  // of every worker between two wake-ups of the main thread.
  int Window() const { return WindowFor(largestChunk_); }
  int WindowFor(int chunk) const {
    const std::int64_t window = std::max<std::int64_t>({64, std::int64_t{16} * jobs_, std::int64_t{8} * jobs_ * chunk});
    return static_cast<int>(std::min<std::int64_t>({window, kMaxWindow, count_}));
  }
  std::optional<BatchResult>& Slot(int index) { return ring_[static_cast<std::size_t>(index) % ring_.size()]; }

  const int count_;
  const int jobs_;
  std::mutex mutex_;
  std::condition_variable workers_;  // workers wait here for the window
  std::condition_variable main_;     // the main thread waits here for its item
  std::vector<std::optional<BatchResult>> ring_;
  int next_ = 0;
  int taken_ = 0;
  int done_ = 0;
  int endedWorkers_ = 0;
  int largestChunk_ = 1;
  bool ending_ = false;
  int awaited_ = -1;  // the item the main thread waits for
  Clock::time_point lastWake_;
  static constexpr std::chrono::milliseconds kWait{100};
  static constexpr std::chrono::milliseconds kWakeInterval{5};
};

// Runs one item; a failure of the item (out of memory on a huge puzzle) fails
// that line, and the batch goes on.
BatchResult RunGuarded(BatchWorker& worker, int index) {
  try {
    return worker.Run(index);
  } catch (const std::exception& e) {
    BatchResult result;
    result.error = std::string("ERROR: ") + e.what();
    result.failed = true;
    return result;
  }
}

std::unique_ptr<BatchWorker> MakeWorker(const BatchPlan& plan, int w) {
  try {
    return plan.makeWorker(w);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// A chunk's results go to the main thread at its end, or as soon as they
// have taken longer than a chunk should (a slow puzzle among quick ones).
void WorkerLoop(const BatchPlan& plan, int w, Shared& shared) {
  const std::unique_ptr<BatchWorker> worker = MakeWorker(plan, w);
  std::vector<BatchResult> results;
  int chunk = 1;
  int end = 0;
  for (int begin; worker && (begin = shared.Next(plan.interrupted, chunk, end)) >= 0;) {
    const auto chunkStart = Clock::now();
    auto stored = chunkStart;
    int first = begin;
    bool ends = false;
    for (int index = begin; index < end && !ends; ++index) {
      results.push_back(RunGuarded(*worker, index));
      ends = EndsBatch(results.back());
      if (ends || index + 1 == end || Clock::now() - stored >= kChunkWork) {
        shared.Store(first, results);
        first = index + 1;
        stored = Clock::now();
      }
    }
    chunk = NextChunkSize(end - begin, Clock::now() - chunkStart);
  }
  shared.WorkerEnded();
}
// Without any worker thread: the items one after the other on this thread.
// The lines taken go out before an item when the one before was slow, and
// every few milliseconds between quick ones.
int RunOnThisThread(const BatchPlan& plan, const std::function<void(int, BatchResult&)>& take, Progress& progress) {
  const std::unique_ptr<BatchWorker> worker = MakeWorker(plan, 0);
  int taken = 0;
  auto told = Clock::now();
  while (worker && taken < plan.count && !(plan.interrupted && plan.interrupted())) {
    const auto start = Clock::now();
    if (taken > 0 && plan.waiting && start - told >= kLinesInterval) {
      plan.waiting();
      told = start;
    }
    BatchResult result = RunGuarded(*worker, taken);
    take(taken, result);
    ++taken;
    progress.Update(taken);
    if (EndsBatch(result)) break;
    if (Clock::now() - start >= kChunkWork) told = Clock::time_point{};
  }
  return taken;
}

}  // namespace

int RunBatchItems(const BatchPlan& plan, const std::function<void(int, BatchResult&)>& take, Progress& progress) {
  if (plan.count <= 0) return 0;
  const int jobs = std::max(1, std::min(plan.jobs, plan.count));
  Shared shared(plan.count, jobs);
  std::vector<std::thread> workers;
  std::string threadError;
  for (int w = 0; w < jobs; ++w) {
    try {
      workers.emplace_back(WorkerLoop, std::cref(plan), w, std::ref(shared));
    } catch (const std::system_error& e) {
      threadError = e.code().message();
      break;
    }
  }
  if (workers.empty()) {
    std::cerr << "quillion-cli: cannot start a worker thread (" << threadError << "): working on one thread\n";
    return RunOnThisThread(plan, take, progress);
  }
  if (static_cast<int>(workers.size()) < jobs) {
    std::cerr << "quillion-cli: started " << workers.size() << " of " << jobs << " worker threads (" << threadError
              << "): working with those\n";
  }
  int taken = 0;
  std::vector<BatchResult> ready;
  for (bool ended = false; !ended && taken < plan.count;) {
    int done = 0;
    bool mayCome = shared.Take(taken, static_cast<int>(workers.size()), false, ready, done);
    if (ready.empty() && mayCome) {
      if (plan.waiting) plan.waiting();
      mayCome = shared.Take(taken, static_cast<int>(workers.size()), true, ready, done);
    }
    for (BatchResult& result : ready) {
      take(taken, result);
      ++taken;
      if (EndsBatch(result)) {
        ended = true;
        break;
      }
    }
    ready.clear();
    if (!mayCome) break;
    progress.Update(done);
  }
  shared.End();
  for (std::thread& worker : workers) worker.join();
  return taken;
}

int UsableCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (::sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace quillion::cli
