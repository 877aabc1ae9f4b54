// SudoCue .sdm: a collection, one 9x9 puzzle a line as 81 characters ("." or
// "0" empty). Lines starting with "#" are comments; text after the cells,
// past a blank, is passed over. The rules are those set; a file named .sdm
// read at another box size than 3x3 sets 3x3 and no rules, as .sdk does.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "textio/formats/format.h"

namespace quillion {

// The text as .sdm: two or more puzzle lines (one when the file is named
// .sdm), read for a box size of nine digits.
std::optional<ReadDocument> ReadSdm(std::string_view text, const ReadContext& given);

// One line per puzzle; Layout::Line writes the one puzzle given.
WrittenDocument WriteSdm(const std::vector<PuzzleRecord>& records);

// The 81 characters of the givens of a classic 9x9 grid, "." for any other cell.
std::string NineByNineLine(const PuzzleRecord& record, char empty = '.');

}  // namespace quillion
