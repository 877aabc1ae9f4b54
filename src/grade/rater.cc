#include "grade/rater.h"

#include <algorithm>
#include <optional>

#include "deduce/workbench_context.h"
#include "grade/find_recorder.h"
#include "grade/house_steps.h"
#include "grade/rating_scale.h"
#include "grade/search_measure.h"
#include "grade/solution_check.h"

namespace quillion {

namespace {

using Clock = std::chrono::steady_clock;

std::string SizedName(int k, std::string_view pair, std::string_view triple, std::string_view quad,
                      std::string_view larger) {
  if (k == 2) return std::string(pair);
  if (k == 3) return std::string(triple);
  if (k == 4) return std::string(quad);
  return std::string(larger) + " of size " + std::to_string(k);
}

std::string FinnedName(int k) { return "Finned " + SizedName(k, "X-Wing", "Swordfish", "Jellyfish", "Fish"); }

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "; ") + line;
  return joined;
}

bool SameChange(const StepChange& a, const StepChange& b) {
  const auto same = [](const std::vector<CellDigit>& x, const std::vector<CellDigit>& y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](const CellDigit& p, const CellDigit& q) { return p.cell == q.cell && p.digit == q.digit; });
  };
  return same(a.placed, b.placed) && same(a.eliminated, b.eliminated);
}

std::chrono::milliseconds DefaultBudget(int gridSize) {
  return gridSize <= 9 ? std::chrono::seconds(30) : std::chrono::seconds(10);
}

}  // namespace

std::string RatingField(const Rating& rating) { return RatingText(rating.rating) + (rating.bySearch ? "+" : ""); }

std::string TripleField(const Rating& rating) {
  const auto field = [](const HardestStep& hardest) {
    return RatingText(hardest.value) + (hardest.bySearch ? "+" : "");
  };
  return RatingField(rating) + "/" + field(rating.pearl) + "/" + field(rating.diamond);
}

std::vector<Rung> RungsFor(int gridSize) {
  const int largest = std::min(gridSize / 2, gridSize >= 16 ? 6 : 4);
  const auto fixed = [](int value) { return TechniqueValue{"", value, 0}; };
  std::vector<Rung> rungs = {
      {"Full House", FullHouseStep, 0, fixed(rating::kFullHouse)},
      {"Hidden Single", BoxHiddenSingleStep, 0, fixed(rating::kHiddenSingleBox)},
      {"Hidden Single", LineHiddenSingleStep, 0, fixed(rating::kHiddenSingleLine)},
      {"Direct Pointing", DirectPointingStep, 0, fixed(rating::kDirectPointing)},
      {"Direct Claiming", DirectClaimingStep, 0, fixed(rating::kDirectClaiming)},
      {"Direct Hidden Pair", DirectHiddenSubsetStep, 2, fixed(rating::kDirectHiddenPair)},
      {"Naked Single", NakedSingles, 0, fixed(rating::kNakedSingle)},
      {"Direct Hidden Triple", DirectHiddenSubsetStep, 3, fixed(rating::kDirectHiddenTriple)},
      {"Pointing", PointingStep, 0, fixed(rating::kPointing)},
      {"Claiming", ClaimingStep, 0, fixed(rating::kClaiming)},
  };
  for (int k = 2; k <= largest; ++k) {
    rungs.push_back({SizedName(k, "Naked Pair", "Naked Triple", "Naked Quad", "Naked Tuple"), NakedSubsetStep, k,
                     fixed(NakedTupleValue(k))});
    const std::string fish = SizedName(k, "X-Wing", "Swordfish", "Jellyfish", "Fish");
    rungs.push_back({fish, FishRows, k, fixed(FishValue(k))});
    rungs.push_back({fish, FishCols, k, fixed(FishValue(k))});
    rungs.push_back({SizedName(k, "Hidden Pair", "Hidden Triple", "Hidden Quad", "Hidden Tuple"), HiddenSubsetStep, k,
                     fixed(HiddenTupleValue(k))});
  }
  for (const Technique& t : AllTechniques()) {
    if (!IsOwnMethod(t.method)) continue;
    const std::optional<TechniqueValue> value = ValueOfTechnique(t.name);
    if (!value) continue;
    if (value->minNodes < 0) {
      for (int k = 2; k <= std::min(largest, 4); ++k) {
        TechniqueValue sized = *value;
        sized.minNodes = 2 * k + 2;
        rungs.push_back({FinnedName(k), t.run, k, sized});
      }
    } else {
      rungs.push_back({std::string(value->shown), t.run, 0, *value});
    }
  }
  std::stable_sort(rungs.begin(), rungs.end(),
                   [](const Rung& a, const Rung& b) { return a.LeastValue() < b.LeastValue(); });
  return rungs;
}

