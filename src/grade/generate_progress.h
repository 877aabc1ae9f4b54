// The progress line of a puzzle being generated, one text and one timing for
// the window's Generate puzzle and quillion-cli generate: the attempt and
// the givens last reported, due after the first second and then every two.
//
//   Attempt 3 of 2000, 412 givens left, 5 s.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quillion {

// "Attempt 3 of 2000, 412 givens left, 5 s."
std::string ProgressLine(int attempt, int attempts, int givens, const std::string& seconds);

class GenerateProgress {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kFirstLine{1};
  static constexpr std::chrono::seconds kEvery{2};

  // attempts: how many the run makes at most; start: when it started.
  explicit GenerateProgress(int attempts, Clock::time_point start = Clock::now())
      : attempts_(attempts), start_(start), due_(start + kFirstLine) {}

  // As an attempt starts, and as it removes givens.
  void Report(int attempt, int givens) {
    attempt_ = attempt;
    givens_ = givens;
  }
  // The line of the last report when one is due at now (the next is then
  // due kEvery later); none before the first report.
  std::optional<std::string> LineWhenDue(Clock::time_point now = Clock::now());

 private:
  int attempts_ = 0;
  int attempt_ = 0;  // 0: nothing reported yet
  int givens_ = 0;
  Clock::time_point start_;
  Clock::time_point due_;
};

}  // namespace quillion
