/*
 * Paints a colour key whose items wrap like words. Arrange alone decides the geometry: the height
 * reported to the layout and the painting both come from it, so they agree for the same width and
 * font. Its entries follow the order of Highlights(), and paintEvent relies on that to pair each
 * entry with its colour by index.
 */
#include "highlight_legend.h"

#include <QPainter>
#include <algorithm>

#include "grid_painter.h"

namespace quillion {

namespace {

constexpr int kMargin = 4;

}  // namespace

HighlightLegend::HighlightLegend(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HighlightLegend"));
  QStringList tips;
  for (const HighlightSpec& spec : Highlights()) {
    tips << QString::fromUtf8(spec.label) + QStringLiteral(": ") + QString::fromUtf8(spec.meaning);
  }
  setToolTip(QStringLiteral("What the colours of the grid mean\n") + tips.join(QLatin1Char('\n')));
  // Fixed vertically, so the legend takes no share of spare height.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

QStringList HighlightLegend::Meanings() const {
  QStringList meanings;
  for (const HighlightSpec& spec : Highlights()) meanings << QString::fromUtf8(spec.label);
  return meanings;
}

std::vector<HighlightLegend::Entry> HighlightLegend::Arrange(int width) const {
  const QFontMetrics metrics = fontMetrics();
  const int line = metrics.height();
  const int side = line * 3 / 4;
  std::vector<Entry> entries;
  int x = kMargin, y = kMargin / 2;
  for (const QString& meaning : Meanings()) {
    const int textWidth = metrics.horizontalAdvance(meaning);
    const int itemWidth = side + 4 + textWidth;
    // The first item of a row never wraps, so a label wider than the pane leaves no blank row. At
    // width 300 the limit is 296: a 90 pixel item fits at x 200 but wraps at 210.
    if (x > kMargin && x + itemWidth > width - kMargin) {
      x = kMargin;
      y += line + 2;
    }
    entries.push_back({QRect(x, y + (line - side) / 2, side, side), QRect(x + side + 4, y, textWidth, line)});
    x += itemWidth + 12;
  }
  return entries;
}

int HighlightLegend::heightForWidth(int width) const {
  const std::vector<Entry> entries = Arrange(width);
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. With 16 pixel lines one
  // row gives 17 + 1 + 2 = 20, two rows 38.
  return entries.empty() ? 0 : entries.back().text.bottom() + 1 + kMargin / 2;
}

QSize HighlightLegend::sizeHint() const { return {300, heightForWidth(300)}; }

QSize HighlightLegend::minimumSizeHint() const { return {80, heightForWidth(80)}; }

// Asks for a new layout only while the height is wrong, so the resize that corrects it does not
// ask again.
void HighlightLegend::resizeEvent(QResizeEvent* event) {
  // The rows follow the width: the height the layout gives must follow them.
  if (height() != heightForWidth(width())) updateGeometry();
  QWidget::resizeEvent(event);
}

void HighlightLegend::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const std::vector<Entry> entries = Arrange(width());
  const std::vector<HighlightSpec>& specs = Highlights();
  painter.setPen(palette().color(QPalette::WindowText));
  for (std::size_t i = 0; i < entries.size() && i < specs.size(); ++i) {
    painter.fillRect(entries[i].swatch, QColor(specs[i].colour));
    painter.drawText(entries[i].text, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(specs[i].label));
  }
}

}  // namespace quillion
