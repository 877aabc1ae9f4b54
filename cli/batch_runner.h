// The batch runner: the puzzles of a batch spread over worker threads, each
// with a session of its own, and their result lines handed back in input
// order as soon as every line before them is done.
//
//   main thread                     worker 1 .. N (own workbench each)
//   wait for result k               take the next item, Run(item)
//   take(k), progress               store its result, wake the main thread
//
// Every item draws from its own random stream (StreamSeed of the seed and
// the item's number, src/shell/workbench.h), so the lines do not depend on
// the number of workers.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "progress.h"

namespace quillion::cli {

struct BatchResult {
  std::string line;      // for standard output
  std::string error;     // for standard error, one or more lines, or ""
  bool failed = false;   // a solver run failed: the exit status is 1
  bool refused = false;  // the command refuses the switches: the batch ends with status 2, this line unprinted
  bool stopped = false;  // Ctrl+C ended it: the batch ends after this line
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
  // True once the user asked to stop: no further item starts.
  std::function<bool()> interrupted;
};

// Runs the plan. take(index, result) is called on the calling thread for
// every finished item in index order, up to the first stopped or refused one
// and not past an item that never started. Returns the number of items taken.
int RunBatchItems(const BatchPlan& plan, const std::function<void(int, BatchResult&)>& take, Progress& progress);

}  // namespace quillion::cli
