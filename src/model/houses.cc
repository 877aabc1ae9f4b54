#include "model/houses.h"

namespace quillion {

std::vector<HouseKind> HouseKindsInForce(const Geometry& g, RuleSet rules) {
  std::vector<HouseKind> kinds{HouseKind::Row, HouseKind::Column, HouseKind::Box};
  ForEachExtraKind(g, rules, [&](HouseKind kind) { kinds.push_back(kind); });
  return kinds;
}

int HouseCount(const Geometry& g, HouseKind kind) {
  switch (kind) {
    case HouseKind::Window:
      return g.windowCount;
    case HouseKind::MainDiagonal:
    case HouseKind::AntiDiagonal:
      return 1;
    case HouseKind::ExtraRegion:
      return g.extraRegions.Count();
    default:
      return g.gridSize;
  }
}

int HouseOfCell(const Geometry& g, HouseKind kind, int r, int c) {
  switch (kind) {
    case HouseKind::Row:
      return r;
    case HouseKind::Column:
      return c;
    case HouseKind::Box:
      return g.BoxOf(r, c);
    case HouseKind::Position:
      return g.PosInBox(r, c);
    case HouseKind::Window:
      return g.WindowOf(r, c);
    case HouseKind::MainDiagonal:
      return r == c ? 0 : -1;
    case HouseKind::ExtraRegion:
      return g.extraRegions.HouseOf(r * g.gridSize + c);
    case HouseKind::AntiDiagonal:
      break;
  }
  return r == g.gridSize - 1 - c ? 0 : -1;
}

void HouseCells(const Geometry& g, HouseKind kind, int i, std::vector<CellRef>& cells) {
  cells.clear();
  ForEachMember(g, kind, i, [&](int r, int c) { cells.push_back({r, c}); });
}

}  // namespace quillion
