#include "display_check.h"

#include <string_view>
#include <vector>

namespace quillion {

namespace {

bool IsSet(const EnvLookup& env, const char* name) {
  const char* value = env(name);
  return value != nullptr && *value != '\0';
}

// The platform names of QT_QPA_PLATFORM: a ";"-separated list of fallbacks,
// each optionally followed by ":" and plugin options.
std::vector<std::string> PlatformNames(std::string_view setting) {
  std::vector<std::string> names;
  while (!setting.empty()) {
    const std::size_t end = setting.find(';');
    std::string_view entry = setting.substr(0, end);
    entry = entry.substr(0, entry.find(':'));
    if (!entry.empty()) names.emplace_back(entry);
    if (end == std::string_view::npos) break;
    setting.remove_prefix(end + 1);
  }
  return names;
}

bool IsWayland(const std::string& name) { return name.starts_with("wayland"); }

std::string HowToRun(const std::string& program) {
  return "run it under a virtual display with 'xvfb-run -a " + program +
         "', or with QT_QPA_PLATFORM=offscreen to run it without showing the window";
}

}  // namespace

std::optional<std::string> NoDisplayMessage(const std::string& program, const EnvLookup& env) {
  const bool x11 = IsSet(env, "DISPLAY");
  const bool wayland = IsSet(env, "WAYLAND_DISPLAY");
  const char* setting = env("QT_QPA_PLATFORM");
  const std::vector<std::string> names = PlatformNames(setting == nullptr ? "" : setting);

  bool reachable = names.empty() && (x11 || wayland);  // the default platform takes either
  for (const std::string& name : names) {
    if (name == "xcb") {
      reachable = reachable || x11;
    } else if (IsWayland(name)) {
      reachable = reachable || wayland;
    } else {
      reachable = true;  // offscreen, vnc, linuxfb, eglfs, ... need no display server
    }
  }
  if (reachable) return std::nullopt;
  return "quillion: no display found (DISPLAY and WAYLAND_DISPLAY are not set); " + HowToRun(program);
}

std::string WindowSystemFailedMessage(const std::string& program, const std::string& reason) {
  const std::string why = reason.empty() ? "" : " (" + reason + ")";
  return "quillion: the window system could not start" + why + "; " + HowToRun(program);
}

}  // namespace quillion
