// The batch runner: the items of a batch spread over worker threads, each
// with a session of its own, and their results handed back in input order as
// soon as every one before them is done.
//
//   main thread                     worker 1 .. N (own workbench each)
//   wait for result k               take the next chunk of items, Run(each)
//   take(k), take(k+1) .. progress  store their results, wake the main thread
//
// A worker takes its items in chunks sized by how long its last ones took
// (about a millisecond of work a chunk), so that puzzles of microseconds
// spread over the workers as well as slow ones, without a lock and a switch
// of threads for each. Workers run at most a window of items ahead of the one
// the main thread waits for, so that a batch of any length holds a bounded
// number of results.
// Every item draws from its own random stream (StreamSeed of the seed and the
// item's number, src/shell/workbench.h), so the lines do not depend on the
// number of workers.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "progress.h"

namespace quillion::cli {

struct BatchResult {
  std::string line;      // for standard output; none when empty and the item stopped or ended the batch
  std::string error;     // for standard error, one or more lines, or ""
  bool failed = false;   // a solver run failed: the exit status is 1
  bool refused = false;  // the command refuses the switches: the batch ends with status 2, this line unprinted
  bool stopped = false;  // a stop (Ctrl+C, SIGTERM) ended it: the batch ends after this line
  bool last = false;     // every further item would end alike (no grid exists): the batch ends after this one
};

// One worker's session; Run is called on the worker's own thread only.
class BatchWorker {
 public:
  virtual ~BatchWorker() = default;
  virtual BatchResult Run(int index) = 0;
};

struct BatchPlan {
  int count = 0;  // items 0 .. count-1
  int jobs = 1;   // worker threads (at most count)
  // Makes worker w (0 .. jobs-1); called on that worker's thread.
  std::function<std::unique_ptr<BatchWorker>(int w)> makeWorker;
  // True once a stop has come: no further item starts.
  std::function<bool()> interrupted;
  // Called on the calling thread when the next item is not done yet (on one
  // thread: before a slow item, or every few milliseconds): the lines taken
  // so far may go out.
  std::function<void()> waiting;
};

// The number of cores the process may run on (its affinity mask, which
// taskset and a container's CPU set narrow), at least 1: the default --jobs.
int UsableCores();

// Runs the plan. take(index, result) is called on the calling thread for
// every finished item in index order, up to the first that stopped, was
// refused or was the last, and not past an item that never started. Returns
// the number of items taken. When fewer threads than jobs can be started, it
// works with those (with none, on the calling thread) and says so on
// standard error.
int RunBatchItems(const BatchPlan& plan, const std::function<void(int, BatchResult&)>& take, Progress& progress);

}  // namespace quillion::cli
