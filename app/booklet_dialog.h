// The choices of PDF...: puzzles a page (1, 2, 4 or 6), the paper (A4 or
// Letter), solution pages, and a title at the top of every page, as
// quillion-cli pdf takes them (--per-page, --paper, --solutions, --title).
#pragma once

#include <QDialog>

#include "booklet.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace quillion {

class BookletDialog : public QDialog {
  Q_OBJECT

 public:
  explicit BookletDialog(const BookletOptions& options, QWidget* parent = nullptr);

  // The options shown, the others (the P groups' tint) as given.
  BookletOptions Options() const;

  QComboBox* PerPage() const { return perPage_; }
  QComboBox* PaperChoice() const { return paper_; }
  QCheckBox* Solutions() const { return solutions_; }
  QLineEdit* Title() const { return title_; }

 private:
  BookletOptions given_;
  QComboBox* perPage_;
  QComboBox* paper_;
  QCheckBox* solutions_;
  QLineEdit* title_;
};

// Shows the dialog with options; false when cancelled, else options are those chosen.
bool ChooseBookletOptions(QWidget* parent, BookletOptions& options);

}  // namespace quillion
