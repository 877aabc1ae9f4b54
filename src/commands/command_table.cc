#include "commands/command_table.h"

#include "textio/puzzle_commands.h"

namespace quillion {

void ClickButton(Workbench& wb, Control button) {
  switch (button) {
    case Control::BPrintPuzzle:
      ShowActivePuzzle(wb);
      break;
    default:
      break;
  }
}

}  // namespace quillion
