// What the readers and writers of the foreign formats share: records made
// and taken apart, the candidates a grid leaves, the digit characters, and
// the lines that name a format's limits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle_record.h"
#include "textio/formats/format.h"
#include "textio/text_lines.h"  // the readers walk lines with TextLines

namespace quillion {

// A record of the box size with an empty grid, no givens and no candidates.
PuzzleRecord EmptyRecord(int boxRows, int boxCols);

// The candidates that the record's grid leaves under its rules, as a paste
// would rebuild them (filled cells: none).
std::vector<CandidateMask> RebuiltCandidates(const PuzzleRecord& record);

// Whether the record keeps candidates that a rebuild of its grid would not
// give back: a position, not only a puzzle.
bool HoldsEliminations(const PuzzleRecord& record);

// Sets the candidates of a record read with candidates: the given masks
// within what the grid leaves, and none kept when they are exactly that.
void SetCandidates(PuzzleRecord& record, std::vector<CandidateMask> masks);

// The candidates of every empty cell (its rebuild where the record keeps none).
std::vector<CandidateMask> CandidatesOf(const PuzzleRecord& record);

// Per cell, what a format of candidates writes (the Sukaku string, the
// candidate grids), where a cell of one candidate reads back as a given: a
// filled cell its digit; an empty cell its candidates, and one with a single
// candidate also the digits that its filled neighbours hold, which the reader
// strikes again, so that it comes back empty with that one candidate. Only a
// cell that no filled cell sees keeps a single digit.
std::vector<CandidateMask> WrittenCandidates(const PuzzleRecord& record);

// Whether a digit of the grid is no given.
bool HoldsPlacedDigits(const PuzzleRecord& record);

// Places digit (1..N) in the cell as a given.
void PlaceGiven(PuzzleRecord& record, int cell, int digit);

// The full mask {1..n}.
constexpr CandidateMask AllDigits(int n) { return n >= 64 ? ~CandidateMask{0} : (CandidateMask{1} << n) - 1; }

// "X, P and W", or "" without rules.
std::string RulesText(RuleSet rules);

// The one line of a writer that refuses a record: what the format cannot
// hold and that nothing was written.
std::string CannotHold(std::string_view title, std::string_view what);

// The refusal of a format for classic grids of one size (9x9 for most) when
// the record is not one: its box size or its rules. Empty when it fits.
std::string ClassicRefusal(const PuzzleRecord& record, std::string_view title, int boxRows, int boxCols);

// The text without blanks, tabs and line breaks at either end.
std::string_view Trimmed(std::string_view text);

bool IsBlank(char ch);

// The text with its line breaks and tabs turned into blanks: a note written on a line of its own.
std::string OneLine(std::string_view text);

// A record of the context's box size and rules, for the formats that state neither.
PuzzleRecord RecordFor(const ReadContext& context);

// The refusal of a format for 9x9 grids that does not state its size, read
// while another box size is set. Empty when the context fits.
std::string NineByNineNeeded(const ReadContext& context, std::string_view title);

}  // namespace quillion
