// What a booklet needs besides the givens: each puzzle's solution and its
// rating line, worked out before any page is painted.
//
// Rating a puzzle at large sizes, or solving a 36x36 grid, can take seconds,
// so a collection can take long: PrepareBooklet asks its stop function as it
// goes, and PrepareBookletAside runs it on a worker thread while the window's
// thread lets events run, so that the window stays live and a stop click
// ends the work before anything is printed.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "booklet.h"
#include "grade/rater.h"
#include "model/puzzle_record.h"
#include "shell/workbench.h"

namespace quillion {

// The time the rater has for one puzzle of a booklet. A puzzle that needs
// more gets the value of its hardest step so far, marked '+' as rate marks it.
inline constexpr std::chrono::milliseconds kBookletRatingBudget{2000};

// The line for a puzzle that has no solution, or more than one.
inline constexpr std::string_view kBookletNotRated = "Not rated: no unique solution";
// The line for a puzzle whose solutions were not counted in its time budget.
inline constexpr std::string_view kBookletNotSettled = "Not rated: uniqueness not settled";

// The pane's line when a stop ended the work.
inline constexpr std::string_view kBookletStopped = "Booklet stopped: nothing printed.";

// "Rating 2.0 (Medium)": the rating and the level as rate words them.
std::string BookletRatingLine(const Rating& rating);

// The solution that the Solve command finds with the solver in this process,
// on a workbench of its own, for the record's givens under its rules; empty
// when it finds none (the givens contradict each other) or stop said yes.
// The workbench listens to bell (stop_bell.h), when given.
std::vector<std::uint16_t> SolveForBooklet(const PuzzleRecord& record, const std::function<bool()>& stop = {},
                                           const StopBell* bell = nullptr);

// Fills in every puzzle's rating line (kBookletNotRated for a puzzle without
// a unique solution) and, with solutions set, its solution: the rater's for
// a unique puzzle, else the Solve command's. stop is asked between puzzles
// and while one is worked on, at once whenever bell rings; once it says yes
// the work ends and the result is false.
bool PrepareBooklet(std::vector<BookletPuzzle>& puzzles, bool solutions, const std::function<bool()>& stop = {},
                    const StopBell* bell = nullptr);

// PrepareBooklet on a worker thread. Meanwhile this thread holds the
// workbench busy and lets its events run (at least every 100 ms); a stop
// request of the workbench (Stop Reduce, or a click that the caller turns
// into one) ends the work. False when stopped: the puzzles are then as they
// were, and nothing is to be printed.
bool PrepareBookletAside(Workbench& wb, std::vector<BookletPuzzle>& puzzles, bool solutions);

}  // namespace quillion
