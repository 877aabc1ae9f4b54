// The stop bell: a workbench that listens to it lets events run at the first
// poll after a ring, however few polls came since events last ran, and once
// only; a ticker rings it while it lives.
#include "shell/stop_bell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "shell/headless_panel.h"
#include "shell/workbench.h"

namespace quillion {
namespace {

TEST(StopBell, APollAfterARingLetsEventsRunOnce) {
  HeadlessPanel panel;
  Workbench wb(panel, 1);
  StopBell bell;
  wb.ListenTo(&bell);
  bool clicked = false;
  panel.OnEveryEvent([&] { wb.stopRequested = clicked; });
  EXPECT_FALSE(wb.PollStopRequest());
  EXPECT_EQ(panel.EventPasses(), 0);

  clicked = true;
  bell.Ring();
  EXPECT_TRUE(wb.PollStopRequest());  // the first poll after the ring
  EXPECT_EQ(panel.EventPasses(), 1);
  for (int i = 0; i < 10; ++i) wb.PollStopRequest();
  EXPECT_EQ(panel.EventPasses(), 1);  // heard already

  // A ring while events run is heard at the next poll.
  panel.OnEveryEvent([&] {
    if (panel.EventPasses() == 2) bell.Ring();
  });
  bell.Ring();
  wb.PollStopRequest();
  wb.PollStopRequest();
  EXPECT_EQ(panel.EventPasses(), 3);
}

TEST(StopBell, TheTickerRingsWhileItLives) {
  StopBell bell;
  unsigned rings = 0;
  {
    const BellTicker ticker(bell, std::chrono::milliseconds(5));
    ASSERT_TRUE(ticker.Ticks());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (bell.Rings() < 3 && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(bell.Rings(), 3u);
  }
  rings = bell.Rings();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(bell.Rings(), rings);
}

}  // namespace
}  // namespace quillion
