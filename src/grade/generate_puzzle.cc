#include "grade/generate_puzzle.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "generate/batch_reduce.h"
#include "generate/grid_source.h"
#include "generate/shuffle.h"
#include "generate/symmetry.h"
#include "grade/ceiling_solve.h"
#include "grade/level_reduce.h"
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

namespace {

// What one attempt ends with besides a puzzle to rate.
enum class AttemptEnd { Candidate, Stopped, NoGrid, Failed };

struct Attempt {
  AttemptEnd end = AttemptEnd::Candidate;
  Puzzle puzzle;                        // Candidate: the givens
  std::vector<std::uint16_t> solution;  // the full grid it came from
  std::string reason;
};

// A random full grid of the shape and rules in force.
Attempt DrawGrid(Workbench& wb) {
  Attempt attempt;
  GridSourceResult grid = MakeRandomGrid(
      wb.puzzle.boxRows, wb.puzzle.boxCols, wb.puzzle.rules, wb.Rng()(), [&wb] { return wb.PollStopRequest(); },
      wb.puzzle.regions, wb.puzzle.extraRegions);
  if (grid.outcome == GridSourceOutcome::Stopped) {
    attempt.end = AttemptEnd::Stopped;
  } else if (grid.outcome != GridSourceOutcome::Made) {
    attempt.end = AttemptEnd::NoGrid;
    attempt.reason = grid.reason;
  } else {
    attempt.puzzle = wb.puzzle;
    attempt.puzzle.grid = grid.grid;
    attempt.solution = std::move(grid.grid);
  }
  return attempt;
}

// The grids of 9x9 and below without NC+: the minimal reduction of reduce-sat --batch.
void ReduceToMinimal(Workbench& wb, Attempt& attempt) {
  const BatchLineResult reduced = ReduceBatchPuzzle(wb, OneLineForm(attempt.puzzle), Control::BReduceSAT);
  if (reduced.stopped || wb.stopRequested) {
    attempt.end = AttemptEnd::Stopped;
  } else if (reduced.failed) {
    attempt.end = AttemptEnd::Failed;
    attempt.reason = reduced.error;
  } else {
    attempt.puzzle = wb.puzzle;
  }
}

// The cells in a random order, from the workbench's stream.
LevelReduction RandomOrder(Workbench& wb) {
  LevelReduction reduction{Identity(wb.puzzle.cellCount), wb.sym};
  ShuffleInts(wb, reduction.order, wb.puzzle.cellCount - 1);
  return reduction;
}

// Further removals from a puzzle the techniques solved, each kept when the
// solution stays unique (the oracle of the SAT reduction), until one leaves a
// puzzle that until does not solve (or none is left: a minimal puzzle). Its
// rating then lies above until's ceiling: the rater is stuck there too, and
// only a step above it goes on. Going on to a minimal puzzle would cost more
// to make and far more to rate (at 25x25 a minimal puzzle's rating takes the
// rater's whole budget).
void ReduceUniquely(Workbench& wb, Attempt& attempt, CeilingSolver& until, const ProgressFn& onTrial,
                    int attemptNumber) {
  UniquenessOracle& oracle = wb.reductionOracle;
  Puzzle& puzzle = attempt.puzzle;
  const int n = puzzle.gridSize;
  puzzle.RebuildCandidates();
  oracle.Start(puzzle, attempt.solution);
  int givens = GivensOf(puzzle);
  const LevelReduction reduction = RandomOrder(wb);
  std::vector<std::uint16_t> kept = puzzle.grid;
  for (int cell : reduction.order) {
    if (kept[cell] == 0) continue;
    if (onTrial) onTrial(attemptNumber, givens);
    const Orbit orbit = OrbitOf(n, reduction.symmetry, cell);
    puzzle.grid = kept;
    for (int i : orbit) puzzle.grid[i] = 0;
    if (!oracle.TakesGivensOnly()) puzzle.RebuildCandidates();
    const UniquenessOracle::Verdict verdict = oracle.Ask(puzzle, [&wb] { return wb.PollStopRequest(); });
    if (verdict == UniquenessOracle::Verdict::Stopped || wb.stopRequested) {
      attempt.end = AttemptEnd::Stopped;
      break;
    }
    if (verdict == UniquenessOracle::Verdict::Failed) {
      attempt.end = AttemptEnd::Failed;
      attempt.reason = oracle.Message();
      break;
    }
    if (verdict != UniquenessOracle::Verdict::Unique) continue;
    kept = puzzle.grid;
    givens = GivensOf(puzzle);
    Puzzle solved = puzzle;
    const CeilingVerdict past = until.Solve(solved, wb.Poller());
    if (past == CeilingVerdict::Stopped) {
      attempt.end = AttemptEnd::Stopped;
      break;
    }
    if (past == CeilingVerdict::Stuck) break;
  }
  oracle.End();
  puzzle.grid = kept;
}

// The rating of a candidate, with the workbench busy while it runs.
Rating RateCandidate(Workbench& wb, Rater& rater, const Puzzle& puzzle, RatingBand band) {
  Workbench::BusyScope busy(wb);
  return rater.Rate(puzzle, {.lines = false, .ceiling = band.high});
}

// A rating that the band takes: rated (so the solution is unique) and not cut.
bool InBand(const Rating& rating, RatingBand band) {
  return rating.verdict == RatingVerdict::Rated && !rating.cut && band.Holds(rating.rating);
}

}  // namespace

