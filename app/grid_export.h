// The grid as a file or as text: the picture of the grid view as PNG or SVG
// (Qt's SVG generator), and the puzzle's one-line form for the clipboard.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "grid_painter.h"
#include "shell/workbench.h"

namespace quillion {

// The size of an exported picture: big enough to read every digit and
// pencilmark, at most 4096 pixels wide.
QSize ExportSize(int gridSize);

QImage RenderGrid(const Workbench& wb, const GridLook& look, QSize size);
bool SaveGridPng(const Workbench& wb, const GridLook& look, const QString& path);
bool SaveGridSvg(const Workbench& wb, const GridLook& look, const QString& path);

// The puzzle in one line (see OneLineForm), as Qt text.
QString OneLineText(const Workbench& wb);

}  // namespace quillion
