// Routes a click on a button of the window to its command. The window and the
// command-line companion both go through here, so a click means the same
// thing everywhere. A button whose command is not built yet does nothing.
#pragma once

#include "shell/panel.h"
#include "shell/workbench.h"

namespace quillion {

// Returns false for a control that starts no command (yet).
bool ClickButton(Workbench& wb, Control button);

}  // namespace quillion
