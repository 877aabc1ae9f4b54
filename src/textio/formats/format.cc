#include "textio/formats/format.h"

#include <algorithm>

namespace quillion {

const std::vector<FormatSpec>& AllFormats() {
  using F = FormatId;
  static const std::vector<FormatSpec> formats = {
      {F::Sdk, "sdk", "SadMan/SudoCue .sdk", "sdk", false, false},
      {F::Sdm, "sdm", "SudoCue .sdm collection", "sdm", true, true},
      {F::SimpleSudoku, "ss", "Simple Sudoku .ss", "ss", false, false},
      {F::Sukaku, "sukaku", "Sukaku pencilmark string", "txt", false, true},
      {F::Candidates, "candidates", "candidate grid", "txt", false, true},
      {F::Hodoku, "hodoku", "HoDoKu library line", "txt", false, true},
      {F::OpenSudoku, "opensudoku", "OpenSudoku collection", "opensudoku", true, false},
      {F::OneGravity, "1gsudoku", "1gsudoku collection", "1gsudoku", true, false},
      {F::FPuzzles, "fpuzzles", "f-puzzles JSON", "json", false, true, true},
      {F::FPuzzlesLink, "fpuzzles-link", "f-puzzles link", "txt", false, true, true},
      {F::Letters, "letters", "letter grid", "txt", false, true},
      {F::Line, "line", "one-line form", "txt", false, true, true},
  };
  return formats;
}

const FormatSpec& FormatSpecOf(FormatId id) {
  const auto& formats = AllFormats();
  return *std::find_if(formats.begin(), formats.end(), [id](const FormatSpec& spec) { return spec.id == id; });
}

void Dropped::Add(const Dropped& other) {
  placedLeftOut += other.placedLeftOut;
  placedAsGivens += other.placedAsGivens;
  singlesAsGivens += other.singlesAsGivens;
  candidateCells += other.candidateCells;
  puzzles += other.puzzles;
  std::vector<std::string> keys;
  for (const char* key : kInfoKeys) {
    const auto has = [key](const std::vector<std::string>& list) {
      return std::find(list.begin(), list.end(), key) != list.end();
    };
    if (has(notes) || has(other.notes)) keys.emplace_back(key);
  }
  notes = std::move(keys);
}

std::optional<FormatId> FormatNamed(std::string_view name) {
  for (const FormatSpec& spec : AllFormats()) {
    if (name == spec.name) return spec.id;
  }
  return std::nullopt;
}

}  // namespace quillion
