// Extra regions: any number of extra houses of N cells that hold every digit
// once, from the puzzle's data (f-puzzles' "extraregion") rather than from
// the geometry; a cell lies in one of them at most. A value that the puzzle
// carries (Geometry::extraRegions); empty for none. Each region's cells are
// its members in reading order.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace quillion {

struct ExtraRegionTables {
  int n = 0;
  std::vector<std::int32_t> cells;    // [region*N + member]: the cell (r*N + c)
  std::vector<std::int32_t> houseOf;  // per cell, its extra region or -1
};

class ExtraRegions {
 public:
  ExtraRegions() = default;  // none

  bool Empty() const { return tables_ == nullptr; }
  int Size() const { return tables_ ? tables_->n : 0; }  // N, or 0 for none
  int Count() const { return tables_ ? static_cast<int>(tables_->cells.size()) / tables_->n : 0; }
  // The extra region of the cell, or -1.
  int HouseOf(int cell) const { return tables_ ? tables_->houseOf[cell] : -1; }
  int CellAt(int region, int member) const { return tables_->cells[region * tables_->n + member]; }

  // The regions (each a list of cells r*N + c) for an NxN grid, or the
  // reason why they are none in error: a region of another size than N, a
  // cell outside the grid or twice in one region, a cell in two regions.
  static ExtraRegions FromCells(const std::vector<std::vector<int>>& regions, int n, std::string& error);
  // The cells of each region.
  std::vector<std::vector<int>> Cells() const;

  friend bool operator==(const ExtraRegions& a, const ExtraRegions& b);

 private:
  std::shared_ptr<const ExtraRegionTables> tables_;
};

}  // namespace quillion
