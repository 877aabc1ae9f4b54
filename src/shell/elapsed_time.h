// Durations as the workbench writes them: seconds in the general decimal
// form with up to 15 significant digits and no trailing zeros ("0", "0.047",
// "2.5"), with the decimal separator of the user's locale.
#pragma once

#include <chrono>
#include <string>

namespace quillion {

using TickClock = std::chrono::steady_clock;

// The text of a duration given in milliseconds.
std::string ElapsedText(long long milliseconds);

// The text of the time since start, counted in whole milliseconds.
std::string ElapsedSince(TickClock::time_point start);

}  // namespace quillion
