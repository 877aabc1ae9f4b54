// The edits of the grid view: a given placed into a cell or a cell emptied,
// and undo and redo over these edits and over every command that replaced
// the puzzle. Each leaves the puzzle as a paste does: the candidates rebuilt
// from the grid (an undo or redo strikes again those its state had struck),
// "Solve puzzle" and both reduce commands enabled, "Find
// different solution" disabled. None runs while a long command does, and
// none writes to the text pane.
#pragma once

#include "shell/workbench.h"

namespace quillion {

// How an edit meets the undo history: a step of its own, or a correction of
// the edit just made (the next digit of a number typed in one go), which is
// undone together with it.
enum class EditStep { New, Amend };

// Places digit (1..N) as a given into cell (r*N + c), or empties the cell
// (digit 0). Returns whether the edit was made.
bool EditCell(Workbench& wb, int cell, int digit, EditStep step = EditStep::New);

// The player's entry: places digit (1..N) into a cell that holds no given,
// or empties it (0), the givens left as they are (so the entry is drawn as a
// placed digit, not bold, and Copy line and Save as keep the puzzle).
// Returns whether the entry was made; a given's cell takes none.
bool EnterDigit(Workbench& wb, int cell, int digit, EditStep step = EditStep::New);

// Returns to the puzzle before the last edit or command that replaced it, or
// forward again. Return whether there was one to go to.
bool UndoPuzzle(Workbench& wb);
bool RedoPuzzle(Workbench& wb);
bool CanUndoPuzzle(const Workbench& wb);
bool CanRedoPuzzle(const Workbench& wb);

}  // namespace quillion
