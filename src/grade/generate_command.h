// Generate puzzle: the window's command that makes a puzzle of the level
// chosen beside its button (ComboGenerateLevel), for the box size, the rules
// and the symmetry set.
//
// The attempts (grid source, reduction, rating: grade/generate_puzzle.h) run
// on a workbench of their own, so the puzzle shown stays as it is until a
// puzzle of the level is made; then that puzzle replaces it, as a new grid
// does, and one line gives its rating and level:
//
//   Generated puzzle: rating 2.0 (Medium), 25 givens, 3 attempts, 0 s.
//
// While it runs the button reads "Abort" (a click stops it, as Stop Reduce
// does), the window's events run, and a progress line comes after the first
// second and then every two (grade/generate_progress.h). A stop, or no puzzle of the level in kGenerateAttempts
// attempts, leaves the puzzle as it was, with a line saying so.
#pragma once

#include <string>
#include <string_view>

#include "grade/generate_progress.h"
#include "grade/generate_puzzle.h"
#include "shell/workbench.h"

namespace quillion {

inline constexpr std::string_view kGenerateStopped = "Generate puzzle stopped: the puzzle is as it was.";

// The click on Generate puzzle. attempts: how many before giving up (the
// window's click takes kGenerateAttempts). Ignored and StopRequest when the
// click started nothing (another command runs, or it stopped this one).
enum class GenerateClickOutcome { Made, GaveUp, NoGrid, Failed, Stopped, Ignored, StopRequest };
GenerateClickOutcome GeneratePuzzleClick(Workbench& wb, int attempts = kGenerateAttempts);

// "No Hard puzzle in 2000 attempts: giving up; the puzzle is as it was."
std::string GaveUpLine(std::string_view level, int attempts);

}  // namespace quillion
