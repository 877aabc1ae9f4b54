/*
 * Paces progress lines by the times passed in, building each from the attempt and givens last
 * reported.
 */
#include "grade/generate_progress.h"

namespace quillion {

std::string ProgressLine(int attempt, int attempts, int givens, const std::string& seconds) {
  return "Attempt " + std::to_string(attempt) + " of " + std::to_string(attempts) + ", " + std::to_string(givens) +
         " givens left, " + seconds + " s.";
}

std::optional<std::string> GenerateProgress::LineWhenDue(Clock::time_point now) {
  if (attempt_ == 0 || now < due_) return std::nullopt;
  // Counted from now, not from the old due time: a call at 6 s gives one line and the next at 8 s.
  due_ = now + kEvery;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - start_).count();
  return ProgressLine(attempt_, attempts_, givens_, std::to_string(seconds));
}

}  // namespace quillion
