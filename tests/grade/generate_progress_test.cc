// The progress line of a puzzle being generated (the window's and
// quillion-cli's): nothing before the first report or within the first
// second, then the last report, at most every two seconds.
#include "grade/generate_progress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillion {
namespace {

using std::chrono::milliseconds;

TEST(GenerateProgressTest, FirstLineAfterASecondThenEveryTwo) {
  const GenerateProgress::Clock::time_point start{};
  GenerateProgress progress(2000, start);
  EXPECT_EQ(progress.LineWhenDue(start + milliseconds(1500)), std::nullopt);  // nothing reported yet
  progress.Report(1, 412);
  EXPECT_EQ(progress.LineWhenDue(start + milliseconds(999)), std::nullopt);
  EXPECT_EQ(progress.LineWhenDue(start + milliseconds(1000)), "Attempt 1 of 2000, 412 givens left, 1 s.");
  progress.Report(3, 380);
  EXPECT_EQ(progress.LineWhenDue(start + milliseconds(2999)), std::nullopt);
  EXPECT_EQ(progress.LineWhenDue(start + milliseconds(3000)), "Attempt 3 of 2000, 380 givens left, 3 s.");
  // A late look writes the line at once, and the next comes two seconds after it.
  EXPECT_EQ(progress.LineWhenDue(start + milliseconds(7400)), "Attempt 3 of 2000, 380 givens left, 7 s.");
  EXPECT_EQ(progress.LineWhenDue(start + milliseconds(9300)), std::nullopt);
  EXPECT_EQ(progress.LineWhenDue(start + milliseconds(9400)), "Attempt 3 of 2000, 380 givens left, 9 s.");
}

}  // namespace
}  // namespace quillion
