// Making a puzzle to a rating: `quillion-cli generate` and the window's
// Generate puzzle.
//
// An attempt takes a random full grid from the grid source
// (generate/grid_source.h) and thins it under the symmetry chosen, by one of
// two paths, then rates it (grade/rater.h):
//
//   grids up to 9x9     reduced to a minimal puzzle as reduce-sat --batch
//   without NC+         reduces (the solver in this process when the
//                       workbench says so)
//   larger grids, and   thinned while the rater's techniques up to the
//   NC+ at any size     band's top (at most kThinningCeilingMost) still solve
//                       it (grade/level_reduce.h), which proves it unique with
//                       no solver; rated below a band that reaches above that
//                       ceiling (Extreme), it loses more givens, each removal
//                       asked of the reduction's uniqueness oracle, up to the
//                       first one those techniques no longer solve, and is
//                       rated again
//
// A puzzle whose rating lies in the band is kept (the rating counts its
// solutions first, so a kept puzzle is unique); otherwise the next attempt
// starts. Every draw comes from the workbench's random stream, so a seed
// gives the same puzzle.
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

// The largest grid side whose attempts reduce to a minimal puzzle at once
// (only under rules of extra houses: not under relations such as NC+, whose
// minimal 9x9 puzzles are nearly all Extreme, nor cells that must differ).
inline constexpr int kLargestMinimalPathGrid = 9;
// The most the techniques that thin a larger grid may be worth (tenths):
// above it (the chains, forcing chains) each removal would cost more than the
// uniqueness questions of the minimal reduction that follows.
inline constexpr int kThinningCeilingMost = 49;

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

// Called as each attempt starts and before each removal tried on a grid above
// 9x9, with the attempt's number and the givens left (for a progress line).
using ProgressFn = std::function<void(int attempt, int givens)>;

// One puzzle of the shape and rules in force whose rating lies in the band.
// The rater follows the workbench's stop requests.
GeneratedPuzzle GeneratePuzzle(Workbench& wb, Rater& rater, RatingBand band, int attempts = kGenerateAttempts,
                               const ProgressFn& onProgress = {});

// Whether the attempts on a grid of this shape and rules are thinned by the
// techniques (not reduced to a minimal puzzle at once).
bool ThinsByTechniques(const Puzzle& puzzle);
// The ceiling of the techniques that thin a grid for the band.
int ThinningCeiling(RatingBand band);
// The filled cells.
int GivensOf(const Puzzle& puzzle);

// "4.2<TAB>Expert<TAB>PUZZLE" for a made puzzle.
std::string GeneratedLine(const GeneratedPuzzle& made);

}  // namespace quillion
