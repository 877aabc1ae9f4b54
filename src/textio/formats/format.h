// The foreign puzzle formats: their names, what a reader makes of a text and
// what a writer makes of records. Each format has its reader and writer in a
// file of its own; format_detection.h is the one entry that picks the reader.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle_record.h"

namespace quillion {

enum class FormatId {
  Sdk,           // SadMan / SudoCue .sdk, also SadMan's [Puzzle] form
  Sdm,           // SudoCue .sdm: one puzzle a line
  SimpleSudoku,  // Simple Sudoku .ss: the boxed grid, or its candidate grid
  Sukaku,        // the pencilmark string: N characters per cell
  Candidates,    // the candidate grid: one group of digits per cell
  Hodoku,        // the HoDoKu library line
  OpenSudoku,    // OpenSudoku's XML collection
  OneGravity,    // the .1gsudoku XML collection
  FPuzzles,      // f-puzzles JSON
  FPuzzlesLink,  // f-puzzles JSON, lz-string compressed as in a ?load= link
  Letters,       // one character per cell for 16x16 to 35x35: 1-9, then A = 10, B = 11, ...
  Line,          // the one-line form of the givens, then a tab and the regions when the puzzle has them
};

struct FormatSpec {
  FormatId id;
  const char* name;       // the command line's name: "sdk"
  const char* title;      // in the lines: "SadMan/SudoCue .sdk"
  const char* extension;  // of its files, for the file dialogs and the detection: "sdk", or "txt"
  bool collection;        // one document holds many puzzles
  bool line;              // a puzzle fits one line, so a batch writes a line per puzzle
  bool regions = false;   // it holds irregular regions (others refuse a puzzle with them)
};

// Every format, in the order of the command line's list.
const std::vector<FormatSpec>& AllFormats();
const FormatSpec& FormatSpecOf(FormatId id);
std::optional<FormatId> FormatNamed(std::string_view name);

// What a reader made of a text. Either puzzles (one, or a collection's), or
// a refusal: the text is of the format but cannot be read here, and why.
struct ReadDocument {
  FormatId format = FormatId::Sdk;
  std::vector<PuzzleRecord> puzzles;
  std::string refusal;
};

struct ReadContext {
  int boxRows = 3;  // the box size set: formats that do not state theirs are read for it
  int boxCols = 3;
  RuleSet rules;       // the rules in force: candidates read without rules of their own are kept within them
  bool named = false;  // the file's extension names the format: a text that does not fit is refused
};

// How a writer lays out a puzzle: as the format's document, or on one line
// (the line formats, one line per puzzle of a batch).
enum class Layout { Document, Line };

// What a written document does not give back when it is read again, beyond
// the box size and rules (a format that cannot hold those refuses them).
struct Dropped {
  int placedLeftOut = 0;           // digits placed but not written (a format of givens only)
  int placedAsGivens = 0;          // digits placed that read back as givens (a filled cell is a filled cell)
  int singlesAsGivens = 0;         // empty cells with one candidate that read back as givens
  int candidateCells = 0;          // empty cells whose own candidates do not come back
  std::vector<std::string> notes;  // the keys of the notes left out, in the order of kInfoKeys
  int puzzles = 0;                 // the puzzles that lose any of it

  bool Empty() const { return puzzles == 0; }
  void Add(const Dropped& other);
};

struct WrittenDocument {
  std::string text;     // ends with a line break
  std::string refusal;  // a record the format cannot hold: one line saying why, and no text
  Dropped dropped{};    // with a text: what of the records it does not hold
};

}  // namespace quillion
