#include "shell/stop_bell.h"

#include <system_error>

namespace quillion {

BellTicker::BellTicker(StopBell& bell, std::chrono::milliseconds interval) {
  try {
    thread_ = std::thread([this, &bell, interval] {
      std::unique_lock lock(mutex_);
      while (!wake_.wait_for(lock, interval, [this] { return ending_; })) bell.Ring();
    });
  } catch (const std::system_error&) {
    // No thread: no ticks.
  }
}

BellTicker::~BellTicker() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

}  // namespace quillion
