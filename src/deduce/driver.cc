#include "deduce/driver.h"

#include <algorithm>

#include "deduce/workbench_context.h"
#include "search/grid_search.h"

namespace quillion {

namespace {

constexpr Method kSizedMethods[] = {Method::HiddenTuples, Method::NakedTuples, Method::Fish};

// The largest of the three size limits.
int LargestSizeLimit(const Workbench& wb) {
  return std::max({wb.SpinValue(Control::SpinEditMaxHiddenTuple), wb.SpinValue(Control::SpinEditMaxNakedTuple),
                   wb.SpinValue(Control::SpinEditMaxFish)});
}

// Whether the puzzle is known to have one solution, for the techniques that
// lean on it: counted (a search of a few milliseconds at most) only when one
// of them is switched on. The candidates only lose what no solution holds
// while the driver runs, so the answer holds to its end.
bool UniquenessKnown(const Workbench& wb, std::span<const Technique> techniques) {
  const bool wanted = std::any_of(techniques.begin(), techniques.end(), [&](const Technique& t) {
    return (t.method == Method::Uniqueness || t.method == Method::BUG) && wb.IsChecked(SwitchOf(t.method));
  });
  if (!wanted || !GridSearch::Searches(wb.puzzle)) return false;
  GridSearch search;
  return search.Count(wb.puzzle, GridSearch::DefaultBudget(wb.puzzle)).count == SolutionCount::One;
}

// One pass of the driver: progress is measured against the eliminated-
// candidate count taken when the pass started.
class Pass {
 public:
  Pass(Workbench& wb, std::span<const Technique> techniques, bool stepwise, bool uniquenessKnown)
      : wb_(wb),
        techniques_(techniques),
        stepwise_(stepwise),
        uniquenessKnown_(uniquenessKnown),
        snapshot_(wb.puzzle.candCount) {}

  int Snapshot() const { return snapshot_; }
  bool Progress() const { return wb_.puzzle.candCount > snapshot_; }

  // Runs the techniques of the method at size k, when its switch is on and,
  // for tuples and fish, its size limit reaches k. Returns true when the
  // stepwise form with verboseLog set must restart after one of the calls.
  bool RunMethod(Method method, int k) {
    if (!wb_.IsChecked(SwitchOf(method))) return false;
    if (const auto limit = SizeLimitOf(method); limit && wb_.SpinValue(*limit) < k) return false;
    for (const Technique& t : techniques_) {
      if (t.method != method) continue;
      RunOnWorkbench(wb_, t.run, k);
      if (stepwise_ && wb_.verboseLog && Progress()) return true;
    }
    return false;
  }

  // This project's own techniques, in the order of the table, each whose
  // switch is on; one with a size limit at every size from 2 up to it.
  // Returns true when the stepwise form with verboseLog set must restart.
  bool RunOwnMethods() {
    for (const Technique& t : techniques_) {
      if (!IsOwnMethod(t.method) || !wb_.IsChecked(SwitchOf(t.method))) continue;
      const auto limit = SizeLimitOf(t.method);
      const int first = limit ? 2 : 0;
      const int last = limit ? wb_.SpinValue(*limit) : 0;
      for (int k = first; k <= last; ++k) {
        RunOnWorkbench(wb_, t.run, k, uniquenessKnown_);
        if (stepwise_ && wb_.verboseLog && Progress()) return true;
      }
    }
    return false;
  }

  // The tuples and fish, size by size from 2 up to maxSize, all methods of one
  // size before the next. Returns true when the pass must restart.
  bool RunSizes(int maxSize) {
    for (int k = 2; k <= maxSize; ++k) {
      for (Method m : kSizedMethods) {
        if (RunMethod(m, k)) return true;
      }
      if (Progress()) return true;
    }
    return false;
  }

 private:
  Workbench& wb_;
  std::span<const Technique> techniques_;
  bool stepwise_;
  bool uniquenessKnown_;
  int snapshot_;
};

}  // namespace

int RunDeduction(Workbench& wb, std::span<const Technique> techniques) {
  Workbench::BusyScope busy(wb);
  const Puzzle& pz = wb.puzzle;
  wb.verboseLog = false;
  const int maxSize = LargestSizeLimit(wb);
  const bool unique = UniquenessKnown(wb, techniques);
  for (;;) {
    wb.ProcessEvents();
    Pass pass(wb, techniques, /*stepwise=*/false, unique);
    pass.RunMethod(Method::HiddenSingles, 0);
    if (pass.Progress()) continue;
    pass.RunMethod(Method::NakedSingles, 0);
    if (pass.Progress()) continue;
    pass.RunMethod(Method::BoxLine, 0);
    if (pass.Progress()) continue;
    if (pass.RunSizes(maxSize)) continue;
    pass.RunOwnMethods();
    if (pass.Progress()) continue;
    // Only an event handler could change the count here.
    wb.ProcessEvents();
    if (pz.candCount != pass.Snapshot() && pz.candCount != pz.varCount) continue;
    return pz.cellCount - pz.placedCount;
  }
}

bool RunDeductionStepwise(Workbench& wb, std::span<const Technique> techniques) {
  Workbench::BusyScope busy(wb);
  const Puzzle& pz = wb.puzzle;
  wb.verboseLog = wb.stopAtFirst = wb.IsChecked(Control::CheckVerbose);
  wb.lastStep = {};
  const int maxSize = LargestSizeLimit(wb);
  const bool unique = UniquenessKnown(wb, techniques);
  for (;;) {
    if (wb.stopRequested) return false;
    wb.ProcessEvents();
    Pass pass(wb, techniques, /*stepwise=*/true, unique);
    // The naked singles follow productive hidden singles in the same pass
    // unless every find is to be shown on its own.
    if (pass.RunMethod(Method::HiddenSingles, 0)) continue;
    if (pass.RunMethod(Method::NakedSingles, 0) || pass.Progress()) continue;
    if (pass.RunMethod(Method::BoxLine, 0) || pass.Progress()) continue;
    if (pass.RunSizes(maxSize)) continue;
    if (pass.RunOwnMethods() || pass.Progress()) continue;
    if (pz.candCount == pass.Snapshot() || pz.candCount == pz.varCount) return true;
  }
}

int RunDeduction(Workbench& wb) { return RunDeduction(wb, AllTechniques()); }

bool RunDeductionStepwise(Workbench& wb) { return RunDeductionStepwise(wb, AllTechniques()); }

}  // namespace quillion
