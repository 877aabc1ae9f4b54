// Routes a click on a control of the window to its command. The window and
// the command-line companion both go through here, so a click means the same
// thing everywhere. A button whose command is not built yet does nothing.
// Every click ends by telling the panel that the puzzle may have changed, and
// a command that replaced the puzzle leaves the former one in the undo
// history.
#pragma once

#include "shell/panel.h"
#include "shell/workbench.h"

namespace quillion {

// Runs the handler of a click on a button, or on a check box or radio button
// that has one (the symmetry options; the control already shows its new
// state). Returns false for a control that starts nothing (yet).
bool ClickButton(Workbench& wb, Control button);

}  // namespace quillion
