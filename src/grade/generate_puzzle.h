// Making a puzzle to a rating: `quillion-cli generate`.
//
// An attempt takes a random full grid from the grid source
// (generate/grid_source.h), reduces it to a minimal puzzle under the symmetry
// chosen, as reduce-sat --batch does (the solver in this process when the
// workbench says so), and rates it (grade/rater.h). A puzzle whose rating lies
// in the band is kept; otherwise the next attempt starts. Every draw comes
// from the workbench's random stream, so a seed gives the same puzzle.
//
// A band that the attempts never reach would run forever: after
// kGenerateAttempts attempts the run gives up.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "grade/rater.h"
#include "shell/workbench.h"

namespace quillion {

// Attempts per puzzle before giving up.
inline constexpr int kGenerateAttempts = 2000;

// Ratings from low to high in tenths, both included.
struct RatingBand {
  int low = 0;
  int high = 0;
  bool Holds(int rating) const { return rating >= low && rating <= high; }
};

// The band of a level by its name in any case ("expert": 3.8 to 4.9).
std::optional<RatingBand> LevelBand(std::string_view name);
// "3.8-4.9" (each a rating with at most one decimal); nothing for another text
// or a low above the high.
std::optional<RatingBand> RatingRange(std::string_view text);

enum class GenerateOutcome {
  Made,     // puzzle and rating hold the result
  GaveUp,   // kGenerateAttempts attempts and none in the band
  NoGrid,   // the grid source made no grid (reason says why)
  Failed,   // a solver run of the reduction failed (reason says why)
  Stopped,  // a stop request ended it
};

struct GeneratedPuzzle {
  GenerateOutcome outcome = GenerateOutcome::GaveUp;
  Puzzle puzzle;  // Made: the givens
  Rating rating;  // Made: its rating
  std::string reason;
  int attempts = 0;
};

// One puzzle of the shape and rules in force whose rating lies in the band.
// The rater follows the workbench's stop requests. onAttempt, when given, is
// called with the number of each attempt as it starts (for a progress line).
GeneratedPuzzle GeneratePuzzle(Workbench& wb, Rater& rater, RatingBand band, int attempts = kGenerateAttempts,
                               const std::function<void(int attempt)>& onAttempt = {});

// "4.2<TAB>Expert<TAB>PUZZLE" for a made puzzle.
std::string GeneratedLine(const GeneratedPuzzle& made);

}  // namespace quillion
