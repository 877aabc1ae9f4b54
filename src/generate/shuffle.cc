#include "generate/shuffle.h"

#include <numeric>
#include <utility>

namespace quillion {

void ShuffleInts(Workbench& wb, std::vector<int>& values, int high) {
  for (int i = high; i >= 1; --i) {
    const int j = wb.Random(i + 1);
    std::swap(values[i], values[j]);
  }
}

std::vector<int> Identity(int count) {
  std::vector<int> values(static_cast<std::size_t>(count));
  std::iota(values.begin(), values.end(), 0);
  return values;
}

}  // namespace quillion
