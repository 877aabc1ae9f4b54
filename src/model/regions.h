// Irregular regions: N regions of N cells each, connected, in place of the
// boxes. A layout is a value that a puzzle carries (Geometry::regions); an
// empty one means the boxes. Its regions are numbered by the first cell of
// each in reading order, so that two texts of the same layout give equal
// values, and each region's cells are its positions 0..N-1 in reading order
// (as a box's positions are).
//
// As text, a layout is N*N labels in reading order: for N up to 61 one
// character a cell (1-9, then A-Z, then a-z); beyond, numbers from 1
// separated by blanks. Blanks and line breaks between characters are free.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillion {

// The most regions that one character a cell can name.
inline constexpr int kMaxRegionCharacters = 61;

// The index tables of a layout, made once and shared by its copies.
struct RegionTables {
  int n = 0;
  std::vector<std::uint16_t> regionOf;  // per cell (r*N + c), the region 0..N-1
  std::vector<std::uint16_t> position;  // per cell, its position in its region
  std::vector<std::int32_t> cellAt;     // [region*N + position]: the cell
};

class RegionLayout {
 public:
  RegionLayout() = default;  // the boxes

  bool IsBoxes() const { return tables_ == nullptr; }
  // N, or 0 for the boxes.
  int Size() const { return tables_ ? tables_->n : 0; }
  const RegionTables* Tables() const { return tables_.get(); }
  // The region of every cell, in reading order; empty for the boxes.
  std::span<const std::uint16_t> Labels() const;

  // The layout of the labels (any N distinct values, one per cell of an NxN
  // grid), or the reason why they are no N connected regions of N cells
  // (error is then set and the layout is the boxes).
  static RegionLayout FromLabels(std::span<const int> labels, int n, std::string& error);

  friend bool operator==(const RegionLayout& a, const RegionLayout& b);

 private:
  std::shared_ptr<const RegionTables> tables_;
};

// The layout of a text for an NxN grid (the form above), or the reason why
// it is none in error.
RegionLayout ReadRegions(std::string_view text, int n, std::string& error);
// The layout as text, on one line: characters for N up to 61, else numbers
// separated by blanks; empty for the boxes.
std::string RegionsText(const RegionLayout& layout);

// Whether the n cells labelled region (labels of an n x n grid in reading
// order) form one piece under steps to orthogonal neighbours, from the cell
// first, which is one of them.
template <typename Label>
bool RegionConnected(const std::vector<Label>& labels, int n, int region, int first) {
  std::vector<char> seen(labels.size(), 0);
  std::vector<int> stack{first};
  seen[first] = 1;
  int reached = 0;
  while (!stack.empty()) {
    const int cell = stack.back();
    stack.pop_back();
    ++reached;
    const int r = cell / n, c = cell % n;
    const int next[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& [x, y] : next) {
      if (x < 0 || x >= n || y < 0 || y >= n) continue;
      const int other = x * n + y;
      if (seen[other] || static_cast<int>(labels[other]) != region) continue;
      seen[other] = 1;
      stack.push_back(other);
    }
  }
  return reached == n;
}

// Whether moving every cell (r, c) to image(r, c) (a permutation of the
// cells, given as a cell index) maps the layout onto itself: the cells of
// every region land in one region. The boxes are kept by whoever keeps them.
template <typename F>
bool MapsOntoItself(const RegionLayout& layout, F&& image) {
  const RegionTables* t = layout.Tables();
  if (!t) return true;
  std::vector<int> target(static_cast<std::size_t>(t->n), -1);
  for (int r = 0; r < t->n; ++r) {
    for (int c = 0; c < t->n; ++c) {
      const int from = t->regionOf[r * t->n + c];
      const int to = t->regionOf[image(r, c)];
      if (target[from] < 0) target[from] = to;
      if (target[from] != to) return false;
    }
  }
  return true;
}

// The boxes of R x C as a layout (for tests).
RegionLayout BoxLayout(int boxRows, int boxCols);
// The tables of the boxes of R x C: box b = (r / R) * R + c / C, positions
// row by row inside the box.
std::shared_ptr<const RegionTables> BoxTables(int boxRows, int boxCols);

}  // namespace quillion
