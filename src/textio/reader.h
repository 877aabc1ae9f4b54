// The puzzle text reader. ReadPuzzleText keeps only what it recognises as
// cell tokens of the current box size and turns them into the puzzle string;
// ApplyPuzzleText resets the puzzle and places the digits of that string.
#pragma once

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

// The puzzle string of the lines for the box size of the puzzle.
std::string ReadPuzzleText(const std::vector<std::string>& lines, const Puzzle& puzzle);

// Resets the puzzle (grid emptied, all candidates, counters 0) and places the
// digits of the puzzle string. Returns false when the string runs out of
// tokens before the last cell or holds a token that is no digit of 0..N; the
// cells before that point stay placed.
bool ApplyPuzzleText(Puzzle& puzzle, std::string_view puzzleString);

}  // namespace quillion
