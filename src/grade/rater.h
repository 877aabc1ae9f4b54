// The rater: how hard is this puzzle?
//
// It solves a copy of the puzzle one step at a time, always taking the
// easiest step there is, with every technique whatever the switches say,
// and rates it by its hardest step on the scale of grade/rating_scale.h.
//
//   solutions    none or several: not rated (solution_check.h)
//   each step    the rungs in ascending value, each a technique of the table
//                or a step of the rater's own (house_steps.h) called with
//                stopAtFirst: the first rung that advances gives the step.
//                From the first rung whose value grows with a chain on, each
//                further rung whose least value is below the best so far is
//                tried on a copy too, and the cheapest find is kept.
//   no rung      the search measure (search_measure.h) takes the step; its
//                refutations by singles alone (depth 1) from the candidates
//                of cells and house digits of three or fewer are what the
//                contradiction forcing chains find first, and its nested
//                ones (depth 2) from those candidates the nested forcing
//                chains (up to 9x9)
//   result       rating: the hardest step's value; score: the sum of all
//                steps' values (in tenths); level: by the rating; the
//                deciding technique: that of the first hardest step, or
//                "search" once the search measure was needed (the rating is
//                then marked with a trailing '+'); the Patterns Game's
//                pearl and diamond (below)
//
// Tuples and fish are tried up to size 4, and up to 6 on grids of 16 x 16
// and more (never above N / 2). A time budget per puzzle (by default 30 s,
// and 10 s on grids above 9 x 9) counts from the start, the count of the
// solutions included, and ends the techniques, also one that is running
// (it is looked at whenever events run: every 100 ms where the workbench
// listens to a ticking bell): the rest is filled in by the search
// measure's guesses and the rating is marked. When it runs out before the
// solutions are counted, the puzzle is not rated (Unsettled), and a hint
// that it cuts short finds nothing (OutOfTime). A stop request of the
// workbench that the rater serves (Stop, Abort, Ctrl+C) ends the rating;
// its events run while it works.
#pragma once

#include <chrono>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "deduce/technique.h"
#include "grade/rating_scale.h"
#include "grade/step_change.h"
#include "model/puzzle.h"
#include "search/grid_search.h"
#include "shell/headless_panel.h"
#include "shell/step_cells.h"
#include "shell/workbench.h"

namespace quillion {

struct RatedStep {
  int value = 0;           // tenths
  std::string technique;   // "XY-Wing"; "search" for a step of the search measure
  std::string line;        // the log line (when lines are kept)
  StepCells cells;         // its cells (when lines are kept)
  StepChange change = {};  // what it placed and struck (RaterOptions::changes, StepsAt)
};

// Unsettled: whether the puzzle has one solution was not settled, within
// the time budget or at all (a formula too large for the solver).
enum class RatingVerdict { Rated, NoSolution, Multiple, Stopped, Unsettled };

// The hardest step of a stretch of the rated solve, and whether the search
// measure (or the end of the time budget) had a part in it.
struct HardestStep {
  int value = 0;  // tenths
  bool bySearch = false;
};

struct Rating {
  RatingVerdict verdict = RatingVerdict::Rated;
  int rating = 0;  // tenths: the hardest step
  int score = 0;   // tenths: the sum over all steps
  std::string deciding;
  bool bySearch = false;  // the search measure was needed, or the time ran out
  // The Patterns Game's EP and ED (Sudoku Explainer's "pearl" and
  // "diamond"): the hardest step up to and including the first that places
  // a digit, and up to and including the first that strikes a candidate.
  // Every step strikes one (a placement strikes the cell's other
  // candidates), so the diamond is the first step.
  HardestStep pearl;
  HardestStep diamond;
  bool cut = false;                 // a step passed RaterOptions::ceiling: the rest was not rated
  std::vector<RatedStep> steps;     // every step, when lines are kept
  std::vector<std::uint16_t> grid;  // the grid the rated solve ended with (the solution)
};

// "4.2" or "8.1+".
std::string RatingField(const Rating& rating);
// ER/EP/ED: "7.2/1.2/1.2", each value marked '+' as RatingField marks it.
std::string TripleField(const Rating& rating);

struct RaterOptions {
  bool lines = true;                     // keep every step with its log line and cells
  std::chrono::milliseconds budget{-1};  // per puzzle; negative: the default for the size
  // The rating ends after the first step whose value passes it (generate
  // drops such a puzzle at once): rating and score are then those so far.
  int ceiling = INT_MAX;
  // Keep what each step placed and struck (a walk through the solve).
  bool changes = false;
};

// One rung of the ladder: a technique at a size, with its value.
struct Rung {
  std::string technique;  // the name shown: "Naked Pair", "XY-Wing"
  TechniqueFn run;
  int size;
  TechniqueValue worth;  // fixed (minNodes 0), or growing with the chain of the find
  int LeastValue() const { return ValueOfFind(worth, {}); }
  bool GrowsWithChain() const { return worth.minNodes > 0; }
};

// The rungs for a grid of that size, in ascending least value.
std::vector<Rung> RungsFor(int gridSize);

class Rater {
 public:
  // Events and stop requests follow the user's workbench.
  explicit Rater(Workbench& user);
  Rater(const Rater&) = delete;
  Rater& operator=(const Rater&) = delete;