void Rater::RaterPanel::ProcessEvents() {
  user_.ProcessEvents();
  if (user_.stopRequested && scratch != nullptr) scratch->stopRequested = true;
  CheckDeadline();
}

bool Rater::RaterPanel::CheckDeadline() {
  if (!expired_ && Clock::now() > deadline) {
    expired_ = true;
    if (scratch != nullptr) scratch->stopRequested = true;
  }
  return expired_;
}

Rater::Rater(Workbench& user) : user_(user), panel_(user), scratch_(panel_, /*seed=*/1) { panel_.scratch = &scratch_; }

bool Rater::StopRequested() {
  scratch_.PollStopRequest();
  return user_.stopRequested;
}

bool Rater::OutOfTime() { return panel_.CheckDeadline(); }

bool Rater::CountEnds() { return StopRequested() || panel_.Expired(); }

void Rater::Start(const Puzzle& position, bool lines, std::chrono::milliseconds budget, bool rebuild) {
  panel_.deadline = Clock::now() + budget;
  panel_.Restart();
  scratch_.regionLayout = position.regions;
  scratch_.extraRegions = position.extraRegions;
  scratch_.SetRuleSwitches(position.rules);
  scratch_.ListenTo(user_.Bell());
  scratch_.puzzle = position;
  if (rebuild) scratch_.puzzle.RebuildCandidates();
  scratch_.stopRequested = false;
  scratch_.verboseLog = lines;
  scratch_.stopAtFirst = true;
  scratch_.lastStep = {};
  if (rungsSize_ != position.gridSize) {
    rungs_ = RungsFor(position.gridSize);
    rungsSize_ = position.gridSize;
  }
  panel_.TakeLines();
}

bool Rater::TakeStep(RatedStep& step) {
  Puzzle& pz = scratch_.puzzle;
  // Once a rung whose value grows with its chain is reached, every rung runs
  // on the puzzle as it was, and the cheapest find is kept.
  std::optional<Puzzle> start;
  bool changed = false;
  std::optional<std::pair<Puzzle, RatedStep>> best;
  for (const Rung& rung : rungs_) {
    if (best && rung.LeastValue() >= best->second.value) break;
    // A stop or the end of the budget: the rater's own steps over every
    // house look at neither, and take a tenth of a second each at 441x441.
    if (scratch_.PollStopRequest()) break;
    if (!start && rung.GrowsWithChain()) start = pz;
    if (start && changed) pz = *start;
    changed = false;
    const int before = pz.candCount;
    scratch_.lastChain = {};
    scratch_.lastStep = {};
    RunOnWorkbench(scratch_, rung.run, rung.size, uniquenessKnown_);
    const std::vector<std::string> lines = panel_.TakeLines();
    if (pz.candCount == before) continue;
    const int value = ValueOfFind(rung.worth, scratch_.lastChain);
    RatedStep found{value, rung.technique, JoinLines(lines), scratch_.lastStep};
    if (!start) {
      step = std::move(found);
      return true;
    }
    changed = true;
    if (!best || value < best->second.value) best.emplace(pz, std::move(found));
    if (StopRequested()) break;
  }
  if (best) {
    pz = std::move(best->first);
    step = std::move(best->second);
    return true;
  }
  if (start && changed) pz = *start;
  return false;
}

