#include "shell/workbench.h"

#include <chrono>

namespace quillion {

Workbench::Workbench(Panel& p, std::uint64_t seed) : panel(p), rng_(seed) {}

void Workbench::ProcessEvents() {
  panel.PuzzleChanged();
  panel.ProcessEvents();
  lastEvents_ = std::chrono::steady_clock::now();
  SyncVariants();
}

bool Workbench::PollStopRequest() {
  // Reading the clock only every few thousand calls keeps this cheap.
  if ((++pollCount_ & 4095u) == 0 && std::chrono::steady_clock::now() - lastEvents_ >= std::chrono::milliseconds(100)) {
    ProcessEvents();
  }
  return stopRequested;
}

void Workbench::RecordGivens() {
  givens = puzzle.grid;
  lastStep = {};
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
