// What a document loses of the records written into it, found by reading it
// back: placed digits left out or turned into givens, candidates that do not
// come back, notes the format has no place for; and the one line that names
// it for the user.
#pragma once

#include <string>
#include <string_view>

#include "model/puzzle_record.h"
#include "textio/formats/format.h"

namespace quillion {

// What readBack (the record as the format's reader made it of the text
// written) lacks of written. The box size, rules and givens are the same:
// the caller has checked them.
Dropped DroppedBetween(const PuzzleRecord& written, const PuzzleRecord& readBack);

// One line naming what was dropped, for a document of the format's title
// that holds `puzzles` puzzles; empty when nothing was.
//   "SadMan/SudoCue .sdk cannot hold 12 placed digits and the note (title): left out."
std::string DroppedLine(std::string_view title, const Dropped& dropped, int puzzles);

}  // namespace quillion
