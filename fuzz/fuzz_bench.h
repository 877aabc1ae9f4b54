// What the fuzz targets share: a headless workbench whose box size and rule
// variants come from the first two bytes of the input, so that the fuzzer
// explores them together with the text; and a check that stops the run (a
// crash the fuzzer keeps) when a promise of the code is broken.
//
//   byte 0: box rows, byte 1: box columns, as '1'..'4' (any byte: 1 + (b - '1') mod 4);
//           grids up to 16 x 16 reach every kind of cell token below 100 digits
//           and stay quick to set up
//   byte 2: flags as b - '0': bit 0 SudokuX, bit 1 SudokuP, bit 2 SudokuW,
//           bit 3 NC+ (X and W only for square boxes), bit 4 Outline Boxes
//           off, bit 5 for the target itself; '0' is none of them
//   the rest: the text under test
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "shell/controls.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"

namespace quillion::fuzz {

inline constexpr std::size_t kHeaderSize = 3;

inline int BoxSide(std::uint8_t byte) { return 1 + (byte - '1' + 256) % 4; }
inline unsigned Flags(const std::uint8_t* header) { return static_cast<std::uint8_t>(header[2] - '0'); }

struct FuzzBench {
  HeadlessPanel panel;
  Workbench wb{panel, 1};

  FuzzBench(const std::uint8_t* header) {
    StartUp(wb);
    const int rows = BoxSide(header[0]);
    const int cols = BoxSide(header[1]);
    ChooseBoxSize(wb, rows, cols);
    const unsigned flags = Flags(header);
    panel.SetChecked(Control::CheckSudokuX, rows == cols && (flags & 1u) != 0);
    panel.SetChecked(Control::CheckSudokuP, (flags & 2u) != 0);
    panel.SetChecked(Control::CheckSudokuW, rows == cols && (flags & 4u) != 0);
    panel.SetChecked(Control::CheckNC, (flags & 8u) != 0);
    panel.SetChecked(Control::CheckOutlineBoxes, (flags & 16u) == 0);
    wb.SyncVariants();
  }
};

// A broken promise: say which, and abort so that the fuzzer keeps the input.
inline void Expect(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

// Every cell holds 0 (empty) or a digit 1..N.
inline bool GridInRange(const Puzzle& puzzle) {
  for (int i = 0; i < puzzle.cellCount; ++i) {
    if (puzzle.grid[i] > puzzle.gridSize) return false;
  }
  return true;
}

}  // namespace quillion::fuzz
