#include "model/geometry.h"

namespace quillion {

void Geometry::SetRegions(const RegionLayout& layout) {
  regions = layout.Size() == gridSize ? layout : RegionLayout();
  hasRegions_ = !regions.IsBoxes();
  tables_ = hasRegions_ ? regions.Tables() : boxTables_.get();
}

void Geometry::SetBoxSize(int rows, int cols) {
  boxRows = rows;
  boxCols = cols;
  gridSize = rows * cols;
  cellCount = gridSize * gridSize;
  varCount = cellCount * gridSize;
  windowCount = (rows - 1) * (cols - 1);
  if (!boxTables_ || boxTables_->n != gridSize || boxRowsOfTables_ != rows) {
    boxTables_ = BoxTables(rows, cols);
    boxRowsOfTables_ = rows;
  }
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
