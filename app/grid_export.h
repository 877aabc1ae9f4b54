// The grid as a file or as text: the picture of the grid view as PNG or SVG
// (Qt's SVG generator), and the puzzle's one-line form for the clipboard.
#pragma once

#include <QByteArray>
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
// The picture as the bytes of a PNG file or an SVG drawing, made in memory
// so that the file is written whole or not at all; empty when it could not
// be made.
QByteArray GridPng(const Workbench& wb, const GridLook& look);
QByteArray GridSvg(const Workbench& wb, const GridLook& look);

// The puzzle in one line (see OneLineForm), as Qt text: its givens, not the
// digits placed since, so that the line pastes back as the same puzzle.
QString OneLineText(const Workbench& wb);

}  // namespace quillion
