#include "grid_painter.h"

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace quillion {

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kGivenFill = qRgb(58, 58, 58);         // heat map: a given
constexpr QRgb kPlacedFill = qRgb(44, 95, 179);       // heat map: a placed digit
constexpr QRgb kNoCandidateHeat = qRgb(190, 0, 190);  // heat map: an empty cell without candidates
constexpr QRgb kNoCandidate = qRgb(255, 196, 196);    // an empty cell without candidates
constexpr QRgb kWindowTint = qRgb(150, 120, 230);
constexpr QRgb kDiagonalTint = qRgb(120, 120, 120);
const QColor kSelectedFrame(31, 95, 191);

bool Holds(const std::vector<int>& digits, int digit) {
  return std::find(digits.begin(), digits.end(), digit) != digits.end();
}

// From pale yellow for one candidate to deep red for all N.
QRgb Heat(int count, int n) {
  const int percent = n > 1 ? (count - 1) * 100 / (n - 1) : 100;
  return Mix(qRgb(255, 247, 214), qRgb(215, 48, 31), percent);
}

void Tint(QImage& fills, const std::vector<int>& cells, QRgb tint, int percent) {
  const int n = fills.width();
  for (int i : cells) {
    if (i < 0 || i >= n * n) continue;
    QRgb* pixel = reinterpret_cast<QRgb*>(fills.scanLine(i / n)) + i % n;
    *pixel = Mix(*pixel, tint, percent);
  }
}

// One colour per cell: its fill, with the regions and highlights laid over it.
QImage CellFills(const Workbench& wb, const GridLook& look, bool candidates, bool heat) {
  const Puzzle& p = wb.puzzle;
  const int n = p.gridSize;
  // The extra houses marked, by kind: windows and diagonals tinted.
  bool windows = false, diagonals = false;
  ForEachExtraKind(p, look.regions, [&](HouseKind kind) {
    windows |= kind == HouseKind::Window;
    diagonals |= kind == HouseKind::MainDiagonal || kind == HouseKind::AntiDiagonal;
  });
  QImage fills(n, n, QImage::Format_RGB32);
  for (int r = 0; r < n; ++r) {
    QRgb* line = reinterpret_cast<QRgb*>(fills.scanLine(r));
    for (int c = 0; c < n; ++c) {
      const int i = r * n + c;
      QRgb fill = look.colours.background.rgb();
      if (heat) {
        if (p.grid[i] != 0) {
          fill = wb.IsGiven(i) ? kGivenFill : kPlacedFill;
        } else if (candidates) {
          const int count = BigPopCount(p.cellCands[i]);
          fill = count == 0 ? kNoCandidateHeat : Heat(count, n);
        }
      } else if (p.grid[i] == 0 && candidates && !BigNonEmpty(p.cellCands[i])) {
        fill = kNoCandidate;
      }
      if (look.positionGroups) fill = Mix(fill, QColor::fromHsv(p.PosInBox(r, c) * 360 / n, 255, 255).rgb(), 22);
      if (windows && p.WindowOf(r, c) >= 0) fill = Mix(fill, kWindowTint, 30);
      if (diagonals && (r == c || r == n - 1 - c)) fill = Mix(fill, kDiagonalTint, 28);
      line[c] = fill;
    }
  }
  if (wb.cellColours.size() == static_cast<std::size_t>(p.cellCount)) {
    for (int colour = 1; colour <= Workbench::kCellColours; ++colour) {
      std::vector<int> cells;
      for (int i = 0; i < p.cellCount; ++i) {
        if (wb.cellColours[i] == colour) cells.push_back(i);
      }
      Tint(fills, cells, CellColour(colour), 60);
    }
  }
  if (look.house != nullptr) Tint(fills, *look.house, HighlightColour(Highlight::HintHouse), 40);
  if (look.house == nullptr && !look.digits.empty()) {
    // The cells that hold a marked digit.
    std::vector<int> holding;
    for (int i = 0; i < p.cellCount; ++i) {
      if (p.grid[i] != 0 && Holds(look.digits, p.grid[i])) holding.push_back(i);
    }
    Tint(fills, holding, HighlightColour(Highlight::MarkedDigit), 45);
  }
  if (look.step != nullptr) {
    Tint(fills, look.step->causes, HighlightColour(Highlight::StepCause), 45);
    Tint(fills, look.step->changed, HighlightColour(Highlight::StepChange), 55);
  }
  if (look.broken != nullptr) Tint(fills, *look.broken, HighlightColour(Highlight::Broken), 50);
  if (look.selected >= 0) Tint(fills, {look.selected}, HighlightColour(Highlight::Selected), 60);
  return fills;
}

QFont PixelFont(QFont font, double pixels, bool bold) {
  font.setPixelSize(std::max(1, static_cast<int>(pixels)));
  font.setBold(bold);
  return font;
}

// Where the pencilmarks of a cell go: digit d+1 in column d mod cols, row
// d div cols of a block as near to square as the grid size allows.
struct PencilmarkBlock {
  int cols;
  int rows;
  explicit PencilmarkBlock(int n)
      : cols(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))))), rows((n + cols - 1) / cols) {}
};

}  // namespace

