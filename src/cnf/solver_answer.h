// The solver's answer: its standard output turned into digits of the grid and
// the solution lines, and its timing line copied to the text pane.
//
// Output conventions read (those of the SAT competitions):
//   s ... UNSATISFIABLE     no model; reading stops here
//   v 1 -2 3 ... 0          the model, possibly over several "v" lines
//   c ... Total wall clock time ...   shown without its first two characters
// Every other line is ignored.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/workbench.h"

namespace quillion {

enum class AnswerKind {
  Unsatisfiable,  // an "s" line said UNSATISFIABLE: no solution lines, grid untouched
  Model,          // every cell got a digit
  Incomplete,     // no model, or one that left cells without a digit (shown as 0)
};

// Reads the solver's standard output. Each positive literal of the model
// writes its digit into wb.puzzle.grid (a later literal of the same cell wins);
// wb.solutionLines gets one fixed-width line per row (cleared first). The text
// of several "v" lines is joined with a blank, so a line need not end in one.
// When wb.formulaDigits is known, a positive literal of a digit that the
// formula does not admit in its cell is ignored: such a variable occurs only
// negated (NC+), and a solver may leave it true beside the cell's real digit.
AnswerKind ReadSolverAnswer(Workbench& wb, std::string_view output);

// The same for a model held in this process: isTrue(var) tells whether a
// variable is true. Per cell, the digits that the formula admits are read in
// ascending order, and the last true one is taken.
AnswerKind ReadModel(Workbench& wb, const std::function<bool(int var)>& isTrue);

// Row i of the digit table as a solution line: each digit right-aligned in a
// field of 2 (N < 10), 3 (N < 100) or 4 characters.
std::string SolutionLine(const std::vector<int>& row);

// Calls piece(text) for every non-empty piece between blanks and "|".
template <typename F>
void ForEachPiece(std::string_view text, F&& piece) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ' ' || text[i] == '|') {
      if (i > start) piece(text.substr(start, i - start));
      start = i + 1;
    }
  }
}

// A signed decimal 32-bit integer making up the whole text, or false.
bool ParseInt(std::string_view text, int& value);

}  // namespace quillion
