#include "commands/command_table.h"

#include "textio/puzzle_commands.h"

namespace quillion {

bool ClickButton(Workbench& wb, Control button) {
  switch (button) {
    case Control::BPrintPuzzle:
      ShowActivePuzzle(wb);
      return true;
    default:
      return false;
  }
}

}  // namespace quillion
