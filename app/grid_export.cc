#include "grid_export.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

#include "qt_text.h"
#include "textio/printer.h"

namespace quillion {

QSize ExportSize(int gridSize) {
  // Up to 16 digits room for pencilmarks of a readable size; beyond, for
  // counts, or one coloured square of 4 pixels a cell.
  const int perCell = gridSize <= 16 ? 64 : gridSize <= 49 ? 28 : 4;
  const int side = std::clamp(gridSize * perCell + 60, 600, 4096);
  return QSize(side, side + side / 20);
}

QImage RenderGrid(const Workbench& wb, const GridLook& look, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  GridPainter().Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), wb, look);
  return image;
}

QByteArray GridPng(const Workbench& wb, const GridLook& look) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!RenderGrid(wb, look, ExportSize(wb.puzzle.gridSize)).save(&buffer, "PNG")) return {};
  return png;
}

QByteArray GridSvg(const Workbench& wb, const GridLook& look) {
  QByteArray drawing;
  QBuffer buffer(&drawing);
  buffer.open(QIODevice::WriteOnly);
  const QSize size = ExportSize(wb.puzzle.gridSize);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(QStringLiteral("Quillion grid"));
  QPainter painter;
  if (!painter.begin(&svg)) return {};
  GridPainter().Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), wb, look);
  if (!painter.end()) return {};
  return drawing;
}

QString OneLineText(const Workbench& wb) {
  const Puzzle& p = wb.puzzle;
  if (wb.givens.size() != p.grid.size()) return ToQString(OneLineForm(p));
  return ToQString(OneLineForm(wb.givens, p.gridSize));
}

}  // namespace quillion
