#include "shell/workbench.h"

#include <chrono>

namespace quillion {

Workbench::Workbench(Panel& p, std::uint64_t seed) : panel(p), rng_(seed) {}

void Workbench::ProcessEvents() {
  panel.ProcessEvents();
  SyncVariants();
}

void Workbench::SyncVariants() {
  puzzle.variants.x = panel.IsChecked(Control::CheckSudokuX);
  puzzle.variants.p = panel.IsChecked(Control::CheckSudokuP);
  // W needs square boxes of side 2 or more; the switch is off otherwise.
  puzzle.variants.w = panel.IsChecked(Control::CheckSudokuW) && puzzle.boxRows == puzzle.boxCols && puzzle.boxRows >= 2;
  puzzle.variants.nc = panel.IsChecked(Control::CheckNC);
}

int Workbench::Random(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace quillion
