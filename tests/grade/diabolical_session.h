// A headless session over one SE 7.2 puzzle of
// tests/data/9x9-se-diabolical-sample.txt, with its solution: the tests of
// the window's hints and of the solution path walk it, undoably.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "textio/puzzle_commands.h"

namespace quillion::testing {

inline const std::string kDiabolical =
    "083020090000800100029300008000098700070000060006740000300006980002005000010030540";
inline const std::string kDiabolicalSolution =
    "183524697547869123629317458235698714471253869896741235354176982962485371718932546";

// The puzzle pasted, its lines taken, the undo history on.
struct DiabolicalSession {
  HeadlessPanel panel;
  Workbench wb{panel, 1};
  explicit DiabolicalSession(const std::string& puzzle = kDiabolical) {
    StartUp(wb);
    wb.history.Enable();
    EXPECT_TRUE(PastePuzzle(wb, puzzle));
    panel.TakeLines();
  }
};

}  // namespace quillion::testing
