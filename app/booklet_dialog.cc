#include "booklet_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "qt_text.h"

namespace quillion {

BookletDialog::BookletDialog(const BookletOptions& options, QWidget* parent)
    : QDialog(parent),
      given_(options),
      perPage_(new QComboBox),
      paper_(new QComboBox),
      solutions_(new QCheckBox(QStringLiteral("Solution pages at the end"))),
      title_(new QLineEdit) {
  setObjectName(QStringLiteral("BookletDialog"));
  setWindowTitle(QStringLiteral("PDF booklet"));
  for (int n : kPerPageChoices) {
    perPage_->addItem(QString::number(n), n);
    if (n == options.perPage) perPage_->setCurrentIndex(perPage_->count() - 1);
  }
  paper_->addItem(QStringLiteral("A4"), static_cast<int>(Paper::A4));
  paper_->addItem(QStringLiteral("Letter"), static_cast<int>(Paper::Letter));
  paper_->setCurrentIndex(options.paper == Paper::Letter ? 1 : 0);
  solutions_->setChecked(options.solutions);
  title_->setText(ToQString(options.title));
  title_->setPlaceholderText(QStringLiteral("none"));
  perPage_->setToolTip(QStringLiteral("A grid above 16x16 gets a page of its own"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Puzzles a page"), perPage_);
  form->addRow(QStringLiteral("Paper"), paper_);
  form->addRow(QString(), solutions_);
  form->addRow(QStringLiteral("Title"), title_);
  form->addRow(buttons);
}

BookletOptions BookletDialog::Options() const {
  BookletOptions options = given_;
  options.perPage = perPage_->currentData().toInt();
  options.paper = static_cast<Paper>(paper_->currentData().toInt());
  options.solutions = solutions_->isChecked();
  options.title = title_->text().trimmed().toStdString();
  return options;
}

bool ChooseBookletOptions(QWidget* parent, BookletOptions& options) {
  BookletDialog dialog(options, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  options = dialog.Options();
  return true;
}

}  // namespace quillion
