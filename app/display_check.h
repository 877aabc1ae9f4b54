// Whether the window can open at all: on Linux the default window system
// needs an X11 or Wayland display. Checked before the toolkit starts, so a
// missing display gives one clear line instead of a toolkit abort.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quillion {

// Looks up an environment variable; nullptr when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// The one line to print when no display can be reached with the platform
// that QT_QPA_PLATFORM chooses (or the default one), else nothing. program is
// the command as the user ran it, to show how to start it under Xvfb.
std::optional<std::string> NoDisplayMessage(const std::string& program, const EnvLookup& env);

// The line to print when the window system failed to start although a
// display seemed to be set (a stale DISPLAY, an unknown platform); reason is
// the toolkit's first complaint, if any.
std::string WindowSystemFailedMessage(const std::string& program, const std::string& reason);

}  // namespace quillion
