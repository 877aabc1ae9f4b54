#include "grade/generate_puzzle.h"

#include <climits>

#include "generate/batch_reduce.h"
#include "generate/grid_source.h"
#include "grade/rating_scale.h"
#include "textio/printer.h"

namespace quillion {

namespace {

// A rating with at most one decimal ("4", "4.2") in tenths, at most 99.9.
std::optional<int> Tenths(std::string_view text) {
  const std::size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view tenth = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  if (whole.empty() || whole.size() > 2 || (dot != std::string_view::npos && tenth.size() != 1)) return std::nullopt;
  int value = 0;
  for (char ch : whole) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  value *= 10;
  if (!tenth.empty()) {
    if (tenth[0] < '0' || tenth[0] > '9') return std::nullopt;
    value += tenth[0] - '0';
  }
  return value;
}

}  // namespace

std::optional<RatingBand> LevelBand(std::string_view name) {
  const std::optional<Level> level = LevelNamed(name);
  if (!level) return std::nullopt;
  // The ratings that LevelOf gives this level; the top level has no end.
  RatingBand band{INT_MAX, 0};
  constexpr int kTopRating = 1000;
  for (int rating = 0; rating <= kTopRating; ++rating) {
    if (LevelOf(rating) != *level) continue;
    band.low = std::min(band.low, rating);
    band.high = rating == kTopRating ? INT_MAX : rating;
  }
  return band;
}

std::optional<RatingBand> RatingRange(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::optional<int> low = Tenths(text.substr(0, dash));
  const std::optional<int> high = Tenths(text.substr(dash + 1));
  if (!low || !high || *low > *high) return std::nullopt;
  return RatingBand{*low, *high};
}

GeneratedPuzzle GeneratePuzzle(Workbench& wb, Rater& rater, RatingBand band, int attempts,
                               const std::function<void(int attempt)>& onAttempt) {
  GeneratedPuzzle made;
  wb.SyncVariants();
  wb.stopRequested = false;
  const int boxRows = wb.puzzle.boxRows;
  const int boxCols = wb.puzzle.boxCols;
  const RuleSet variants = wb.puzzle.rules;
  for (made.attempts = 1; made.attempts <= attempts; ++made.attempts) {
    if (onAttempt) onAttempt(made.attempts);
    GridSourceResult grid =
        MakeRandomGrid(boxRows, boxCols, variants, wb.Rng()(), [&wb] { return wb.PollStopRequest(); });
    if (grid.outcome == GridSourceOutcome::Stopped) {
      made.outcome = GenerateOutcome::Stopped;
      return made;
    }
    if (grid.outcome != GridSourceOutcome::Made) {
      made.outcome = GenerateOutcome::NoGrid;
      made.reason = grid.reason;
      return made;
    }
    Puzzle full = wb.puzzle;
    full.grid = std::move(grid.grid);
    const BatchLineResult reduced = ReduceBatchPuzzle(wb, OneLineForm(full), Control::BReduceSAT);
    if (reduced.stopped || wb.stopRequested) {
      made.outcome = GenerateOutcome::Stopped;
      return made;
    }
    if (reduced.failed) {
      made.outcome = GenerateOutcome::Failed;
      made.reason = reduced.error;
      return made;
    }
    Rating rating;
    {
      Workbench::BusyScope busy(wb);
      rating = rater.Rate(wb.puzzle, {.lines = false, .ceiling = band.high});
    }
    if (rating.verdict == RatingVerdict::Stopped) {
      made.outcome = GenerateOutcome::Stopped;
      return made;
    }
    // A reduction keeps the solution unique: any other verdict is a fault, and the attempt is not kept.
    if (rating.verdict == RatingVerdict::Rated && !rating.cut && band.Holds(rating.rating)) {
      made.outcome = GenerateOutcome::Made;
      made.puzzle = wb.puzzle;
      made.rating = std::move(rating);
      return made;
    }
  }
  made.attempts = attempts;
  made.outcome = GenerateOutcome::GaveUp;
  return made;
}

std::string GeneratedLine(const GeneratedPuzzle& made) {
  return RatingField(made.rating) + "\t" + std::string(LevelName(LevelOf(made.rating.rating))) + "\t" +
         OneLineForm(made.puzzle);
}

}  // namespace quillion
