#include "distinct_lines.h"

#include "shell/workbench.h"

namespace quillion::cli {

void DistinctLines::Take(std::uint64_t itemSeed, BatchResult& result,
                         const std::function<BatchResult(std::uint64_t)>& remake) {
  if (result.stopped || result.refused || result.last) return;
  for (int repeat = 1;
       !given_.insert(hash_(result.line)).second && repeat < kMaxRepeats && !result.stopped && !result.last; ++repeat) {
    result = remake(StreamSeed(itemSeed, static_cast<std::uint64_t>(repeat)));
  }
}

}  // namespace quillion::cli
