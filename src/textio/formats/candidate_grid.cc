#include "textio/formats/candidate_grid.h"

#include <algorithm>
#include <bit>

#include "textio/formats/record_tools.h"

namespace quillion {

namespace {

constexpr char kTitle[] = "candidate grid";

bool IsLayoutCharacter(char ch) { return IsBlank(ch) || ch == '|' || ch == '-' || ch == '+' || ch == '*'; }

}  // namespace

std::optional<ReadDocument> ReadCandidateGrid(std::string_view text, const ReadContext& context) {
  std::vector<CandidateMask> masks;
  bool inGroup = false;
  for (char ch : text) {
    if (ch >= '1' && ch <= '9') {
      if (!inGroup && masks.size() == 81) return std::nullopt;  // more groups than cells
      if (!inGroup) masks.push_back(0);
      inGroup = true;
      masks.back() |= CandidateMask{1} << (ch - '1');
    } else if (IsLayoutCharacter(ch)) {
      inGroup = false;
    } else {
      return std::nullopt;  // a "0", a dot or a word: some other text
    }
  }
  if (masks.size() != 81) return std::nullopt;
  if (std::string refusal = NineByNineNeeded(context, kTitle); !refusal.empty()) {
    return ReadDocument{FormatId::Candidates, {}, refusal};
  }
  PuzzleRecord record = RecordFor(context);
  for (int cell = 0; cell < 81; ++cell) {
    const CandidateMask mask = masks[static_cast<std::size_t>(cell)];
    if (std::popcount(mask) == 1) PlaceGiven(record, cell, std::countr_zero(mask) + 1);
  }
  SetCandidates(record, std::move(masks));
  return ReadDocument{FormatId::Candidates, {std::move(record)}, ""};
}

WrittenDocument WriteCandidateGrid(const PuzzleRecord& record, Layout layout) {
  if (std::string refusal = ClassicRefusal(record, kTitle, 3, 3); !refusal.empty()) return {"", refusal};
  const std::vector<CandidateMask> masks = WrittenCandidates(record);
  if (std::find(masks.begin(), masks.end(), CandidateMask{0}) != masks.end()) {
    return {"", CannotHold(kTitle, "a cell without candidates")};
  }
  std::vector<std::string> groups(81);
  std::size_t longest = 1;
  for (std::size_t cell = 0; cell < 81; ++cell) {
    for (int d = 1; d <= 9; ++d) {
      if ((masks[cell] >> (d - 1)) & 1u) groups[cell] += static_cast<char>('0' + d);
    }
    longest = std::max(longest, groups[cell].size());
  }
  std::string text;
  for (std::size_t cell = 0; cell < 81; ++cell) {
    const bool lineEnd = layout == Layout::Document ? cell % 9 == 8 : cell == 80;
    text += groups[cell];
    if (lineEnd) {
      text += '\n';
    } else {
      text.append(layout == Layout::Document ? longest + 1 - groups[cell].size() : 1, ' ');
    }
  }
  return {text, ""};
}

}  // namespace quillion
