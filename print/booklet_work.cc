// The solutions and ratings of a booklet, each worked out on a headless
// workbench of its own, so that printing leaves the caller's puzzle, history
// and log as they were.
#include "booklet_work.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "commands/command_table.h"
#include "grade/rating_scale.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "textio/puzzle_records.h"

namespace quillion {

namespace {

// A workbench that answers its stop function at every processing of events,
// as a click on Stop Reduce would.
struct BookletBench {
  HeadlessPanel panel;
  Workbench wb{panel, 1};
  BookletBench(const std::function<bool()>& stop, const StopBell* bell) {
    wb.ListenTo(bell);
    StartUp(wb);
    panel.SetChecked(Control::CheckSATSolver, true);
    wb.embeddedSolver = true;
    if (stop) {
      panel.OnEveryEvent([this, stop] {
        if (stop()) ClickButton(wb, Control::BStop);
      });
    }
  }
  // The record's box size, regions, rules and givens (no candidates, no notes).
  void Place(const PuzzleRecord& record) {
    if (wb.puzzle.boxRows != record.boxRows || wb.puzzle.boxCols != record.boxCols) {
      ChooseBoxSize(wb, record.boxRows, record.boxCols);
    }
    wb.regionLayout = record.regions;
    wb.extraRegions = record.extraRegions;
    wb.SetRuleSwitches(record.rules);
    PuzzleRecord givens = record;
    givens.grid = record.givens;
    givens.candidates.clear();
    givens.notes.clear();
    PlaceRecord(wb, givens);
    panel.TakeLines();
  }
};

bool Complete(const std::vector<std::uint16_t>& grid) {
  return !grid.empty() && std::find(grid.begin(), grid.end(), 0) == grid.end();
}

}  // namespace

std::string BookletRatingLine(const Rating& rating) {
  return "Rating " + RatingField(rating) + " (" + std::string(LevelName(LevelOf(rating.rating))) + ")";
}

std::vector<std::uint16_t> SolveForBooklet(const PuzzleRecord& record, const std::function<bool()>& stop,
                                           const StopBell* bell) {
  BookletBench bench(stop, bell);
  bench.Place(record);
  ClickButton(bench.wb, Control::BSATSolver);
  if (stop && stop()) return {};
  const std::vector<std::uint16_t>& grid = bench.wb.puzzle.grid;
  if (!Complete(grid)) return {};
  return grid;
}

bool PrepareBooklet(std::vector<BookletPuzzle>& puzzles, bool solutions, const std::function<bool()>& stop,
                    const StopBell* bell) {
  const auto stopped = [&stop] { return stop && stop(); };
  BookletBench bench(stop, bell);
  Rater rater(bench.wb);
  for (BookletPuzzle& puzzle : puzzles) {
    if (stopped()) return false;
    bench.Place(puzzle.record);
    bench.wb.stopRequested = false;
    Rating rating;
    {
      Workbench::BusyScope busy(bench.wb);
      rating = rater.Rate(bench.wb.puzzle, {.lines = false, .budget = kBookletRatingBudget});
    }
    switch (rating.verdict) {
      case RatingVerdict::Stopped:
        return false;
      case RatingVerdict::NoSolution:
      case RatingVerdict::Multiple:
        puzzle.rating = std::string(kBookletNotRated);
        break;
      case RatingVerdict::Unsettled:
        puzzle.rating = std::string(kBookletNotSettled);
        break;
      case RatingVerdict::Rated:
        puzzle.rating = BookletRatingLine(rating);
        if (solutions && Complete(rating.grid)) puzzle.solution = std::move(rating.grid);
        break;
    }
    if (solutions && puzzle.solution.empty()) puzzle.solution = SolveForBooklet(puzzle.record, stop, bell);
  }
  return !stopped();
}

bool PrepareBookletAside(Workbench& wb, std::vector<BookletPuzzle>& puzzles, bool solutions) {
  Workbench::BusyScope busy(wb);
  wb.stopRequested = false;
  std::vector<BookletPuzzle> work = puzzles;
  std::atomic<bool> stop = false;
  StopBell workBell;  // rung at every pass below: the work looks at the stop, and at the time, that often
  std::mutex mutex;
  std::condition_variable doneSignal;
  bool done = false;
  bool completed = false;
  std::thread worker([&] {
    const bool result = PrepareBooklet(
        work, solutions, [&stop] { return stop.load(std::memory_order_relaxed); }, &workBell);
    const std::lock_guard lock(mutex);
    completed = result;
    done = true;
    doneSignal.notify_one();
  });
  // Events run at least once, before the end is looked at: a stop that comes
  // then always counts, however quickly the work ends.
  for (;;) {
    wb.ProcessEvents();
    if (wb.stopRequested) stop = true;
    workBell.Ring();
    std::unique_lock lock(mutex);
    if (done) break;
    doneSignal.wait_for(lock, std::chrono::milliseconds(100), [&done] { return done; });
  }
  worker.join();
  const bool stopped = stop.load() || !completed;
  wb.stopRequested = false;
  if (stopped) return false;
  puzzles = std::move(work);
  return true;
}

}  // namespace quillion
