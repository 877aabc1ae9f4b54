// Fuzz target for the puzzle text reader, through the Paste command: any
// bytes as the clipboard's text (see fuzz_bench.h for the header). Beyond
// crashes it checks what the reader promises: a rejected text changes
// nothing, every cell holds 0..N after an accepted one, and an accepted
// puzzle, printed as the pane shows it or in its one-line form, reads back as
// the same grid (with the box size and rules of a format that set them).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_bench.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

using quillion::fuzz::Expect;
using quillion::fuzz::FuzzBench;

namespace {

// Pastes text into a fresh bench of the same header, with the box size and
// rules of the puzzle (a format that states its own sets them), and returns
// whether the grid it gives is the puzzle's.
bool ReadsBackAs(const std::uint8_t* header, const std::string& text, const quillion::Puzzle& puzzle) {
  FuzzBench again(header);
  if (again.wb.puzzle.boxRows != puzzle.boxRows || again.wb.puzzle.boxCols != puzzle.boxCols) {
    quillion::ChooseBoxSize(again.wb, puzzle.boxRows, puzzle.boxCols);
  }
  again.wb.SetRuleSwitches(puzzle.rules);
  return quillion::PastePuzzle(again.wb, text) && again.wb.puzzle.grid == puzzle.grid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < quillion::fuzz::kHeaderSize) return 0;
  FuzzBench bench(data);
  const std::string_view text(reinterpret_cast<const char*>(data) + quillion::fuzz::kHeaderSize,
                              size - quillion::fuzz::kHeaderSize);
  const std::vector<std::uint16_t> before = bench.wb.puzzle.grid;
  const bool accepted = quillion::PastePuzzle(bench.wb, text);
  const quillion::Puzzle& puzzle = bench.wb.puzzle;
  Expect(quillion::fuzz::GridInRange(puzzle), "every cell holds 0..N");
  if (!accepted) {
    Expect(puzzle.grid == before, "a rejected text leaves the grid as it was");
    return 0;
  }

  const bool outlines = bench.panel.IsChecked(quillion::Control::CheckOutlineBoxes);
  std::string printed;
  for (const std::string& line : quillion::FormatPuzzle(puzzle, outlines).lines) printed += line + "\n";
  Expect(ReadsBackAs(data, printed, puzzle), "the printed grid reads back as the same puzzle");
  Expect(ReadsBackAs(data, quillion::OneLineForm(puzzle), puzzle), "the one-line form reads back");
  return 0;
}
