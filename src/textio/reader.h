// The puzzle text reader. ReadPuzzleText keeps only what it recognises as
// cell tokens of the current box size and turns them into the puzzle string;
// ApplyPuzzleText resets the puzzle and places the digits of that string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle.h"

namespace quillion {

// The pieces of text between separators (every blank and every "|"); adjacent
// separators give empty pieces, text after the last separator a last piece
// only when it is not empty.
std::vector<std::string_view> SplitTokens(std::string_view text);

// Cuts a text into lines at "\n", "\r\n" or "\r".
std::vector<std::string> SplitLines(std::string_view text);

// What the reader saw of a text beyond the puzzle string's use: its cell
// tokens, and the numbers above the grid size that it ignored (cells of a
// larger grid, most likely).
struct ReadSummary {
  std::int64_t cellTokens = 0;
  std::int64_t aboveGridSize = 0;
  // The cell tokens from the cell count on repeat the grid before them (the
  // printed form's one-line copy): nothing meant was ignored.
  bool surplusRepeatsGrid = false;
};

// The puzzle string of the lines for the box size of the puzzle; when summary
// is given, also what ReadSummary tells. The printer's status line (ending in
// "candidates(pencilmarks).") is passed over as if it were not there, so a
// printout copied whole reads back as its grid. The string keeps the first
// 2 x cellCount cell tokens (the grid, and a copy that may repeat it), so it
// stays small whatever the size of the text; the summary counts them all.
std::string ReadPuzzleText(const std::vector<std::string>& lines, const Puzzle& puzzle, ReadSummary* summary = nullptr);

// The same for the lines of a whole text, walked in place: Load and Paste
// read a text of any size with no copy of it.
std::string ReadPuzzleTextOf(std::string_view text, const Puzzle& puzzle, ReadSummary* summary = nullptr);

// Places the digits of the puzzle string on an emptied grid and rebuilds the
// candidates and counters. Returns false, and leaves the puzzle untouched,
// when the string runs out of tokens before the last cell or holds a token
// that is no digit of 0..N.
bool ApplyPuzzleText(Puzzle& puzzle, std::string_view puzzleString);

// One line on what a read text held beyond the grid: numbers above the grid
// size and cell tokens after the last cell, and the box size that all of its
// cells would fit. Empty when it held neither.
std::string IgnoredCellsNotice(const Puzzle& puzzle, const ReadSummary& summary);

}  // namespace quillion
