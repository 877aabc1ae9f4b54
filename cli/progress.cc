#include "progress.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace quillion::cli {

namespace {

void Write(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

// "0:07", "12:03", "2:05:09"
std::string ClockText(double seconds) {
  const long total = std::lround(std::max(0.0, seconds));
  const long h = total / 3600, m = total / 60 % 60, s = total % 60;
  char text[32];
  if (h > 0) {
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", h, m, s);
  } else {
    std::snprintf(text, sizeof text, "%ld:%02ld", m, s);
  }
  return text;
}

}  // namespace

Progress::Progress(int total, std::string unit, bool wanted)
    : total_(total), unit_(std::move(unit)), enabled_(wanted && ::isatty(STDERR_FILENO) == 1) {}

Progress::~Progress() { Hide(); }

std::string Progress::Line(int done, int total, double seconds, const std::string& unit) {
  char text[128];
  const double rate = seconds > 0 ? done / seconds : 0;
  std::string tail;
  if (done >= total) {
    tail = "done in " + ClockText(seconds);
  } else if (done > 0) {
    tail = ClockText((total - done) / rate) + " left";
  }
  std::snprintf(text, sizeof text, "%d/%d %s  %.1f/s  %s", done, total, unit.c_str(), rate, tail.c_str());
  return text;
}

void Progress::Update(int done) {
  if (!enabled_ || finished_) return;
  const Clock::time_point now = Clock::now();
  if (visible_ && now - lastDraw_ < kRedraw) return;
  Draw(done);
}

void Progress::Draw(int done) {
  lastDraw_ = Clock::now();
  const double seconds = std::chrono::duration<double>(lastDraw_ - start_).count();
  std::string text = "\r";
  text += Line(done, total_, seconds, unit_);
  if (detail_) {
    if (const std::string detail = detail_(); !detail.empty()) text += "  " + detail;
  }
  text += "\x1b[K";  // clears what a longer line left
  Write(text);
  visible_ = true;
}

void Progress::Hide() {
  if (!visible_) return;
  Write("\r\x1b[K");
  visible_ = false;
}

void Progress::Finish(int done) {
  if (!enabled_ || finished_) return;
  detail_ = nullptr;
  Draw(done);
  Write("\n");
  visible_ = false;
  finished_ = true;
}

AttemptBoard::AttemptBoard(int slots, int attempts)
    : slots_(static_cast<std::size_t>(std::max(0, slots))), attempts_(attempts) {}

void AttemptBoard::Start(int slot, int item, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  slots_[static_cast<std::size_t>(slot)] = {item, GenerateProgress(attempts_, now), ""};
}

void AttemptBoard::Report(int slot, int attempt, int givens) {
  const std::lock_guard lock(mutex_);
  slots_[static_cast<std::size_t>(slot)].progress.Report(attempt, givens);
}

void AttemptBoard::End(int slot) {
  const std::lock_guard lock(mutex_);
  slots_[static_cast<std::size_t>(slot)].item = -1;
}

std::string AttemptBoard::Line(Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  Slot* earliest = nullptr;
  for (Slot& slot : slots_) {
    if (slot.item >= 0 && (earliest == nullptr || slot.item < earliest->item)) earliest = &slot;
  }
  if (earliest == nullptr) return "";
  if (std::optional<std::string> line = earliest->progress.LineWhenDue(now)) earliest->shown = std::move(*line);
  return earliest->shown;
}

}  // namespace quillion::cli
