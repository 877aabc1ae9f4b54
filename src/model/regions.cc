/*
 * Turns irregular regions from text or raw labels into the index tables of a RegionLayout, and
 * back into text. ReadRegions only splits the text into labels; FromLabels does the renumbering
 * and the checks, so both ways in obey the same rules. BoxTables fills the same tables for plain
 * boxes by formula, without those checks. A failure comes back as a message in error with an empty
 * layout, and since an empty layout also stands for the boxes, a caller has to look at error to
 * tell the two apart.
 */
#include "model/regions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace quillion {

namespace {

// The index of a character is its region number from 0, so '1' is 0, 'A' is 9 and 'z' is 60. Its
// length must stay equal to kMaxRegionCharacters, because RegionsText indexes it without a further
// check.
constexpr std::string_view kRegionCharacters = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

// The span points into the shared tables, so it is valid only while some layout still holds them.
std::span<const std::uint16_t> RegionLayout::Labels() const {
  if (!tables_) return {};
  return tables_->regionOf;
}

RegionLayout RegionLayout::FromLabels(std::span<const int> labels, int n, std::string& error) {
  error.clear();
  const std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  if (labels.size() != cells) {
    error = "the regions hold " + std::to_string(labels.size()) + " labels where a " + std::to_string(n) + "x" +
            std::to_string(n) + " grid needs " + std::to_string(cells);
    return {};
  }
  // Regions numbered by their first cell in reading order.
  std::map<int, int> number;
  // Filled through a non-const pointer here and handed to the layout as const at the end, so
  // copies can share it without seeing it change.
  auto tables = std::make_shared<RegionTables>();
  tables->n = n;
  tables->regionOf.resize(cells);
  tables->position.resize(cells);
  std::vector<int> sizes;
  std::vector<int> firstCell;
  for (std::size_t i = 0; i < cells; ++i) {
    // A label not met before gets the next free number, whatever its value: on a 2x2 grid the
    // labels 7 7 3 3 become 0 0 1 1.
    const auto [it, fresh] = number.emplace(labels[i], static_cast<int>(sizes.size()));
    if (fresh) {
      // Tested before the region is added, so label n+1 stops the loop and sizes never grows past
      // n.
      if (static_cast<int>(sizes.size()) == n) {
        error = "the regions name more than " + std::to_string(n) + " regions";
        return {};
      }
      sizes.push_back(0);
      firstCell.push_back(static_cast<int>(i));
    }
    tables->regionOf[i] = static_cast<std::uint16_t>(it->second);
    // The count of cells met so far is the position, then it goes up by one. In a region that is
    // too large it passes n-1, which the size check below rejects before cellAt is indexed with
    // it.
    tables->position[i] = static_cast<std::uint16_t>(sizes[it->second]++);
  }
  if (static_cast<int>(sizes.size()) != n) {
    error = "the regions name " + std::to_string(sizes.size()) + " regions where the grid needs " + std::to_string(n);
    return {};
  }
  for (int region = 0; region < n; ++region) {
    const std::string name = "region " + std::to_string(region + 1);
    // The size has to be checked first: RegionConnected compares the cells it reaches with n, so
    // its answer means "connected" only for a region of exactly n cells.
    if (sizes[region] != n) {
      error = name + " has " + std::to_string(sizes[region]) + " cells, not " + std::to_string(n);
      return {};
    }
    if (!RegionConnected(tables->regionOf, n, region, firstCell[region])) {
      error = name + " is not connected";
      return {};
    }
  }
  tables->cellAt.resize(cells);
  for (std::size_t i = 0; i < cells; ++i) {
    // Each pair of region and position occurs once by now, so every entry is written exactly once.
    tables->cellAt[tables->regionOf[i] * static_cast<std::size_t>(n) + tables->position[i]] = static_cast<int>(i);
  }
  RegionLayout layout;
  layout.tables_ = std::move(tables);
  return layout;
}

bool operator==(const RegionLayout& a, const RegionLayout& b) {
  // True for copies that share their tables and for two empty layouts. Comparing regionOf alone is
  // enough further down, as its length fixes n and the other tables follow from it. An empty
  // layout differs from one made by BoxLayout, although both describe boxes.
  if (a.tables_ == b.tables_) return true;
  if (!a.tables_ || !b.tables_) return false;
  return a.tables_->regionOf == b.tables_->regionOf;
}

RegionLayout ReadRegions(std::string_view text, int n, std::string& error) {
  // Words separated by blanks: numbers when there is one a cell.
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < text.size();) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    words.push_back(text.substr(i, end - i));
    i = end;
  }
  const std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  std::vector<int> labels;
  // The word count decides the form. For n = 4, "1122 1122 3344 3344" has 4 words, not 16, and is
  // read by character.
  if (words.size() == cells && n > 1) {
    for (std::string_view word : words) {
      int value = 0;
      const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
      // The whole word must be a number, so "12x" fails, as do 0 and a value too large for int.
      if (ec != std::errc() || end != word.data() + word.size() || value < 1) {
        error = "the regions hold \"" + std::string(word) + "\" where a region number belongs";
        return {};
      }
      labels.push_back(value);
    }
  } else {
    for (std::string_view word : words) {
      for (char ch : word) {
        const std::size_t value = kRegionCharacters.find(ch);
        if (value == std::string_view::npos) {
          error = std::string("the regions hold '") + ch + "' where a region label (1-9, A-Z, a-z) belongs";
          return {};
        }
        labels.push_back(static_cast<int>(value) + 1);
      }
    }
  }
  // The count of labels is not checked before this: an empty or short text is refused by
  // FromLabels, which also clears error on success.
  return RegionLayout::FromLabels(labels, n, error);
}

