// The lines of a batch whose command gives distinct lines (random-grid): a
// line given before is made again, from a random stream of its own for each
// repeat, up to kMaxRepeats times in a row, so that a batch gives different
// lines (shapes with a handful of random grids, such as 1x2 boxes, then
// repeat). The lines given are kept as hashes: a collision only costs one
// more search.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>

#include "batch_runner.h"

namespace quillion::cli {

class DistinctLines {
 public:
  static constexpr int kMaxRepeats = 100;

  // Takes result, the item's made from the stream itemSeed, as given; while
  // its line was given before, result becomes remake(StreamSeed(itemSeed,
  // repeat)) for repeat 1, 2, ... A stopped, refused or last result is left
  // as it is.
  void Take(std::uint64_t itemSeed, BatchResult& result, const std::function<BatchResult(std::uint64_t)>& remake);

 private:
  std::unordered_set<std::size_t> given_;
  std::hash<std::string> hash_;
};

}  // namespace quillion::cli
