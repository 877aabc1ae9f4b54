/*
 * Checks lists of cells and packs them into one constant table that copies share, then unpacks it
 * again. FromCells hands the table over only once every region has passed, so a failure returns
 * the empty value with a reason in error. Empty input returns the same value with error cleared.
 */
#include "model/extra_regions.h"

#include <algorithm>

namespace quillion {

ExtraRegions ExtraRegions::FromCells(const std::vector<std::vector<int>>& regions, int n, std::string& error) {
  error.clear();
  if (regions.empty()) return {};
  auto tables = std::make_shared<ExtraRegionTables>();
  tables->n = n;
  tables->houseOf.assign(static_cast<std::size_t>(n) * n, -1);
  for (std::size_t k = 0; k < regions.size(); ++k) {
    const std::string name = "extra region " + std::to_string(k + 1);
    if (static_cast<int>(regions[k].size()) != n) {
      error = name + " has " + std::to_string(regions[k].size()) + " cells, not " + std::to_string(n);
      return {};
    }
    std::vector<int> cells = regions[k];
    std::sort(cells.begin(), cells.end());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i] < 0 || cells[i] >= n * n) {
        error = name + " holds a cell outside the grid";
        return {};
      }
      // Sorting has put equal cells side by side. This test must precede the houseOf one, which
      // would report the repeat as shared with the region itself.
      if (i > 0 && cells[i] == cells[i - 1]) {
        error = name + " holds a cell twice";
        return {};
      }
      if (tables->houseOf[cells[i]] >= 0) {
        error = name + " shares a cell with extra region " + std::to_string(tables->houseOf[cells[i]] + 1);
        return {};
      }
      tables->houseOf[cells[i]] = static_cast<int>(k);
      tables->cells.push_back(cells[i]);
    }
  }
  ExtraRegions extra;
  extra.tables_ = std::move(tables);
  return extra;
}

std::vector<std::vector<int>> ExtraRegions::Cells() const {
  std::vector<std::vector<int>> regions;
  for (int k = 0; k < Count(); ++k) {
    // With n = 9, region 1 takes entries 9 to 17.
    regions.emplace_back(tables_->cells.begin() + k * tables_->n, tables_->cells.begin() + (k + 1) * tables_->n);
  }
  return regions;
}

bool operator==(const ExtraRegions& a, const ExtraRegions& b) {
  if (a.tables_ == b.tables_) return true;
  if (!a.tables_ || !b.tables_) return false;
  // houseOf follows from n and cells; the order of the regions counts.
  return a.tables_->n == b.tables_->n && a.tables_->cells == b.tables_->cells;
}

}  // namespace quillion
