#include "textio/formats/line.h"

#include <charconv>

#include "textio/formats/record_tools.h"

namespace quillion {

namespace {

constexpr char kTitle[] = "one-line form";

// The givens of the one-line form for an NxN grid, or nothing.
std::optional<std::vector<std::uint16_t>> CellsOfLine(std::string_view text, int n) {
  const std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  std::vector<std::uint16_t> grid;
  grid.reserve(cells);
  if (n < 10) {
    if (text.size() != cells) return std::nullopt;
    for (char ch : text) {
      if (ch == '.') {
        grid.push_back(0);
      } else if (ch >= '1' && ch - '0' <= n) {
        grid.push_back(static_cast<std::uint16_t>(ch - '0'));
      } else {
        return std::nullopt;
      }
    }
    return grid;
  }
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const std::size_t end = std::min(text.find(' ', i), text.size());
    const std::string_view word = text.substr(i, end - i);
    if (word == ".") {
      grid.push_back(0);
    } else {
      int value = 0;
      const auto [last, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
      if (ec != std::errc() || last != word.data() + word.size() || value < 1 || value > n) return std::nullopt;
      grid.push_back(static_cast<std::uint16_t>(value));
    }
    i = end;
  }
  if (grid.size() != cells) return std::nullopt;
  return grid;
}

}  // namespace

std::optional<ReadDocument> ReadLine(std::string_view text, const ReadContext& context) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  // A line without regions is the plain one-line form, which the puzzle
  // text reader takes, unless this format was asked for by name.
  const std::size_t tab = text.find('\t');
  if ((tab == std::string_view::npos && !context.named) ||
      (tab != std::string_view::npos && text.find_first_of("\t\r\n", tab + 1) != std::string_view::npos)) {
    return std::nullopt;
  }
  const int n = context.boxRows * context.boxCols;
  const std::optional<std::vector<std::uint16_t>> grid = CellsOfLine(text.substr(0, tab), n);
  if (!grid) return std::nullopt;
  std::string error;
  const RegionLayout regions =
      tab == std::string_view::npos ? RegionLayout() : ReadRegions(text.substr(tab + 1), n, error);
  if (!error.empty()) return ReadDocument{FormatId::Line, {}, "The regions after the puzzle: " + error + "."};
  PuzzleRecord record = EmptyRecord(context.boxRows, context.boxCols);
  record.rules = context.rules;
  record.regions = regions;
  record.grid = *grid;
  record.givens = *grid;
  return ReadDocument{FormatId::Line, {record}, ""};
}

WrittenDocument WriteLine(const PuzzleRecord& record) {
  if (!record.rules.Empty()) return {"", CannotHold(kTitle, "the rules " + RulesText(record.rules))};
  const int n = record.GridSize();
  std::string text;
  for (std::size_t cell = 0; cell < record.givens.size(); ++cell) {
    const int v = record.givens[cell];
    if (n >= 10 && cell > 0) text += ' ';
    text += v == 0 ? "." : n < 10 ? std::string(1, static_cast<char>('0' + v)) : std::to_string(v);
  }
  if (!record.regions.IsBoxes()) {
    text += '\t';
    text += RegionsText(record.regions);
  }
  text += '\n';
  return {text, ""};
}

}  // namespace quillion
