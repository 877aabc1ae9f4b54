#include "shell/elapsed_time.h"

#include <charconv>
#include <clocale>

namespace quillion {

std::string ElapsedText(long long milliseconds) {
  char text[64];
  const double seconds = static_cast<double>(milliseconds) / 1000.0;
  const auto end = std::to_chars(text, text + sizeof text, seconds, std::chars_format::general, 15).ptr;
  std::string result(text, end);
  // to_chars always writes '.'; the window runs in the user's locale (Qt sets
  // it at start), the command-line companion in the C locale.
  const char* separator = std::localeconv()->decimal_point;
  if (separator != nullptr && separator[0] != '\0' && std::string_view(separator) != ".") {
    if (const auto dot = result.find('.'); dot != std::string::npos) result.replace(dot, 1, separator);
  }
  return result;
}

std::string ElapsedSince(TickClock::time_point start) {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(TickClock::now() - start);
  return ElapsedText(elapsed.count());
}

}  // namespace quillion
