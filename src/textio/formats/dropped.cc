#include "textio/formats/dropped.h"

#include <algorithm>
#include <vector>

#include "textio/formats/record_tools.h"

namespace quillion {

namespace {

std::string Counted(int count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

bool HasNote(const PuzzleRecord& record, const PuzzleNote& note) {
  return std::find(record.notes.begin(), record.notes.end(), note) != record.notes.end();
}

}  // namespace

Dropped DroppedBetween(const PuzzleRecord& written, const PuzzleRecord& readBack) {
  Dropped dropped;
  // Candidates of its own are what a record can lose; the candidates that
  // its grid leaves come back with the grid. A difference that a digit of
  // either grid explains (a placed digit left out, a cell read back as a
  // given) is counted once, as that digit.
  const bool ownCandidates = !written.candidates.empty();
  std::vector<CandidateMask> after, leftByWritten, leftByRead;
  if (ownCandidates) {
    after = CandidatesOf(readBack);
    leftByWritten = RebuiltCandidates(written);
    leftByRead = RebuiltCandidates(readBack);
  }
  const auto candidatesDiffer = [&](std::size_t cell) {
    const CandidateMask own = written.candidates[cell];
    const CandidateMask gained = after[cell] & ~own & leftByWritten[cell];
    const CandidateMask lost = own & ~after[cell] & leftByRead[cell];
    return (gained | lost) != 0;
  };
  for (std::size_t cell = 0; cell < written.grid.size(); ++cell) {
    if (written.givens[cell] != 0) continue;
    if (written.grid[cell] != 0) {
      if (readBack.grid[cell] != written.grid[cell]) {
        ++dropped.placedLeftOut;
      } else if (readBack.givens[cell] != 0) {
        ++dropped.placedAsGivens;
      }
    } else if (readBack.grid[cell] != 0) {
      ++dropped.singlesAsGivens;
    } else if (ownCandidates && candidatesDiffer(cell)) {
      ++dropped.candidateCells;
    }
  }
  for (const char* key : kInfoKeys) {
    const bool lost = std::any_of(written.notes.begin(), written.notes.end(), [&](const PuzzleNote& note) {
      return note.first == key && !HasNote(readBack, note);
    });
    if (lost) dropped.notes.emplace_back(key);
  }
  const int cells = dropped.placedLeftOut + dropped.placedAsGivens + dropped.singlesAsGivens + dropped.candidateCells;
  dropped.puzzles = cells > 0 || !dropped.notes.empty() ? 1 : 0;
  return dropped;
}

std::string DroppedLine(std::string_view title, const Dropped& dropped, int puzzles) {
  if (dropped.Empty()) return "";
  std::vector<std::string> leftOut;
  if (dropped.placedLeftOut > 0) leftOut.push_back(Counted(dropped.placedLeftOut, "placed digit", "placed digits"));
  if (dropped.candidateCells > 0) {
    leftOut.push_back("the candidates of " + Counted(dropped.candidateCells, "cell", "cells"));
  }
  if (!dropped.notes.empty()) {
    std::string keys;
    for (const std::string& key : dropped.notes) keys += (keys.empty() ? "" : ", ") + key;
    leftOut.push_back(std::string(dropped.notes.size() == 1 ? "the note (" : "the notes (") + keys + ")");
  }
  std::vector<std::string> clauses;
  if (!leftOut.empty()) clauses.push_back("cannot hold " + Listed(leftOut) + ": left out");
  if (dropped.placedAsGivens > 0) {
    clauses.push_back(
        "cannot tell placed digits from givens: " + Counted(dropped.placedAsGivens, "placed digit", "placed digits") +
        (dropped.placedAsGivens == 1 ? " written as a given" : " written as givens"));
  }
  if (dropped.singlesAsGivens > 0) {
    clauses.push_back(
        "cannot tell " +
        Counted(dropped.singlesAsGivens, "empty cell with one candidate", "empty cells with one candidate") +
        " from givens: read back as givens");
  }
  std::string line(title);
  for (std::size_t i = 0; i < clauses.size(); ++i) line += (i == 0 ? " " : "; it ") + clauses[i];
  if (puzzles > 1) {
    line += (dropped.puzzles == puzzles ? " (in all " : " (in " + std::to_string(dropped.puzzles) + " of ") +
            std::to_string(puzzles) + " puzzles)";
  }
  return line + ".";
}

}  // namespace quillion
