#include "booklet.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "model/geometry.h"
#include "model/houses.h"
#include "textio/file_output.h"

namespace quillion {

namespace {

const QColor kDiagonalShade(218, 218, 218);
const QColor kWindowShade(222, 214, 245);
const QColor kSolvedDigit(40, 70, 150);

// How a page of perPage puzzles is divided: columns by rows of slots.
struct SlotGrid {
  int cols = 1;
  int rows = 1;
};

SlotGrid SlotsOf(int perPage) {
  switch (perPage) {
    case 2:
      return {1, 2};
    case 4:
      return {2, 2};
    case 6:
      return {2, 3};
    default:
      return {1, 1};
  }
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// "Puzzle 3 - X, P, W, NC+": the number and the rules in force, named by the rule table.
QString Heading(const std::string& what, int number, RuleSet rules) {
  const std::string names = RuleNames(rules);
  return Text(what + " " + std::to_string(number) + (names.empty() ? "" : " - " + names));
}

QFont PixelFont(double pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(std::max(1, static_cast<int>(pixels)));
  font.setBold(bold);
  return font;
}

// The grid of one puzzle in the square area: shaded regions, cell and box
// lines, and the digits (the givens bold; with a solution its other digits
// in blue).
void PaintGrid(QPainter& painter, const QRectF& area, const BookletPuzzle& puzzle, bool solution,
               const BookletOptions& options) {
  const PuzzleRecord& record = puzzle.record;
  const int n = record.GridSize();
  Geometry geometry;
  geometry.SetBoxSize(record.boxRows, record.boxCols);
  geometry.SetRegions(record.regions);
  const bool regions = geometry.HasRegions();
  const double cell = area.width() / n;
  // The extra houses in force by kind: position groups tinted (on request),
  // windows and diagonals shaded.
  bool positions = false, windows = false, diagonals = false;
  ForEachExtraKind(geometry, record.rules, [&](HouseKind kind) {
    positions |= kind == HouseKind::Position;
    windows |= kind == HouseKind::Window;
    diagonals |= kind == HouseKind::MainDiagonal || kind == HouseKind::AntiDiagonal;
  });
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      QColor fill = Qt::white;
      if (options.positionGroups && positions) {
        fill = QColor::fromHsv(geometry.PosInBox(r, c) * 360 / n, 40, 255);
      }
      if (windows && geometry.WindowOf(r, c) >= 0) fill = kWindowShade;
      if (diagonals && (r == c || r == n - 1 - c)) fill = kDiagonalShade;
      if (fill != Qt::white) painter.fillRect(QRectF(area.left() + c * cell, area.top() + r * cell, cell, cell), fill);
    }
  }
  const double thin = std::max(1.0, cell / 40);
  for (int k = 0; k <= n; ++k) {
    // Irregular regions draw their own borders below; the frame stays thick.
    const bool frame = k == 0 || k == n;
    const bool rowEdge = regions ? frame : k % record.boxRows == 0;
    const bool colEdge = regions ? frame : k % record.boxCols == 0;
    painter.setPen(QPen(Qt::black, rowEdge ? thin * 3 : thin));
    painter.drawLine(QPointF(area.left(), area.top() + k * cell), QPointF(area.right(), area.top() + k * cell));
    painter.setPen(QPen(Qt::black, colEdge ? thin * 3 : thin));
    painter.drawLine(QPointF(area.left() + k * cell, area.top()), QPointF(area.left() + k * cell, area.bottom()));
  }
  if (regions) {
    // A thick edge between two cells of different regions.
    painter.setPen(QPen(Qt::black, thin * 3));
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        const double x = area.left() + (c + 1) * cell, y = area.top() + (r + 1) * cell;
        if (c + 1 < n && geometry.BoxOf(r, c) != geometry.BoxOf(r, c + 1)) {
          painter.drawLine(QPointF(x, y - cell), QPointF(x, y));
        }
        if (r + 1 < n && geometry.BoxOf(r, c) != geometry.BoxOf(r + 1, c)) {
          painter.drawLine(QPointF(x - cell, y), QPointF(x, y));
        }
      }
    }
  }
  const QFont given = PixelFont(cell * (n > 9 ? 0.45 : 0.6), true);
  const QFont solved = PixelFont(cell * (n > 9 ? 0.45 : 0.6), false);
  for (int i = 0; i < n * n; ++i) {
    const bool isGiven = record.givens[i] != 0;
    const int digit = isGiven ? record.givens[i] : (solution ? puzzle.solution[i] : 0);
    if (digit == 0) continue;
    painter.setFont(isGiven ? given : solved);
    painter.setPen(isGiven ? QColor(Qt::black) : kSolvedDigit);
    const QRectF box(area.left() + (i % n) * cell, area.top() + (i / n) * cell, cell, cell);
    painter.drawText(box, Qt::AlignCenter, QString::number(digit));
  }
}

