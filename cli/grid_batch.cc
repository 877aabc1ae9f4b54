#include "grid_batch.h"

#include <iostream>
#include <set>

#include "generate/default_grid.h"
#include "generate/random_grid.h"
#include "generate/shuffle_grid.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"
#include "textio/reader.h"

namespace quillion::cli {

namespace {

// A batch gives different grids: a random grid given before is searched for
// again, up to this many times in a row (shapes with a handful of grids,
// such as 1x2 boxes, then repeat).
constexpr int kMaxRepeats = 100;

// A refusal writes its message between empty lines; standard error gets the message.
int Refused(HeadlessPanel& panel) {
  for (const std::string& line : panel.TakeLines()) {
    if (!line.empty()) std::cerr << "quillion-cli: " << line << '\n';
  }
  return 2;
}

}  // namespace

bool CreatesGrid(const std::string& command) {
  return command == "random-grid" || command == "default-grid" || command == "few-clues";
}

int RunCreateBatch(const CliOptions& o, HeadlessPanel& panel, Workbench& wb) {
  int status = 0;
  std::set<std::string> given;
  for (int k = 0; k < o.count; ++k) {
    wb.solverFailed = false;
    if (o.command == "random-grid") {
      RandomGridOutcome outcome;
      int repeats = 0;
      do {
        outcome = BCreateClick(wb);
        if (outcome == RandomGridOutcome::Refused) return Refused(panel);
        panel.TakeLines();
      } while (outcome == RandomGridOutcome::Created && !given.insert(OneLineForm(wb.puzzle)).second &&
               ++repeats < kMaxRepeats);
      if (outcome != RandomGridOutcome::Created) break;  // stopped: no grid to print
    } else if (o.command == "few-clues") {
      if (!BLowClueGridClick(wb)) return Refused(panel);
      panel.TakeLines();
    } else {
      BDefaultClick(wb);
      panel.TakeLines();
      if (wb.solverFailed) {
        std::cerr << "quillion-cli: " << wb.solverMessage << '\n';
        status = 1;
      }
      if (wb.stopRequested) break;
    }
    std::cout << OneLineForm(wb.puzzle) << '\n';
  }
  return status;
}

int RunShuffleBatch(const std::string& text, HeadlessPanel& panel, Workbench& wb) {
  for (const std::string& line : SplitLines(text)) {
    if (line.empty() || line[0] == '#') continue;
    const bool read = PastePuzzle(wb, line);
    if (read) BPermuteClick(wb);
    panel.TakeLines();
    std::cout << (read ? OneLineForm(wb.puzzle) : "rejected") << '\n';
  }
  return 0;
}

}  // namespace quillion::cli