std::string RegionsText(const RegionLayout& layout) {
  std::string text;
  const RegionTables* tables = layout.Tables();
  if (!tables) return text;
  // Regions are numbered by first cell, so the text may differ from the one read: "7733" comes
  // back as "1122".
  const bool characters = tables->n <= kMaxRegionCharacters;
  for (std::size_t i = 0; i < tables->regionOf.size(); ++i) {
    const int region = tables->regionOf[i];
    if (characters) {
      text += kRegionCharacters[region];
    } else {
      if (i > 0) text += ' ';
      text += std::to_string(region + 1);
    }
  }
  return text;
}

std::shared_ptr<const RegionTables> BoxTables(int boxRows, int boxCols) {
  const int n = boxRows * boxCols;
  auto tables = std::make_shared<RegionTables>();
  tables->n = n;
  const std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  tables->regionOf.resize(cells);
  tables->position.resize(cells);
  tables->cellAt.resize(cells);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      // A row of boxes holds n / boxCols = boxRows boxes, hence the factor boxRows. With 2x3
      // boxes, cell (2, 5) lies in box 1 * 2 + 1 = 3 at position 0 * 3 + 2 = 2, so cellAt[3 * 6 +
      // 2] is 2 * 6 + 5 = 17.
      const int box = (r / boxRows) * boxRows + c / boxCols;
      const int position = (r % boxRows) * boxCols + c % boxCols;
      tables->regionOf[r * n + c] = static_cast<std::uint16_t>(box);
      tables->position[r * n + c] = static_cast<std::uint16_t>(position);
      tables->cellAt[box * n + position] = r * n + c;
    }
  }
  return tables;
}

RegionLayout BoxLayout(int boxRows, int boxCols) {
  const int n = boxRows * boxCols;
  std::vector<int> labels;
  labels.reserve(static_cast<std::size_t>(n) * n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) labels.push_back((r / boxRows) * boxRows + c / boxCols);
  }
  std::string error;
  // The message is dropped, since boxes are connected and of equal size. Their numbers already
  // follow the first cells, so FromLabels leaves them as they are.
  return RegionLayout::FromLabels(labels, n, error);
}

}  // namespace quillion
