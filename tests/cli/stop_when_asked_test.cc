// A stop (Ctrl+C, SIGTERM) ends the whole run of quillion-cli, not only the
// command in hand: a command that ends on it and clears the request (a
// reduction does) leaves it to the next one, so that generate's rating after
// a stopped reduction stops too.
#include <gtest/gtest.h>

#include "session_setup.h"
#include "shell/headless_panel.h"
#include "shell/workbench.h"
#include "stop_signals.h"

namespace quillion {
namespace {

TEST(StopWhenAsked, AStopOutlivesTheCommandThatEndedOnIt) {
  HeadlessPanel panel;
  Workbench wb(panel, 1);
  cli::StopWhenAsked(panel, wb);
  wb.ProcessEvents();
  EXPECT_FALSE(wb.stopRequested) << "no stop has come";
  cli::RequestStop();
  wb.ProcessEvents();
  EXPECT_TRUE(wb.stopRequested);
  wb.stopRequested = false;  // a reduction ends on the stop
  wb.ProcessEvents();
  EXPECT_TRUE(wb.stopRequested) << "the next command sees the stop at its first events";
}

}  // namespace
}  // namespace quillion
