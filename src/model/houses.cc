#include "model/houses.h"

namespace quillion {

std::vector<HouseKind> HouseKindsInForce(const Variants& variants) {
  std::vector<HouseKind> kinds{HouseKind::Row, HouseKind::Column, HouseKind::Box};
  if (variants.x) kinds.insert(kinds.end(), {HouseKind::MainDiagonal, HouseKind::AntiDiagonal});
  if (variants.p) kinds.push_back(HouseKind::Position);
  if (variants.w) kinds.push_back(HouseKind::Window);
  return kinds;
}

int HouseCount(const Geometry& g, HouseKind kind) {
  switch (kind) {
    case HouseKind::Window:
      return g.windowCount;
    case HouseKind::MainDiagonal:
    case HouseKind::AntiDiagonal:
      return 1;
    default:
      return g.gridSize;
  }
}

void HouseCells(const Geometry& g, HouseKind kind, int i, std::vector<CellRef>& cells) {
  const int n = g.gridSize;
  cells.clear();
  for (int k = 0; k < n; ++k) {
    switch (kind) {
      case HouseKind::Row:
        cells.push_back({i, k});
        break;
      case HouseKind::Column:
        cells.push_back({k, i});
        break;
      case HouseKind::Box:
        cells.push_back({g.BoxOf(i, k), g.PosInBox(i, k)});
        break;
      case HouseKind::Position:
        cells.push_back({g.PGroupCellRow(i, k), g.PGroupCellCol(i, k)});
        break;
      case HouseKind::Window:
        cells.push_back({g.WindowCellRow(i, k), g.WindowCellCol(i, k)});
        break;
      case HouseKind::MainDiagonal:
        cells.push_back({k, k});
        break;
      case HouseKind::AntiDiagonal:
        cells.push_back({n - 1 - k, k});
        break;
    }
  }
}

}  // namespace quillion