// One puzzle (or its solution) in its slot: the heading, then the grid as
// large as the slot allows.
void PaintSlot(QPainter& painter, const QRectF& slot, const BookletPuzzle& puzzle, int number, bool solution,
               const BookletOptions& options) {
  const double line = slot.height() * 0.035 + 8;
  painter.setPen(Qt::black);
  painter.setFont(PixelFont(line * 0.6, true));
  QRectF text(slot.left(), slot.top(), slot.width(), line);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   Heading(solution ? "Solution" : "Puzzle", number, puzzle.record.rules));
  // The notes under the heading: the rating (none yet), and in words each
  // rule that the picture does not show (NC+).
  std::vector<std::string> notes;
  if (!puzzle.rating.empty() && !solution) notes.push_back(puzzle.rating);
  if (!solution) {
    ForEachRule(puzzle.record.rules, [&](const RuleSpec& rule) {
      if (!rule.note.empty()) notes.emplace_back(rule.note);
    });
  }
  painter.setFont(PixelFont(line * 0.45, false));
  for (const std::string& note : notes) {
    text.translate(0, line * 0.7);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, Text(note));
  }
  const double top = text.bottom() + line * 0.3;
  const double side = std::min(slot.width(), slot.bottom() - top) * 0.96;
  if (solution && puzzle.solution.empty()) {
    painter.setFont(PixelFont(line * 0.5, false));
    painter.drawText(QRectF(slot.left(), top, slot.width(), line), Qt::AlignLeft, QStringLiteral("No solution found."));
    return;
  }
  PaintGrid(painter, QRectF(slot.left() + (slot.width() - side) / 2, top, side, side), puzzle, solution, options);
}

}  // namespace

std::string BookletRefusal(const std::vector<BookletPuzzle>& puzzles) {
  if (puzzles.empty()) return "no puzzle to print";
  for (std::size_t k = 0; k < puzzles.size(); ++k) {
    const int n = puzzles[k].record.GridSize();
    if (n > kMaxBookletGridSize) {
      return "puzzle " + std::to_string(k + 1) + " is " + std::to_string(n) + "x" + std::to_string(n) +
             ": a booklet prints grids up to " + std::to_string(kMaxBookletGridSize) + "x" +
             std::to_string(kMaxBookletGridSize);
    }
  }
  return "";
}

std::vector<std::vector<int>> BookletPages(const std::vector<BookletPuzzle>& puzzles, int perPage) {
  std::vector<std::vector<int>> pages;
  std::vector<int> page;
  for (int k = 0; k < static_cast<int>(puzzles.size()); ++k) {
    const bool alone = puzzles[static_cast<std::size_t>(k)].record.GridSize() > kMaxSharedPageGridSize;
    if (alone && !page.empty()) pages.push_back(std::exchange(page, {}));
    page.push_back(k);
    if (alone || static_cast<int>(page.size()) == perPage) pages.push_back(std::exchange(page, {}));
  }
  if (!page.empty()) pages.push_back(page);
  return pages;
}

bool PaintBooklet(QPagedPaintDevice& device, const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRectF paper(0, 0, device.width(), device.height());
  const double titleHeight = options.title.empty() ? 0 : paper.height() * 0.05;
  const double gap = paper.width() * 0.04;
  const std::vector<std::vector<int>> pages = BookletPages(puzzles, options.perPage);
  bool first = true;
  for (const bool solution : {false, true}) {
    if (solution && !options.solutions) break;
    for (const std::vector<int>& page : pages) {
      if (!first) device.newPage();
      first = false;
      if (titleHeight > 0) {
        painter.setPen(Qt::black);
        painter.setFont(PixelFont(titleHeight * 0.55, true));
        painter.drawText(QRectF(paper.left(), paper.top(), paper.width(), titleHeight), Qt::AlignCenter,
                         Text(options.title + (solution ? " - solutions" : "")));
      }
      const SlotGrid layout = page.size() == 1 ? SlotGrid{} : SlotsOf(options.perPage);
      const double slotWidth = (paper.width() - gap * (layout.cols - 1)) / layout.cols;
      const double slotHeight = (paper.height() - titleHeight - gap * layout.rows) / layout.rows;
      for (std::size_t k = 0; k < page.size(); ++k) {
        const int col = static_cast<int>(k) % layout.cols;
        const int row = static_cast<int>(k) / layout.cols;
        const QRectF slot(paper.left() + col * (slotWidth + gap),
                          paper.top() + titleHeight + gap + row * (slotHeight + gap), slotWidth, slotHeight);
        const int index = page[k];
        PaintSlot(painter, slot, puzzles[static_cast<std::size_t>(index)], index + 1, solution, options);
      }
    }
  }
  return painter.end();
}

QPageLayout BookletPageLayout(Paper paper) {
  return QPageLayout(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

QByteArray BookletPdf(const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options,
                      const QPageLayout& layout) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  writer.setResolution(300);
  writer.setPageLayout(layout);
  writer.setTitle(Text(options.title));
  writer.setCreator(QStringLiteral("Quillion"));
  if (!PaintBooklet(writer, puzzles, options)) return {};
  return pdf.data();
}

std::string WritePdfFile(const std::string& path, const QByteArray& pdf) {
  if (pdf.isEmpty()) return "cannot write " + path + ": the booklet could not be painted";
  const FileOutput output =
      WriteFileWhole(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  return output.written ? "" : "cannot write " + path + ": " + output.error;
}

}  // namespace quillion
