#include "textio/printer.h"

#include <charconv>
#include <string>

namespace quillion {

namespace {

int CellWidth(int gridSize) { return gridSize < 10 ? 2 : gridSize < 100 ? 3 : 4; }

std::string CellText(int value) { return value == 0 ? "." : std::to_string(value); }

void AppendPadded(std::string& line, const std::string& text, int width) {
  line.append(static_cast<std::size_t>(width) - text.size(), ' ');
  line += text;
}

}  // namespace

std::string SeparatorLine(const Puzzle& puzzle, int cellWidth) {
  std::string line = " +";
  for (int stack = 0; stack < puzzle.boxRows; ++stack) {
    line.append(static_cast<std::size_t>(puzzle.boxCols * cellWidth), '-');
    line += "-+";
  }
  return line;
}

PrintedPuzzle FormatPuzzle(const Puzzle& puzzle, bool outlines) {
  // Irregular regions follow no box lines: the grid goes without outlines,
  // and the regions' labels come after it.
  outlines = outlines && !puzzle.HasRegions();
  const int n = puzzle.gridSize;
  const int width = CellWidth(n);
  PrintedPuzzle out;
  out.lines.reserve(static_cast<std::size_t>(n + puzzle.boxCols + 4));
  const std::string separator = SeparatorLine(puzzle, width);
  for (int r = 0; r < n; ++r) {
    if (outlines && r % puzzle.boxRows == 0) out.lines.push_back(separator);
    std::string line;
    line.reserve(separator.size());
    for (int c = 0; c < n; ++c) {
      const int value = puzzle.Cell(r, c);
      if (value == 0) ++out.emptyCells;
      if (outlines && c % puzzle.boxCols == 0) line += " |";
      AppendPadded(line, CellText(value), width);
    }
    if (outlines) line += " |";
    out.lines.push_back(std::move(line));
  }
  if (outlines) out.lines.push_back(separator);
  out.lines.emplace_back();
  if (n < 10) {
    std::string compact;
    for (int i = 0; i < puzzle.cellCount; ++i) compact += CellText(puzzle.grid[i]);
    out.lines.push_back(std::move(compact));
    out.lines.emplace_back();
  }
  if (puzzle.HasRegions()) {
    out.lines.push_back("Regions: " + RegionsText(puzzle.regions));
    out.lines.emplace_back();
  }
  return out;
}

int PrintCurrentPuzzle(Workbench& wb) {
  PrintedPuzzle printed = FormatPuzzle(wb.puzzle, wb.IsChecked(Control::CheckOutlineBoxes));
  for (const std::string& line : printed.lines) wb.Log(line);
  return printed.emptyCells;
}

std::string StatusLine(const Puzzle& puzzle) {
  return std::to_string(puzzle.placedCount) + " givens, " + std::to_string(puzzle.CandidatesLeft()) +
         " candidates(pencilmarks).";
}

std::string OneLineForm(const Puzzle& puzzle) { return OneLineForm(puzzle.grid, puzzle.gridSize); }

std::string OneLineForm(std::span<const std::uint16_t> grid, int gridSize) {
  std::string line;
  if (gridSize < 10) {
    line.resize(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) line[i] = grid[i] == 0 ? '.' : static_cast<char>('0' + grid[i]);
    return line;
  }
  line.reserve(4 * grid.size());
  char digits[8];
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (i > 0) line += ' ';
    if (grid[i] == 0) {
      line += '.';
      continue;
    }
    const auto end = std::to_chars(digits, digits + sizeof digits, grid[i]).ptr;
    line.append(digits, end);
  }
  return line;
}

}  // namespace quillion
