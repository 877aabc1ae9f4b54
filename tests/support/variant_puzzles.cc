#include "support/variant_puzzles.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/paths.h"

namespace quillion::testing {

RuleCase Rules(int rows, int cols, std::string_view variants) {
  RuleCase r{rows, cols};
  r.x = variants.find('X') != std::string_view::npos;
  r.p = variants.find('P') != std::string_view::npos;
  r.w = variants.find('W') != std::string_view::npos;
  r.nc = variants.find('N') != std::string_view::npos;
  r.antiKnight = variants.find('K') != std::string_view::npos;
  r.antiKing = variants.find('G') != std::string_view::npos;
  r.nonconsecutive = variants.find('C') != std::string_view::npos;
  if (variants.find('E') != std::string_view::npos) {
    const int n = rows * cols;
    auto square = [&](int top, int left) {
      std::vector<int> cells;
      for (int row = top; row < top + rows; ++row) {
        for (int col = left; col < left + cols; ++col) cells.push_back(row * n + col);
      }
      return cells;
    };
    r.extraRegions.push_back(square(1, 1));
    if (n >= 9) r.extraRegions.push_back(square(n - 1 - rows, n - 1 - cols));
  }
  if (variants.find('R') != std::string_view::npos) {
    const int n = rows * cols;
    const std::string file = n == 6 ? "six.txt" : n == 9 ? "nine.txt" : n == 16 ? "sixteen.txt" : "";
    if (file.empty()) throw std::invalid_argument("no region file for " + std::to_string(n) + "x" + std::to_string(n));
    std::ifstream in(TestDataPath("regions/" + file));
    std::stringstream text;
    text << in.rdbuf();
    r.regions = RegionLabels(text.str());
    if (static_cast<int>(r.regions.size()) != n * n) throw std::runtime_error("regions/" + file + " is unreadable");
  }
  return r;
}

RuleCase RulesOfVariant(std::string_view name) {
  RuleCase rules{3, 3};
  rules.x = name == "x";
  rules.p = name == "p";
  rules.w = name == "w";
  rules.nc = name == "nc";
  return rules;
}

std::vector<VariantPuzzle> UniqueVariantPuzzles() {
  std::ifstream in(TestDataPath("variant-puzzles-9x9.txt"));
  std::vector<VariantPuzzle> puzzles;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream fieldsIn(line);
    for (std::string field; std::getline(fieldsIn, field, '\t');) fields.push_back(field);
    if (fields.size() < 4 || fields[2] != "1") continue;
    puzzles.push_back(
        {RulesOfVariant(fields[0]), GridFromText(fields[1]), GridFromText(fields[3]), fields[0] + " " + fields[1]});
  }
  return puzzles;
}

std::string ParamName(const RuleCase& rules) {
  std::string name = rules.Name();
  std::replace(name.begin(), name.end(), ' ', '_');
  std::replace(name.begin(), name.end(), '+', 'p');
  return name;
}

}  // namespace quillion::testing
