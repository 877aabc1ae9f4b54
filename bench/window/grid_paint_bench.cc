// One full redraw of the grid view: the caption, the cell fills, the lines,
// the digits and the candidates (pencilmarks up to 16 x 16, counts up to
// 49 x 49, the heat map above), painted into a picture of the size of a
// large view. Targets: under 16 ms at 36 x 36, under 100 ms at 441 x 441.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <random>

#include "grid_painter.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"

namespace quillion {
namespace {

// A valid grid of boxes rows x cols with givenPercent of its cells kept,
// candidates rebuilt.
void HalfGivenPuzzle(Workbench& wb, int rows, int cols, int givenPercent) {
  ChooseBoxSize(wb, rows, cols);
  Puzzle& p = wb.puzzle;
  std::mt19937 rng(1);
  const int n = p.gridSize;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int value = ((r % rows) * cols + r / rows + c) % n + 1;
      p.grid[r * n + c] = static_cast<int>(rng() % 100) < givenPercent ? static_cast<std::uint16_t>(value) : 0;
    }
  }
  p.RebuildCandidates();
  wb.RecordGivens();
}

void BM_FullRedraw(benchmark::State& state) {
  HeadlessPanel panel;
  Workbench wb(panel, 1);
  StartUp(wb);
  const int side = static_cast<int>(state.range(0));
  HalfGivenPuzzle(wb, side, side, static_cast<int>(state.range(1)));
  GridLook look;
  look.selected = 0;
  QImage picture(900, 940, QImage::Format_RGB32);
  const bool fresh = state.range(2) != 0;
  GridPainter painter;
  for (auto _ : state) {
    QPainter on(&picture);
    if (fresh) {
      GridPainter().Paint(on, QRectF(picture.rect()), wb, look);
    } else {
      painter.Paint(on, QRectF(picture.rect()), wb, look);
    }
  }
  state.SetLabel(std::to_string(wb.puzzle.gridSize) + " x " + std::to_string(wb.puzzle.gridSize) + ", " +
                 std::to_string(wb.puzzle.CandidatesLeft()) + " candidates");
}
// (box side, percent of cells given, 1 for a fresh painter that lays out its
// numbers anew, as after a resize of the view)
BENCHMARK(BM_FullRedraw)
    ->Args({3, 30, 0})
    ->Args({4, 0, 0})
    ->Args({4, 40, 0})
    ->Args({6, 50, 0})
    ->Args({6, 50, 1})
    ->Args({7, 50, 0})
    ->Args({21, 50, 0})
    ->Args({21, 50, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillion

int main(int argc, char** argv) {
  // Fonts and painting need the toolkit, not a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
