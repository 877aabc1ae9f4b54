#include "model/geometry.h"

namespace quillion {

void Geometry::SetRegions(const RegionLayout& layout) {
  regions = layout.Size() == gridSize ? layout : RegionLayout();
  regionTables_ = regions.Tables();
}

void Geometry::SetBoxSize(int rows, int cols) {
  boxRows = rows;
  boxCols = cols;
  gridSize = rows * cols;
  cellCount = gridSize * gridSize;
  varCount = cellCount * gridSize;
  windowCount = (rows - 1) * (cols - 1);
  SetRegions(regions);
  SetExtraRegions(extraRegions);

  fullMask = BigFirstN(gridSize);
  boxRowMask.assign(rows, BigClear());
  bandRowMask.assign(cols, BigClear());
  boxColMask.assign(cols, BigClear());
  boxRowMask[0] = BigFirstN(cols);
  bandRowMask[0] = BigFirstN(rows);
  for (int k = 0; k < rows; ++k) BigSet(boxColMask[0], k * cols);
  for (int i = 1; i < rows; ++i) boxRowMask[i] = BigShl(boxRowMask[i - 1], cols);
  for (int i = 1; i < cols; ++i) bandRowMask[i] = BigShl(bandRowMask[i - 1], rows);
  for (int i = 1; i < cols; ++i) boxColMask[i] = BigShl(boxColMask[i - 1], 1);
}

}  // namespace quillion
