#include "textio/formats/sukaku.h"

#include <bit>

#include "textio/formats/record_tools.h"

namespace quillion {

namespace {

constexpr char kTitle[] = "Sukaku pencilmark string";

}  // namespace

std::optional<ReadDocument> ReadSukaku(std::string_view text, const ReadContext& context) {
  std::string marks;
  for (char ch : text) {
    if (IsBlank(ch)) continue;
    if (marks.size() == 729) return std::nullopt;  // more than 81 cells of nine
    marks += ch;
  }
  if (marks.size() != 729) return std::nullopt;
  std::vector<CandidateMask> masks(81, 0);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const char ch = marks[i];
    const int digit = static_cast<int>(i % 9) + 1;
    if (ch == '0' + digit) {
      masks[i / 9] |= CandidateMask{1} << (digit - 1);
    } else if (ch != '.' && ch != '0') {
      return std::nullopt;
    }
  }
  if (std::string refusal = NineByNineNeeded(context, kTitle); !refusal.empty()) {
    return ReadDocument{FormatId::Sukaku, {}, refusal};
  }
  PuzzleRecord record = RecordFor(context);
  for (int cell = 0; cell < 81; ++cell) {
    const CandidateMask mask = masks[static_cast<std::size_t>(cell)];
    if (std::popcount(mask) == 1) PlaceGiven(record, cell, std::countr_zero(mask) + 1);
  }
  SetCandidates(record, std::move(masks));
  return ReadDocument{FormatId::Sukaku, {std::move(record)}, ""};
}

WrittenDocument WriteSukaku(const PuzzleRecord& record) {
  if (std::string refusal = ClassicRefusal(record, kTitle, 3, 3); !refusal.empty()) return {"", refusal};
  std::string text;
  for (const CandidateMask mask : WrittenCandidates(record)) {
    for (int d = 1; d <= 9; ++d) text += (mask >> (d - 1)) & 1u ? static_cast<char>('0' + d) : '.';
  }
  return {text + "\n", ""};
}

}  // namespace quillion
