// The one-line form of a puzzle with its regions: the givens as a batch line
// holds them (N*N characters, "." empty, for grids of fewer than 10 digits;
// otherwise N*N numbers separated by blanks), then a tab and the regions'
// labels (model/regions.h) when the puzzle has irregular regions. Read for
// the box size set; a line without a tab is the plain one-line form, which
// the puzzle text reader takes.
//
//   ......23.....6..9..<TAB>111222223141123333...
#pragma once

#include <optional>
#include <string_view>

#include "textio/formats/format.h"

namespace quillion {

std::optional<ReadDocument> ReadLine(std::string_view text, const ReadContext& context);

WrittenDocument WriteLine(const PuzzleRecord& record);

}  // namespace quillion
