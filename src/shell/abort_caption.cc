#include "shell/abort_caption.h"

#include "shell/controls.h"

namespace quillion {

AbortCaptionScope::AbortCaptionScope(Panel& panel, Control button)
    : panel_(panel),
      button_(button),
      caption_(panel.Caption(button)),
      buttonEnabled_(panel.IsEnabled(button)),
      rowEnabled_(panel.IsEnabled(Control::SpinEditRow)),
      colEnabled_(panel.IsEnabled(Control::SpinEditCol)) {
  panel_.SetCaption(button_, kAbortCaption);
  panel_.SetEnabled(button_, true);
  SetBoxSizeEnabled(panel_, false);
}

AbortCaptionScope::~AbortCaptionScope() {
  panel_.SetCaption(button_, caption_);
  panel_.SetEnabled(button_, buttonEnabled_);
  panel_.SetEnabled(Control::SpinEditRow, rowEnabled_);
  panel_.SetEnabled(Control::SpinEditCol, colEnabled_);
}

bool StartsAbortableCommand(Workbench& wb, Control button, std::string_view caption) {
  Panel& panel = wb.panel;
  if (panel.Caption(button) == kAbortCaption) {
    wb.stopRequested = true;
    panel.SetCaption(button, caption);
    SetBoxSizeEnabled(panel, true);
    return false;
  }
  if (wb.IsBusy()) return false;
  wb.SyncVariants();
  wb.stopRequested = false;
  return true;
}

void SetBoxSizeEnabled(Panel& panel, bool enabled) {
  panel.SetEnabled(Control::SpinEditRow, enabled);
  panel.SetEnabled(Control::SpinEditCol, enabled);
}

}  // namespace quillion
