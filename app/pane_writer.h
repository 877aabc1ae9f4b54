// Appends lines to the text pane quickly. Lines that come one after another
// (a printed 441 x 441 grid is 441 lines of 1808 characters) go into one edit
// block of the document, which is laid out once when the block is finished:
// at the next processing of events or, at the latest, when control returns
// to the event loop. The text is in the document at once either way.
#pragma once

#include <QObject>
#include <QTextCursor>
#include <string_view>

class QPlainTextEdit;

namespace quillion {

class PaneWriter : public QObject {
  Q_OBJECT

 public:
  explicit PaneWriter(QPlainTextEdit* pane);

  // Appends one line; an empty text is an empty line.
  void Append(std::string_view line);
  // Finishes the open block: lays it out and follows the output when the
  // view showed the last line.
  void Finish();

 private:
  bool ShowsLastLine() const;

  QPlainTextEdit* pane_;
  QTextCursor cursor_;
  bool writing_ = false;
  bool followOutput_ = false;
  // Whether the document's first line holds a line of ours; an empty
  // document has a first line that is free for the next one.
  bool firstLineUsed_ = false;
};

}  // namespace quillion
