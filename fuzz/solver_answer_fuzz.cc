// Fuzz target for the solver answer reader: any bytes as the solver's standard
// output (see fuzz_bench.h for the header; bit 5 of its flags byte makes the
// digits that the formula admits known, every third one left out). Beyond
// crashes it checks what the reader promises: every cell holds 0..N, the
// solution lines are one per row of the fixed width (none after an
// UNSATISFIABLE), and a complete model fills every cell.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_bench.h"
#include "solver/take_answer.h"

using quillion::fuzz::Expect;
using quillion::fuzz::FuzzBench;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < quillion::fuzz::kHeaderSize) return 0;
  FuzzBench bench(data);
  quillion::Workbench& wb = bench.wb;
  const quillion::Puzzle& puzzle = wb.puzzle;
  const int n = puzzle.gridSize;
  if ((quillion::fuzz::Flags(data) & 32u) != 0) {
    wb.formulaDigits.assign(static_cast<std::size_t>(puzzle.cellCount), quillion::BigInteger{});
    for (int cell = 0; cell < puzzle.cellCount; ++cell) {
      for (int d = 0; d < n; ++d) {
        if ((cell + d) % 3 != 0) quillion::BigSet(wb.formulaDigits[cell], d);
      }
    }
  }
  const std::string_view output(reinterpret_cast<const char*>(data) + quillion::fuzz::kHeaderSize,
                                size - quillion::fuzz::kHeaderSize);
  const quillion::AnswerKind kind = quillion::ReadSolverAnswer(wb, output);

  Expect(quillion::fuzz::GridInRange(puzzle), "every cell holds 0..N");
  if (kind == quillion::AnswerKind::Unsatisfiable) {
    Expect(wb.solutionLines.empty(), "no solution lines after UNSATISFIABLE");
    return 0;
  }
  Expect(wb.solutionLines.size() == static_cast<std::size_t>(n), "one solution line per row");
  const std::size_t width = n < 10 ? 2 : n < 100 ? 3 : 4;
  for (const std::string& line : wb.solutionLines) {
    Expect(line.size() == width * static_cast<std::size_t>(n), "solution lines of the fixed width");
  }
  if (kind == quillion::AnswerKind::Model) {
    for (int cell = 0; cell < puzzle.cellCount; ++cell) Expect(puzzle.grid[cell] != 0, "a model fills every cell");
  }
  return 0;
}
