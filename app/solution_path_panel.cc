#include "solution_path_panel.h"

#include <QAction>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "action_strip.h"
#include "grade/rating_scale.h"
#include "qt_text.h"

namespace quillion {

namespace {

QAction* NewAction(QWidget* owner, ActionStrip* strip, const char* text, const char* tip) {
  auto* action = new QAction(QString::fromUtf8(text), owner);
  action->setToolTip(QString::fromUtf8(tip));
  strip->AddAction(action);
  return action;
}

// "4.2  XY-Wing: pivot ...": the technique named once, where the line does
// not start with its name already.
QString StepText(const RatedStep& step) {
  const QString line = ToQString(step.line);
  const QString technique = ToQString(step.technique);
  const QString value = ToQString(RatingText(step.value)) + QStringLiteral("  ");
  if (line.startsWith(technique, Qt::CaseInsensitive)) return value + line;
  return value + technique + QStringLiteral(": ") + line;
}

}  // namespace

// One line of text, painted: no label joins the window's own.
class SolutionPathPanel::Summary : public QWidget {
 public:
  void setText(const QString& text) {
    text_ = text;
    setToolTip(text);
    update();
  }
  const QString& text() const { return text_; }
  QSize sizeHint() const override { return {200, fontMetrics().height() + 4}; }
  QSize minimumSizeHint() const override { return {40, fontMetrics().height() + 4}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect room = rect().adjusted(4, 0, -4, 0);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text_, Qt::ElideRight, room.width()));
  }

 private:
  QString text_;
};

SolutionPathPanel::SolutionPathPanel(Workbench& wb, QWidget* parent)
    : QWidget(parent), wb_(wb), list_(new QListWidget), summary_(new Summary) {
  setObjectName(QStringLiteral("SolutionPath"));
  auto* strip = new ActionStrip;
  strip->setObjectName(QStringLiteral("PathTools"));
  path_ = NewAction(this, strip, "Rated path", "List the steps of the rated solve of the givens, easiest step first");
  here_ = NewAction(this, strip, "All steps here",
                    "List every step the techniques find at the position shown, easiest first");
  previous_ = NewAction(this, strip, "Previous step", "Show the position before the previous step (Alt+Left)");
  previous_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
  next_ = NewAction(this, strip, "Next step", "Show the position before the next step (Alt+Right)");
  next_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
  list_->setObjectName(QStringLiteral("PathSteps"));
  list_->setToolTip(QStringLiteral("Click a step to show the position before it, with its cells marked"));
  summary_->setObjectName(QStringLiteral("PathSummary"));

  connect(path_, &QAction::triggered, this, &SolutionPathPanel::ListPath);
  connect(here_, &QAction::triggered, this, &SolutionPathPanel::ListHere);
  connect(previous_, &QAction::triggered, this, [this] { Move(-1); });
  connect(next_, &QAction::triggered, this, [this] { Move(1); });
  connect(list_, &QListWidget::currentRowChanged, this, &SolutionPathPanel::Chosen);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(strip);
  layout->addWidget(summary_);
  layout->addWidget(list_, 1);
  PuzzleChanged();
}

QString SolutionPathPanel::SummaryText() const { return summary_->text(); }

void SolutionPathPanel::PuzzleChanged() {
  const bool idle = !wb_.IsBusy();
  for (QAction* action : {path_, here_}) action->setEnabled(idle);
  previous_->setEnabled(idle && listing_ == Listing::Path && list_->currentRow() > 0);
  next_->setEnabled(idle && listing_ == Listing::Path && list_->currentRow() + 1 < list_->count());
}

void SolutionPathPanel::ListPath() {
  if (wb_.IsBusy()) return;
  SolutionPath path = RatedPath(wb_);
  const QSignalBlocker quiet(list_);
  listing_ = Listing::Path;
  list_->clear();
  solved_ = std::move(path);
  for (const RatedStep& step : solved_.steps) list_->addItem(StepText(step));
  summary_->setText(ToQString(solved_.summary));
  PuzzleChanged();
}

void SolutionPathPanel::ListHere() {
  if (wb_.IsBusy()) return;
  Rater::StepsFound found = StepsHere(wb_);
  const QSignalBlocker quiet(list_);
  listing_ = Listing::Here;
  list_->clear();
  available_ = std::move(found.steps);
  for (const RatedStep& step : available_) list_->addItem(StepText(step));
  if (available_.empty()) {
    summary_->setText(QStringLiteral("No technique finds a step here."));
  } else if (found.more) {
    summary_->setText(QStringLiteral("The first %1 steps found at this position, easiest first; there may be more.")
                          .arg(available_.size()));
  } else {
    summary_->setText(QStringLiteral("%1 steps at this position, easiest first.").arg(available_.size()));
  }
  PuzzleChanged();
}

void SolutionPathPanel::Chosen(int row) {
  if (row < 0) return;
  const auto at = static_cast<std::size_t>(row);
  if (listing_ == Listing::Path) ShowPathStep(wb_, solved_, at);
  if (listing_ == Listing::Here && at < available_.size()) MarkStep(wb_, available_[at]);
  PuzzleChanged();
}

void SolutionPathPanel::Move(int delta) {
  if (listing_ != Listing::Path || list_->count() == 0) return;
  const int row = std::clamp(list_->currentRow() + delta, 0, list_->count() - 1);
  list_->setCurrentRow(row);
}

}  // namespace quillion
