// Simple Sudoku .ss: the boxed grid, or the candidate grid that it copies
// with the candidates of every cell. A classic 9x9 puzzle; in the candidate
// grid a cell with one candidate holds that digit.
//
//   *-----------*        *--------------------------------------------------------------------*
//   |.3.|4..|...|        | 1567   3      1567   | 4      12579  179    | 689    5678   579    |
//   |9.2|8.6|3.1|        ...
//   ...                  |----------------------+----------------------+----------------------|
//   |---+---+---|        ...
//   ...                  *--------------------------------------------------------------------*
//   *-----------*
#pragma once

#include <optional>
#include <string_view>

#include "textio/formats/format.h"

namespace quillion {

// The text as .ss: its frame line "*---...---*" marks it (or the file is
// named .ss); nothing when it is no .ss text.
std::optional<ReadDocument> ReadSimpleSudoku(std::string_view text, const ReadContext& context);

// The boxed grid of the givens for a puzzle; the candidate grid for a
// position: digits placed (they read back as givens) or candidates beyond
// those its grid leaves.
WrittenDocument WriteSimpleSudoku(const PuzzleRecord& record);

}  // namespace quillion