Rating Rater::Rate(const Puzzle& position, const RaterOptions& options) {
  Start(position, options.lines, options.budget.count() >= 0 ? options.budget : DefaultBudget(position.gridSize),
        /*rebuild=*/true);
  Rating result;
  const SolutionCheck solutions = CheckSolutions(scratch_.puzzle, search_, [this] { return CountEnds(); });
  uniquenessKnown_ = solutions.count == Solutions::One;
  switch (solutions.count) {
    case Solutions::None:
      result.verdict = RatingVerdict::NoSolution;
      return result;
    case Solutions::Several:
      result.verdict = RatingVerdict::Multiple;
      return result;
    case Solutions::Stopped:
      // By the user, or by the time budget before the count was done.
      result.verdict = StopRequested() ? RatingVerdict::Stopped : RatingVerdict::Unsettled;
      return result;
    case Solutions::Unsettled:
      result.verdict = RatingVerdict::Unsettled;
      return result;
    case Solutions::One:
      break;
  }
  auto expired = [&] { return StopRequested() || OutOfTime(); };
  Puzzle& pz = scratch_.puzzle;
  // The pearl and the diamond grow until their stretch of the solve ends.
  bool pearlOpen = true;
  bool diamondOpen = true;
  const auto extend = [](HardestStep& hardest, int value, bool bySearch) {
    hardest.value = std::max(hardest.value, value);
    hardest.bySearch = hardest.bySearch || bySearch;
  };
  while (!Solved()) {
    if (StopRequested()) {
      result.verdict = RatingVerdict::Stopped;
      return result;
    }
    RatedStep step;
    const int placedBefore = pz.placedCount;
    std::vector<std::uint16_t> gridBefore;
    std::vector<BigInteger> candidatesBefore;
    if (options.changes) {
      gridBefore = pz.grid;
      candidatesBefore = pz.cellCands;
    }
    bool taken = !expired() && TakeStep(step);
    if (!taken) {
      const SearchStep search = FindSearchStep(pz, solutions.solution, expired);
      if (search.guess && expired()) {
        if (StopRequested()) continue;
        // Out of time: the rest comes from the solution, unrated.
        for (int cell = 0; cell < pz.cellCount; ++cell) {
          if (pz.grid[cell] == 0) pz.PlaceDigit(cell / pz.gridSize, cell % pz.gridSize, solutions.solution[cell] - 1);
        }
        result.bySearch = true;
        result.pearl.bySearch = result.pearl.bySearch || pearlOpen;
        result.diamond.bySearch = result.diamond.bySearch || diamondOpen;
        break;
      }
      ApplySearchStep(pz, search);
      step = {search.value, "search", search.line, {{search.cell}, {}}};
      result.bySearch = true;
    }
    const bool stepBySearch = !taken;
    if (pearlOpen) extend(result.pearl, step.value, stepBySearch);
    if (diamondOpen) extend(result.diamond, step.value, stepBySearch);
    pearlOpen = pearlOpen && pz.placedCount == placedBefore;
    diamondOpen = false;
    if (options.changes) step.change = ChangeBetween(gridBefore, candidatesBefore, pz);
    result.score += step.value;
    if (step.value > result.rating) {
      result.rating = step.value;
      result.deciding = step.technique;
    }
    if (options.lines) result.steps.push_back(std::move(step));
    if (result.rating > options.ceiling) {
      result.cut = true;
      break;
    }
  }
  result.grid = pz.grid;
  if (result.bySearch) result.deciding = "search";
  if (result.deciding.empty()) result.deciding = "none";
  return result;
}

