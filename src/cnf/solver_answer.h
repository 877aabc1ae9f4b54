// The solver's answer: its standard output (or a model in this process)
// turned into the digits of the grid, the solution lines and the timing
// lines; solver/take_answer.h puts them into the workbench.
//
// Output conventions read (those of the SAT competitions):
//   s ... UNSATISFIABLE     no model; reading stops here
//   v 1 -2 3 ... 0          the model, possibly over several "v" lines
//   c ... Total wall clock time ...   shown without its first two characters
// Every other line is ignored.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/big_integer.h"

namespace quillion {

enum class AnswerKind {
  Unsatisfiable,  // an "s" line said UNSATISFIABLE: no solution lines, grid untouched
  Model,          // every cell got a digit
  Incomplete,     // no model, or one that left cells without a digit (shown as 0)
};

// What an answer says, apart from any workbench: the digit of each cell (0
// where the model gives none; empty when unsatisfiable), the solution lines
// (one fixed-width line per row, none when unsatisfiable), and the solver's
// timing lines (without their first two characters) in the order read.
struct SolverAnswer {
  AnswerKind kind = AnswerKind::Incomplete;
  std::vector<int> digits;
  std::vector<std::string> solutionLines;
  std::vector<std::string> timingLines;
};

// Reads the solver's standard output for a grid of gridSize digits. Each
// positive literal of the model gives its cell a digit (a later literal of
// the same cell wins). The text of several "v" lines is joined with a blank,
// so a line need not end in one. When admitted holds a set per cell (the
// digits that the formula admits), a positive literal of a digit that the
// formula does not admit in its cell is ignored: such a variable occurs only
// negated (NC+), and a solver may leave it true beside the cell's real digit.
SolverAnswer ReadAnswerText(std::string_view output, int gridSize, std::span<const BigInteger> admitted);

// The same for a model held in this process: isTrue(var) tells whether a
// variable is true. Per cell, the digits that the formula admits are read in
// ascending order, and the last true one is taken.
SolverAnswer ReadModelValues(int gridSize, std::span<const BigInteger> admitted,
                             const std::function<bool(int var)>& isTrue);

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