const std::vector<HighlightSpec>& Highlights() {
  static const std::vector<HighlightSpec> highlights = {
      {Highlight::Selected, qRgb(255, 215, 40), "selected", "the selected cell, which takes the keys"},
      {Highlight::HintHouse, qRgb(80, 160, 255), "look here", "where the hint says to look"},
      {Highlight::StepCause, qRgb(90, 200, 90), "step: from", "the cells the step starts from"},
      {Highlight::StepChange, qRgb(255, 140, 60), "step: changes", "the cells the step changes"},
      {Highlight::MarkedDigit, qRgb(200, 90, 220), "digit", "the digit looked for, ringed among the candidates"},
      {Highlight::Conflict, qRgb(214, 0, 0), "breaks a rule", "a digit that breaks a rule in force"},
      {Highlight::Broken, qRgb(255, 120, 120), "not solved", "where Check Solution finds the solution wanting"},
  };
  return highlights;
}

QRgb HighlightColour(Highlight id) {
  for (const HighlightSpec& spec : Highlights()) {
    if (spec.id == id) return spec.colour;
  }
  return kWhite;
}

QRgb Mix(QRgb a, QRgb b, int percent) {
  auto mix = [percent](int x, int y) { return x + (y - x) * percent / 100; };
  return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

QRgb CellColour(int colour) {
  constexpr QRgb kColours[Workbench::kCellColours] = {qRgb(140, 220, 140), qRgb(245, 160, 200), qRgb(160, 190, 250),
                                                      qRgb(245, 195, 120)};
  return colour >= 1 && colour <= Workbench::kCellColours ? kColours[colour - 1] : kWhite;
}

double DigitHeight(const QFont& font) {
  return QFontMetricsF(font).tightBoundingRect(QStringLiteral("0123456789")).height();
}

MarksChoice ChooseCandidateMarks(const QFont& base, double cell, int n) {
  if (n <= 0 || cell <= 0) return {};
  // Pencilmarks: the digits of a cell in a near-square block (3 x 3 for 9,
  // 4 x 4 for 16), each about 0.6 of the font size wide per decimal place.
  const PencilmarkBlock block(n);
  const int places = static_cast<int>(std::to_string(n).size());
  const double pencilmark = std::min(cell / block.rows * 0.8, cell / block.cols * 0.85 / (0.6 * places));
  // Counts: one number in the middle of the cell.
  const double count = cell * 0.42;
  for (const auto& [marks, pixels] :
       {std::pair{CandidateMarks::Pencilmarks, pencilmark}, std::pair{CandidateMarks::Counts, count}}) {
    // Digits are never higher than their font's size: a smaller font needs no measuring.
    if (pixels < kMinMarkDigitHeight) continue;
    const QFont font = PixelFont(base, pixels, false);
    if (DigitHeight(font) >= kMinMarkDigitHeight) return {marks, font};
  }
  return {};
}

GridFrame::GridFrame(const QRectF& area, int n) : gridSize(n) {
  const double side = std::min(area.width(), area.height());
  const double fontPixels = std::clamp(side / 32, 11.0, 32.0);
  const double margin = std::max(2.0, fontPixels / 3);
  caption = QRectF(area.left() + margin, area.top(), area.width() - 2 * margin, std::round(fontPixels * 1.7));
  const QRectF room(area.left() + margin, caption.bottom(), area.width() - 2 * margin,
                    area.height() - caption.height() - margin);
  const double gridSide = std::max(0.0, std::min(room.width(), room.height()));
  cell = n > 0 ? gridSide / n : 0;
  // Whole pixels per cell keep the lines sharp wherever the cells are big enough to show them.
  if (cell >= 4) cell = std::floor(cell);
  const double used = cell * n;
  grid = QRectF(std::round(room.left() + (room.width() - used) / 2), room.top(), used, used);
}

int GridFrame::CellAt(QPointF point) const {
  if (cell <= 0 || !grid.contains(point)) return -1;
  const int col = std::min(gridSize - 1, static_cast<int>((point.x() - grid.left()) / cell));
  const int row = std::min(gridSize - 1, static_cast<int>((point.y() - grid.top()) / cell));
  return row * gridSize + col;
}

int GridFrame::MarkAt(QPointF point) const {
  const int at = CellAt(point);
  if (at < 0) return 0;
  const PencilmarkBlock block(gridSize);
  const QRectF rect = CellRect(at / gridSize, at % gridSize);
  const int col =
      std::clamp(static_cast<int>((point.x() - rect.left()) / (rect.width() / block.cols)), 0, block.cols - 1);
  const int row =
      std::clamp(static_cast<int>((point.y() - rect.top()) / (rect.height() / block.rows)), 0, block.rows - 1);
  const int digit = row * block.cols + col + 1;
  return digit <= gridSize ? digit : 0;
}

QRectF GridFrame::CellRect(int row, int col) const {
  return QRectF(grid.left() + col * cell, grid.top() + row * cell, cell, cell);
}

QString GridCaption(const Puzzle& p, const GridLook& look, CandidateMarks marks, bool candidatesShown) {
  QString caption = QStringLiteral("%1 x %1, boxes %2 x %3").arg(p.gridSize).arg(p.boxRows).arg(p.boxCols);
  if (!look.regions.Empty()) caption += QStringLiteral(" | ") + QString::fromStdString(RuleNames(look.regions));
  if (!candidatesShown) return caption + QStringLiteral(" | candidates out of date");
  switch (marks) {
    case CandidateMarks::Pencilmarks:
      return caption + QStringLiteral(" | pencilmarks");
    case CandidateMarks::Counts:
      return caption + QStringLiteral(" | candidates per cell");
    case CandidateMarks::HeatMap:
      break;
  }
  return caption + QStringLiteral(" | candidates as heat");
}

void GridPainter::Numbers::Prepare(const QFont& wanted, int max) {
  if (wanted == font && static_cast<int>(texts.size()) == max + 1) return;
  font = wanted;
  texts.clear();
  texts.reserve(max + 1);
  for (int k = 0; k <= max; ++k) {
    QStaticText text(QString::number(k));
    text.setTextFormat(Qt::PlainText);
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    text.prepare(QTransform(), font);
    texts.push_back(std::move(text));
  }
}

void GridPainter::Numbers::DrawCentred(QPainter& painter, QPointF centre, int number) const {
  const QStaticText& text = texts[number];
  const QSizeF size = text.size();
  painter.drawStaticText(centre - QPointF(size.width() / 2, size.height() / 2), text);
}

void GridPainter::Paint(QPainter& painter, const QRectF& area, const Workbench& wb, const GridLook& look) {
  const Puzzle& p = wb.puzzle;
  const int n = p.gridSize;
  painter.save();
  painter.fillRect(area, look.colours.background);
  if (n <= 0 || p.grid.size() != static_cast<std::size_t>(p.cellCount)) {
    painter.restore();
    return;
  }
  const GridFrame frame(area, n);
  const MarksChoice choice = ChooseCandidateMarks(painter.font(), frame.cell, n);
  const CandidateMarks marks = choice.marks;
  const bool candidates = CandidatesInStep(p);
  // A full grid has no candidates to show, in step or not.
  const bool full = std::find(p.grid.begin(), p.grid.end(), 0) == p.grid.end();
  const bool heat = marks == CandidateMarks::HeatMap;

  const QFont captionFont = PixelFont(painter.font(), frame.caption.height() / 1.7, false);
  painter.setFont(captionFont);
  painter.setPen(look.colours.given);
  const QString caption =
      QFontMetricsF(captionFont)
          .elidedText(GridCaption(p, look, marks, candidates || full), Qt::ElideRight, frame.caption.width());
  painter.drawText(frame.caption, Qt::AlignLeft | Qt::AlignVCenter, caption);
  painted_ = {caption, marks};
  if (frame.cell <= 0) {
    painter.restore();
    return;
  }

  const QImage fills = CellFills(wb, look, candidates, heat);
  if (heat) {
    painter.drawImage(frame.grid, fills);
  } else {
    for (int r = 0; r < n; ++r) {
      const QRgb* line = reinterpret_cast<const QRgb*>(fills.constScanLine(r));
      for (int c = 0; c < n; ++c) {
        if (line[c] != look.colours.background.rgb()) painter.fillRect(frame.CellRect(r, c), QColor(line[c]));
      }
    }
  }

  // Thin lines between the cells where there is room for them, then the
  // outlines of the boxes, or of the irregular regions: the frame and every
  // edge between two cells of different regions.
  const QRectF& g = frame.grid;
  const bool regions = p.HasRegions();
  const int rowStep = regions ? n : p.boxRows, colStep = regions ? n : p.boxCols;
  if (frame.cell >= 4) {
    QList<QLineF> lines;
    for (int k = 1; k < n; ++k) {
      const double at = k * frame.cell;
      if (k % colStep != 0) lines.append(QLineF(g.left() + at, g.top(), g.left() + at, g.bottom()));
      if (k % rowStep != 0) lines.append(QLineF(g.left(), g.top() + at, g.right(), g.top() + at));
    }
    painter.setPen(QPen(look.colours.lines, 0));
    painter.drawLines(lines);
  }
  QList<QLineF> outlines;
  for (int k = 0; k <= n; ++k) {
    const double at = k * frame.cell;
    if (k % colStep == 0) outlines.append(QLineF(g.left() + at, g.top(), g.left() + at, g.bottom()));
    if (k % rowStep == 0) outlines.append(QLineF(g.left(), g.top() + at, g.right(), g.top() + at));
  }
  for (int r = 0; regions && r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const double x = g.left() + (c + 1) * frame.cell, y = g.top() + (r + 1) * frame.cell;
      if (c + 1 < n && p.BoxOf(r, c) != p.BoxOf(r, c + 1)) outlines.append(QLineF(x, y - frame.cell, x, y));
      if (r + 1 < n && p.BoxOf(r, c) != p.BoxOf(r + 1, c)) outlines.append(QLineF(x - frame.cell, y, x, y));
    }
  }
  painter.setPen(QPen(look.colours.given, std::clamp(frame.cell / 14 + 1, 1.0, 3.0), Qt::SolidLine, Qt::SquareCap));
  painter.drawLines(outlines);

  if (look.selected >= 0 && look.selected < p.cellCount) {
    const double width = std::max(2.0, frame.cell / 12);
    const QRectF cell = frame.CellRect(look.selected / n, look.selected % n);
    painter.setPen(QPen(kSelectedFrame, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(width / 2, width / 2, -width / 2, -width / 2));
  }

  // Digits only where a cell is big enough to read one.
  if (frame.cell >= (heat ? 14 : 6)) PaintDigits(painter, frame, wb, heat, look);
  if (candidates && marks == CandidateMarks::Pencilmarks) PaintPencilmarks(painter, frame, p, choice.font, look);
  if (candidates && marks == CandidateMarks::Counts) PaintCounts(painter, frame, p, choice.font, look.colours.marks);
  painter.restore();
}

void GridPainter::PaintDigits(QPainter& painter, const GridFrame& frame, const Workbench& wb, bool onDarkFills,
                              const GridLook& look) {
  const Puzzle& p = wb.puzzle;
  const int n = p.gridSize;
  std::vector<bool> conflicting(p.cellCount, false);
  for (int cell : look.conflicts) {
    if (cell >= 0 && cell < p.cellCount) conflicting[cell] = true;
  }
  const QColor conflict(HighlightColour(Highlight::Conflict));
  const double share = n < 10 ? 0.62 : n < 100 ? 0.5 : 0.36;
  const QFont bold = PixelFont(painter.font(), frame.cell * share, true);
  const QFont normal = PixelFont(painter.font(), frame.cell * share, false);
  givens_.Prepare(bold, n);
  placed_.Prepare(normal, n);
  for (const bool given : {true, false}) {
    painter.setFont(given ? bold : normal);
    painter.setPen(onDarkFills ? QColor(Qt::white) : given ? look.colours.given : look.colours.placed);
    const Numbers& numbers = given ? givens_ : placed_;
    for (int i = 0; i < p.cellCount; ++i) {
      const int v = p.grid[i];
      if (v == 0 || v > n || wb.IsGiven(i) != given) continue;
      if (conflicting[i]) painter.setPen(conflict);
      numbers.DrawCentred(painter, frame.CellRect(i / n, i % n).center(), v);
      if (conflicting[i])
        painter.setPen(onDarkFills ? QColor(Qt::white) : given ? look.colours.given : look.colours.placed);
    }
  }
}

// Sets the small font of the candidate marks, laid out for 0..max.
void GridPainter::StartMarks(QPainter& painter, const QFont& font, int max, const QColor& colour) {
  marks_.Prepare(font, max);
  painter.setFont(font);
  painter.setPen(colour);
}

void GridPainter::PaintPencilmarks(QPainter& painter, const GridFrame& frame, const Puzzle& p, const QFont& font,
                                   const GridLook& look) {
  const int n = p.gridSize;
  const PencilmarkBlock block(n);
  const double width = frame.cell / block.cols;
  const double height = frame.cell / block.rows;
  std::vector<bool> inHouse;
  if (look.house != nullptr) {
    inHouse.assign(p.cellCount, false);
    for (int i : *look.house) {
      if (i >= 0 && i < p.cellCount) inHouse[i] = true;
    }
  }
  StartMarks(painter, font, n, look.colours.marks);
  const QColor marked(HighlightColour(Highlight::MarkedDigit));
  std::vector<QRectF> spots;  // the marked candidates, drawn over a disc of their colour
  for (int i = 0; i < p.cellCount; ++i) {
    if (p.grid[i] != 0) continue;
    const QPointF corner = frame.CellRect(i / n, i % n).topLeft();
    const bool markable = inHouse.empty() || inHouse[i];
    ForEachBit(p.cellCands[i], [&](int d) {
      const QPointF centre(corner.x() + (d % block.cols + 0.5) * width, corner.y() + (d / block.cols + 0.5) * height);
      if (markable && Holds(look.digits, d + 1)) {
        const double r = std::min(width, height) * 0.48;
        spots.push_back(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
      }
      marks_.DrawCentred(painter, centre, d + 1);
    });
  }
  if (spots.empty()) return;
  // A ring round each marked candidate: the digit stays readable under it.
  painter.setPen(QPen(marked, std::max(1.5, frame.cell / 30)));
  painter.setBrush(Qt::NoBrush);
  for (const QRectF& spot : spots) painter.drawEllipse(spot);
}

void GridPainter::PaintCounts(QPainter& painter, const GridFrame& frame, const Puzzle& p, const QFont& font,
                              const QColor& colour) {
  const int n = p.gridSize;
  StartMarks(painter, font, n, colour);
  for (int i = 0; i < p.cellCount; ++i) {
    if (p.grid[i] != 0) continue;
    marks_.DrawCentred(painter, frame.CellRect(i / n, i % n).center(), BigPopCount(p.cellCands[i]));
  }
}

}  // namespace quillion
