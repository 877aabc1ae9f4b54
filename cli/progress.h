// The progress line of a batch run on a terminal: one line on standard
// error, redrawn in place, with the puzzles done, the rate and the time
// left. When standard error is no terminal, nothing is written.
//
//   1234/5000 puzzles  812.3/s  0:04 left
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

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

  // The text of the line for done of total after seconds.
  static std::string Line(int done, int total, double seconds, const std::string& unit);

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kRedraw{100};

  void Draw(int done);

  const int total_;
  const std::string unit_;
  const bool enabled_;
  bool visible_ = false;
  bool finished_ = false;
  Clock::time_point start_ = Clock::now();
  Clock::time_point lastDraw_{};
};

}  // namespace quillion::cli
