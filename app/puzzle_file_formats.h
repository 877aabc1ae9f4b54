// The file dialogs' view of the puzzle formats: the filters that Load
// offers (the puzzle files of every format, each format, and all files),
// and those of Save as, one per format, each naming the format it writes.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "model/puzzle_record.h"
#include "textio/formats/format.h"

namespace quillion {

// For Load: "Puzzle files (*.txt *.sdk ...)", "Text files (*.txt)", one
// filter per format with a file extension of its own, "All files (*)".
QStringList LoadFilters();

// For Save as: one filter per format, in the order of AllFormats().
QStringList SaveFilters();
// Those of the formats that can hold the record (its box size and rules),
// in the same order; all of them when none can (the writer then says why).
QStringList SaveFiltersFor(const PuzzleRecord& record);

// The format of a filter of SaveFilters().
std::optional<FormatId> FormatOfSaveFilter(const QString& filter);

// The path with the format's extension when its file name has none.
QString WithExtension(const QString& path, FormatId format);

}  // namespace quillion