int GivensOf(const Puzzle& puzzle) {
  return static_cast<int>(std::count_if(puzzle.grid.begin(), puzzle.grid.end(), [](auto v) { return v != 0; }));
}

bool ThinsByTechniques(const Puzzle& puzzle) {
  return puzzle.gridSize > kLargestMinimalPathGrid || AnyOfForm(puzzle.rules, RuleForm::MustDiffer) ||
         AnyOfForm(puzzle.rules, RuleForm::Relation);
}

int ThinningCeiling(RatingBand band) { return std::min(band.high, kThinningCeilingMost); }

GeneratedPuzzle GeneratePuzzle(Workbench& wb, Rater& rater, RatingBand band, int attempts,
                               const ProgressFn& onProgress) {
  GeneratedPuzzle made;
  wb.SyncVariants();
  wb.stopRequested = false;
  SelectSymmetry(wb);
  const bool thinning = ThinsByTechniques(wb.puzzle);
  std::optional<CeilingSolver> solver;
  if (thinning) solver.emplace(wb.puzzle.gridSize, ThinningCeiling(band));
  for (made.attempts = 1; made.attempts <= attempts; ++made.attempts) {
    if (onProgress) onProgress(made.attempts, wb.puzzle.cellCount);
    Attempt attempt = DrawGrid(wb);
    if (attempt.end == AttemptEnd::Candidate) {
      if (!thinning) {
        ReduceToMinimal(wb, attempt);
      } else {
        const auto onTrial = [&](int givens) {
          if (onProgress) onProgress(made.attempts, givens);
        };
        if (!ReduceToCeiling(attempt.puzzle, attempt.solution, RandomOrder(wb), *solver, wb.Poller(), onTrial)) {
          attempt.end = AttemptEnd::Stopped;
        }
      }
    }
    if (attempt.end == AttemptEnd::Candidate) {
      Rating rating = RateCandidate(wb, rater, attempt.puzzle, band);
      // Below a band that reaches past the thinning's techniques: removals
      // that keep the solution unique make it harder, up to the first one
      // that those techniques no longer solve.
      if (thinning && band.high > solver->Ceiling() && rating.verdict == RatingVerdict::Rated && !rating.cut &&
          rating.rating < band.low) {
        ReduceUniquely(wb, attempt, *solver, onProgress, made.attempts);
        if (attempt.end == AttemptEnd::Candidate) rating = RateCandidate(wb, rater, attempt.puzzle, band);
      }
      if (rating.verdict == RatingVerdict::Stopped) attempt.end = AttemptEnd::Stopped;
      if (attempt.end == AttemptEnd::Candidate && InBand(rating, band)) {
        made.outcome = GenerateOutcome::Made;
        made.puzzle = std::move(attempt.puzzle);
        made.rating = std::move(rating);
        return made;
      }
    }
    switch (attempt.end) {
      case AttemptEnd::Candidate:
        break;  // not in the band: the next attempt
      case AttemptEnd::Stopped:
        made.outcome = GenerateOutcome::Stopped;
        return made;
      case AttemptEnd::NoGrid:
        made.outcome = GenerateOutcome::NoGrid;
        made.reason = std::move(attempt.reason);
        return made;
      case AttemptEnd::Failed:
        made.outcome = GenerateOutcome::Failed;
        made.reason = std::move(attempt.reason);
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
