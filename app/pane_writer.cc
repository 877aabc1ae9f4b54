#include "pane_writer.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

#include "qt_text.h"

namespace quillion {

PaneWriter::PaneWriter(QPlainTextEdit* pane) : QObject(pane), pane_(pane), cursor_(pane->document()) {
  // Once the user has emptied the pane, the next line goes into its first line again.
  connect(pane->document(), &QTextDocument::contentsChanged, this, [this] {
    if (!writing_ && pane_->document()->isEmpty()) firstLineUsed_ = false;
  });
}

void PaneWriter::Append(std::string_view line) {
  if (!writing_) {
    writing_ = true;
    followOutput_ = ShowsLastLine();
    cursor_.movePosition(QTextCursor::End);
    cursor_.beginEditBlock();
    QTimer::singleShot(0, this, &PaneWriter::Finish);
  }
  if (firstLineUsed_ || !pane_->document()->isEmpty()) cursor_.insertBlock();
  firstLineUsed_ = true;
  cursor_.insertText(ToQString(line));
}

// Keys that scroll by moving the text cursor (Ctrl+End, Page Down) stop as
// soon as the last line is in sight, which can be a step short of the scroll
// bar's maximum: the maximum alone would take such a view for one scrolled
// back to read.
bool PaneWriter::ShowsLastLine() const {
  const QScrollBar* bar = pane_->verticalScrollBar();
  if (bar->value() == bar->maximum()) return true;
  const QTextCursor bottom = pane_->cursorForPosition(QPoint(0, pane_->viewport()->height() - 1));
  return bottom.blockNumber() == pane_->document()->blockCount() - 1;
}

void PaneWriter::Finish() {
  if (!writing_) return;
  cursor_.endEditBlock();
  writing_ = false;
  if (followOutput_) {
    QScrollBar* bar = pane_->verticalScrollBar();
    bar->setValue(bar->maximum());
  }
}

}  // namespace quillion
