// The progress line of a batch run on a terminal: one line on standard
// error, redrawn in place, with the puzzles done, the rate and the time
// left, and for generate the attempts of the puzzle that the output waits
// for once it has taken a second. When standard error is no terminal,
// nothing is written.
//
//   1234/5000 puzzles  812.3/s  0:04 left
//   0/1 puzzles  0.0/s    Attempt 3 of 2000, 412 givens left, 5 s.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "grade/generate_progress.h"

namespace quillion::cli {

class Progress {
 public:
  // total: the puzzles of the run; unit: what they are called ("puzzles", "grids").
  // With wanted false nothing is ever written (a library call that was not
  // asked for a progress line).
  Progress(int total, std::string unit, bool wanted = true);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  bool Shown() const { return enabled_; }
  // done puzzles so far; redraws the line at most every kRedraw.
  void Update(int done);
  // Takes the line away before other text goes to the terminal; the next
  // Update draws it again.
  void Hide();
  // The final state, left on its own line.
  void Finish(int done);

  // More text after the line at each drawing (none when it gives "").
  void SetDetail(std::function<std::string()> detail) { detail_ = std::move(detail); }

  // The text of the line for done of total after seconds.
  static std::string Line(int done, int total, double seconds, const std::string& unit);

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kRedraw{100};

  void Draw(int done);

  const int total_;
  const std::string unit_;
  std::function<std::string()> detail_;
  const bool enabled_;
  bool visible_ = false;
  bool finished_ = false;
  Clock::time_point start_ = Clock::now();
  Clock::time_point lastDraw_{};
};

// The attempts of the puzzles that the workers are making, for the progress
// line: each worker reports into a slot of its own (on its own thread), and
// the line shows the earliest item still running, by that item's own timing
// (grade/generate_progress.h): nothing in its first second, then its last
// report every two.
class AttemptBoard {
 public:
  using Clock = GenerateProgress::Clock;

  // slots: one per worker; attempts: how many a puzzle takes at most.
  AttemptBoard(int slots, int attempts);

  void Start(int slot, int item, Clock::time_point now = Clock::now());
  void Report(int slot, int attempt, int givens);
  void End(int slot);

  // The line of the earliest running item, as last due; "" when there is none yet.
  std::string Line(Clock::time_point now = Clock::now());

 private:
  struct Slot {
    int item = -1;  // -1: none running
    GenerateProgress progress{0};
    std::string shown;
  };

  std::mutex mutex_;
  std::vector<Slot> slots_;
  const int attempts_;
};

}  // namespace quillion::cli
