// The controls of a long command that a click on its own button stops (Solve,
// Random Grid). While it runs the button reads "Abort" and stays enabled, so
// that the click can come, and the box-size controls are disabled, since the
// command works on the puzzle of this size.
#pragma once

#include <string>
#include <string_view>

#include "shell/panel.h"
#include "shell/workbench.h"

namespace quillion {

// Sets the controls up for the run, and puts the button's caption and enabled
// state and the box-size controls back as they were however the command ends:
// at its end, stopped by Abort or by Stop Reduce (also in the middle of a
// deduction, or when the window closes), after a failed or refused solver
// run, or when an exception leaves it.
class AbortCaptionScope {
 public:
  AbortCaptionScope(Panel& panel, Control button);
  ~AbortCaptionScope();
  AbortCaptionScope(const AbortCaptionScope&) = delete;
  AbortCaptionScope& operator=(const AbortCaptionScope&) = delete;

 private:
  Panel& panel_;
  Control button_;
  std::string caption_;
  bool buttonEnabled_;
  bool rowEnabled_;
  bool colEnabled_;
};

// The first thing a click on such a button does. While the button reads
// "Abort" the click stops the running command (as Stop Reduce does) and the
// controls show the stop at once, the command's scope puts them back when it
// ends; while another command runs it does nothing. False in both cases;
// true when the command is to start (the variant switches read, no stop
// pending).
bool StartsAbortableCommand(Workbench& wb, Control button, std::string_view caption);

// Enables or disables both box-size controls.
void SetBoxSizeEnabled(Panel& panel, bool enabled);

}  // namespace quillion
