// The cells of one logged deduction step, so that a picture of the grid can
// point at them: the cells that lost candidates or got their digit, and the
// cells whose candidates caused it. Cells are indexes r*N + c.
#pragma once

#include <vector>

namespace quillion {

struct StepCells {
  std::vector<int> changed;
  std::vector<int> causes;

  bool Empty() const { return changed.empty() && causes.empty(); }
};

}  // namespace quillion