  // Rates the position's grid under its rules (its candidates are rebuilt).
  Rating Rate(const Puzzle& position, const RaterOptions& options = {});

  // LostCandidates: the digits have a solution that the candidates of the
  // position have lost; step.cells.changed names the cells whose candidates
  // lack its digit (none where no solution of the digits is known).
  enum class HintOutcome { Step, Solved, NoSolution, LostCandidates, Stuck, Stopped, OutOfTime };
  struct Hint {
    HintOutcome outcome = HintOutcome::Stuck;
    RatedStep step;
    StepChange change;  // of a Step: what it places and strikes in the position
  };
  // The step the rater would take next from the position, its candidates
  // taken as they stand (rebuild them first for a position of digits
  // alone); the position is not changed. It has the time budget of a
  // rating, half of it for the count of the solutions.
  Hint NextStep(const Puzzle& position, std::chrono::milliseconds budget = std::chrono::milliseconds(-1));

  // Every find of every rung at the position, its candidates as they stand,
  // each with its line, cells and change, easiest first (a change that two
  // rungs find counts once, at the lesser value); the position is not
  // changed. At most `most`: more says that the list stopped there, or at
  // the end of the time budget. Empty after a stop (or when nothing
  // advances).
  struct StepsFound {
    std::vector<RatedStep> steps;
    bool more = false;
  };
  static constexpr std::size_t kMostSteps = 200;
  StepsFound StepsAt(const Puzzle& position, std::size_t most = kMostSteps);

 private:
  // A panel that keeps the lines of the techniques and lets the user's
  // events run when the techniques let events run.
  // Past the deadline it stops the scratch workbench, so that the technique
  // that runs ends, and says so (Expired).
  class RaterPanel final : public HeadlessPanel {
   public:
    explicit RaterPanel(Workbench& user) : user_(user) {}
    void ProcessEvents() override;
    Workbench* scratch = nullptr;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    // Reads the clock: whether the deadline has passed (and stops the scratch then).
    bool CheckDeadline();
    // Whether a look at the clock found it passed.
    bool Expired() const { return expired_; }
    void Restart() { expired_ = false; }

   private:
    Workbench& user_;
    bool expired_ = false;
  };

  // The budget counts from here. rebuild: the candidates from the grid,
  // else as the position has them.
  void Start(const Puzzle& position, bool lines, std::chrono::milliseconds budget, bool rebuild);
  // The position's candidates leave it no solution: the cells whose
  // candidates lack the digit of a solution of its digits alone, or false
  // when the digits have none either.
  bool FindLostCandidates(const Puzzle& position, std::vector<int>& cells);
  // The easiest step on the scratch puzzle; false when no rung advances.
  bool TakeStep(RatedStep& step);
  bool Solved() const { return scratch_.puzzle.placedCount == scratch_.puzzle.cellCount; }
  // A stop of the user's (events run here now and then).
  bool StopRequested();
  // The time budget is gone (the clock read only here, once a step).
  bool OutOfTime();
  // What the count of the solutions asks: a stop, or the budget gone as
  // the panel last saw it (no clock read: the solver asks this often).
  bool CountEnds();

  Workbench& user_;
  RaterPanel panel_;
  Workbench scratch_;
  std::vector<Rung> rungs_;
  // The position rated has exactly one solution (counted): the uniqueness
  // techniques may run.
  bool uniquenessKnown_ = false;
  int rungsSize_ = 0;
  GridSearch search_;
};

}  // namespace quillion
