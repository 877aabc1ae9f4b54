// Candidates by hand: the grid view strikes a candidate of an empty cell or
// gives one back (a digit key with Ctrl, or a Ctrl+click on its pencilmark),
// and Rebuild candidates puts them as the digits of the grid leave them. A
// struck candidate stays struck through the edits of other cells (they
// rebuild the candidates and strike it again) until Rebuild candidates or a
// new puzzle; each change is one step of the undo history. None runs while
// a long command does. Solve, which rebuilds the candidates from the grid,
// is followed in the window by StrikeByHandAgain. The cells' colours for
// colouring by hand are kept the same way.
#pragma once

#include "shell/workbench.h"

namespace quillion {

// Strikes digit (1..N) from the candidates of the empty cell, or gives it
// back where the digits of the grid allow it. Returns whether the
// candidates changed.
bool ToggleCandidate(Workbench& wb, int cell, int digit);

// The candidates as the grid's digits leave them, those struck by hand (or
// by the techniques) back. Returns whether they changed.
bool RebuildCandidatesByHand(Workbench& wb);

// Strikes again, in the empty cells, the candidates of struck (per cell, as
// the puzzle's cell candidates) that the puzzle still has.
void StrikeAgain(Puzzle& p, const std::vector<BigInteger>& struck);

// After a command that rebuilt the candidates from the grid (Solve, Find
// different solution): those struck by hand are struck again where their
// cells are still empty. Nothing while a command runs; returns whether the
// candidates changed.
bool StrikeByHandAgain(Workbench& wb);

// Colours by hand: gives the cell colour 1..Workbench::kCellColours, or
// takes its colour away (0, or the colour it has); Clear colours takes all
// away. Each is one undo step; false when nothing changed.
bool ColourCell(Workbench& wb, int cell, int colour);
bool ClearColours(Workbench& wb);

}  // namespace quillion
