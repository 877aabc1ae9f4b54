#include "textio/formats/sdk.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "textio/formats/record_tools.h"

namespace quillion {

namespace {

constexpr char kTitle[] = "SadMan/SudoCue .sdk";

// The header letters and the keys of the notes they hold.
constexpr std::array<std::pair<char, const char*>, 7> kHeaders = {{{'A', "author"},
                                                                   {'D', "description"},
                                                                   {'C', "comment"},
                                                                   {'B', "date"},
                                                                   {'S', "source"},
                                                                   {'L', "level"},
                                                                   {'U', "url"}}};

const char* HeaderKey(char letter) {
  for (const auto& [header, key] : kHeaders) {
    if (header == letter) return key;
  }
  return nullptr;
}

bool IsHeaderLine(std::string_view line) { return line.size() >= 2 && line[0] == '#' && HeaderKey(line[1]); }

// A row of the grid: nine characters, each a digit or "." ("0" also empty).
bool IsGridRow(std::string_view line) {
  return line.size() == 9 && std::all_of(line.begin(), line.end(), [](char ch) {
           return ch == '.' || std::isdigit(static_cast<unsigned char>(ch));
         });
}

bool IsPuzzleSection(std::string_view line) {
  std::string lower(Trimmed(line));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); });
  return lower == "[puzzle]";
}

PuzzleRecord RecordOfRows(const std::vector<std::string_view>& rows, std::vector<PuzzleNote> notes) {
  PuzzleRecord record = EmptyRecord(3, 3);
  record.statesShape = true;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (ch >= '1' && ch <= '9') PlaceGiven(record, r * 9 + c, ch - '0');
    }
  }
  record.notes = std::move(notes);
  return record;
}

ReadDocument Refused(const std::string& why) { return {FormatId::Sdk, {}, why}; }

}  // namespace

std::optional<ReadDocument> ReadSdk(std::string_view text, const ReadContext& context) {
  std::vector<PuzzleNote> notes;
  std::vector<std::string_view> rows;
  bool marked = false;
  bool strayLine = false;
  bool inPuzzleSection = false;
  bool sections = false;
  for (std::string_view raw : TextLines(text)) {
    const std::string_view line = Trimmed(raw);
    if (line.empty()) continue;
    if (line.front() == '[') {
      sections = true;
      inPuzzleSection = IsPuzzleSection(line);
      marked = marked || inPuzzleSection;
      continue;
    }
    if (sections && !inPuzzleSection) continue;  // SadMan's other sections: the state, the pencil marks, ...
    if (rows.empty() && IsHeaderLine(line)) {
      marked = true;
      notes.emplace_back(HeaderKey(line[1]), std::string(Trimmed(line.substr(2))));
      continue;
    }
    if (IsGridRow(line) && rows.size() < 9) {
      rows.push_back(line);
    } else {
      strayLine = true;
      // Only a file named .sdk is read on past a stray line (to say why it is none):
      // a line list of a million puzzles ends here at its first line.
      if (!context.named) return std::nullopt;
    }
  }
  if (!marked && !context.named) return std::nullopt;
  if (rows.size() < 9 || strayLine) {
    return Refused("The text is no " + std::string(kTitle) +
                   " puzzle: it needs nine rows of nine cells, \".\" for an empty one, after its header lines.");
  }
  return ReadDocument{FormatId::Sdk, {RecordOfRows(rows, std::move(notes))}, ""};
}

WrittenDocument WriteSdk(const PuzzleRecord& record) {
  if (std::string refusal = ClassicRefusal(record, kTitle, 3, 3); !refusal.empty()) return {"", refusal};
  std::string text;
  for (const auto& [letter, key] : kHeaders) {
    for (const PuzzleNote& note : record.notes) {
      if (note.first == key) text += std::string("#") + letter + OneLine(note.second) + "\n";
    }
  }
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int digit = record.givens[static_cast<std::size_t>(r * 9 + c)];
      text += digit == 0 ? '.' : static_cast<char>('0' + digit);
    }
    text += '\n';
  }
  return {text, ""};
}

}  // namespace quillion