Rater::Hint Rater::NextStep(const Puzzle& position, std::chrono::milliseconds budget) {
  const auto whole = budget.count() >= 0 ? budget : DefaultBudget(position.gridSize);
  const Clock::time_point deadline = Clock::now() + whole;
  // The count of the solutions has half the budget, the techniques the rest.
  // A count that is not settled (in time, or at all) leaves them to try:
  // only a position without a solution changes the answer.
  Start(position, /*lines=*/true, whole / 2, /*rebuild=*/false);
  Hint hint;
  const SolutionCheck solutions = CheckSolutions(scratch_.puzzle, search_, [this] { return CountEnds(); });
  // A position without a solution: its digits are wrong, or only the
  // candidates shown, which no step may then start from.
  const bool lost = solutions.count == Solutions::None && FindLostCandidates(position, hint.step.cells.changed);
  uniquenessKnown_ = solutions.count == Solutions::One;
  panel_.deadline = deadline;
  panel_.Restart();
  scratch_.stopRequested = false;  // a user's stop is the user workbench's
  if (StopRequested()) {
    hint.outcome = HintOutcome::Stopped;
  } else if (lost) {
    hint.outcome = HintOutcome::LostCandidates;
  } else if (solutions.count == Solutions::None) {
    hint.outcome = HintOutcome::NoSolution;
  } else if (Solved()) {
    hint.outcome = HintOutcome::Solved;
  } else if (OutOfTime()) {
    hint.outcome = HintOutcome::OutOfTime;
  } else if (TakeStep(hint.step)) {
    hint.outcome = HintOutcome::Step;
    hint.change = ChangeBetween(position, scratch_.puzzle);
  } else {
    hint.outcome = StopRequested() ? HintOutcome::Stopped : OutOfTime() ? HintOutcome::OutOfTime : HintOutcome::Stuck;
  }
  return hint;
}

bool Rater::FindLostCandidates(const Puzzle& position, std::vector<int>& cells) {
  Puzzle digits = position;
  digits.RebuildCandidates();
  SolutionCheck solutions = CheckSolutions(digits, search_, [this] { return CountEnds(); });
  if (solutions.count == Solutions::None) return false;
  if (solutions.count == Solutions::Several && GridSearch::Searches(digits)) {
    // Any solution of the digits shows what the candidates lack.
    SearchQuestion question;
    question.givens = digits.grid;
    question.limit = 1;
    question.budget = GridSearch::DefaultBudget(digits);
    solutions.solution = search_.Run(digits, digits.rules, question).first;
  }
  cells.clear();
  if (solutions.solution.size() != static_cast<std::size_t>(position.cellCount)) return true;
  for (int cell = 0; cell < position.cellCount; ++cell) {
    if (position.grid[cell] == 0 && !BigTest(position.cellCands[cell], solutions.solution[cell] - 1)) {
      cells.push_back(cell);
    }
  }
  return true;
}

Rater::StepsFound Rater::StepsAt(const Puzzle& position, std::size_t most) {
  Start(position, /*lines=*/true, DefaultBudget(position.gridSize), /*rebuild=*/false);
  StepsFound found;
  Puzzle& pz = scratch_.puzzle;
  for (const Rung& rung : rungs_) {
    if (StopRequested()) return {};
    if (OutOfTime()) {
      found.more = true;
      break;
    }
    pz = position;
    const auto take = [&](Find find) {
      RatedStep step{ValueOfFind(rung.worth, find.chain), rung.technique, std::move(find.line), std::move(find.cells),
                     std::move(find.change)};
      const auto same = std::find_if(found.steps.begin(), found.steps.end(),
                                     [&](const RatedStep& kept) { return SameChange(kept.change, step.change); });
      if (same == found.steps.end()) {
        found.steps.push_back(std::move(step));
      } else if (step.value < same->value) {
        *same = std::move(step);
      }
      return found.steps.size() < most;
    };
    FindRecorder recorder(position, pz, scratch_.lastStep, scratch_.lastChain, scratch_.stopRequested, take);
    DeductionContext ctx{pz,
                         recorder,
                         scratch_.Poller(),
                         scratch_.lastStep,
                         scratch_.lastChain,
                         /*verboseLog=*/true,
                         /*stopAtFirst=*/false};
    rung.run(ctx, rung.size);
    if (recorder.Full()) {
      scratch_.stopRequested = false;
      found.more = true;
      break;
    }
  }
  pz = position;
  std::stable_sort(found.steps.begin(), found.steps.end(),
                   [](const RatedStep& a, const RatedStep& b) { return a.value < b.value; });
  return found;
}

}  // namespace quillion
