// f-puzzles JSON, plain or lz-string compressed as in a link
// "https://f-puzzles.com/?load=...". The puzzle states its size and rules:
//
//   f-puzzles                                       here
//   "size": N, and the regions of the cells         box size R x C (a regular tiling)
//   "grid": cells {"value", "given", "centerPencilMarks"}   givens, placed digits, candidates
//   "diagonal+" and "diagonal-" both                X
//   "disjointgroups"                                P
//   "extraregion": exactly the windows              W
//   "title", "author", "ruleset"                    notes
//
// Any other constraint is refused by name, and so is "nonconsecutive": it
// does not count N and 1 as consecutive, NC+ does; an NC+ puzzle is not
// written for the same reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "textio/formats/format.h"

namespace quillion {

// The text as f-puzzles JSON: an object with "size" and "grid". One that
// nests deeper or is larger than f-puzzles' own ever are is refused.
std::optional<ReadDocument> ReadFPuzzles(std::string_view text, const ReadContext& context);

// The text as a link (anything with "load=" before the data) or as the bare
// compressed data. A link of one line that holds no puzzle is refused, and
// says why.
std::optional<ReadDocument> ReadFPuzzlesLink(std::string_view text, const ReadContext& context);

// Why a text that opens as JSON ("{") is no f-puzzles puzzle, when its
// reader did not take it: not well-formed (and where), or without "size"
// and "grid". Empty for any other text. Load and Paste show it after their
// rejection lines, where it is more to the point than a count of cells.
std::string FPuzzlesRejection(std::string_view text);

// Plain JSON on one line.
WrittenDocument WriteFPuzzles(const PuzzleRecord& record);
WrittenDocument WriteFPuzzlesLink(const PuzzleRecord& record);

inline constexpr char kFPuzzlesLinkStart[] = "https://f-puzzles.com/?load=";

}  // namespace quillion
