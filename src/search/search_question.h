// What the searches of a grid are asked, and what they answer (the search
// of a 9x9 grid of 3x3 boxes, band_search.h, and that of any grid up to
// 64x64, cell_search.h; grid_search.h picks one).
//
// A question is a puzzle of the rules in force: per cell its digit or none,
// optionally the candidates left to the empty cells (a formula pruned by the
// deduction techniques), a few (cell, digit) pairs ruled out besides, and a
// digit per cell to try first (a known solution, which is then found first).
// The search counts solutions up to a limit; it gives up after a budget of
// guesses, or when asked to stop.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "model/big_integer.h"

namespace quillion {

struct CellDigit {
  int cell;   // row-major index
  int digit;  // 1..N
};

struct SearchQuestion {
  std::span<const std::uint16_t> givens;        // per cell 0 or its digit 1..N
  std::span<const BigInteger> candidates;       // per cell its candidates (bit d-1 = digit d); empty: every digit
  std::span<const CellDigit> ruledOut;          // excluded besides the candidates
  std::span<const std::uint16_t> firstTries;    // per cell the digit tried first; empty: the lowest first
  int limit = 2;                                // the search ends at this many solutions
  long budget = 0;                              // the guesses it may make before it gives up
  const std::function<bool()>* stop = nullptr;  // asked now and then; true ends the search as given up
};

struct SearchAnswer {
  int solutions = 0;                 // found, at most the limit
  bool gaveUp = false;               // past the budget, stopped, or not searchable: the count is a lower bound
  long guesses = 0;                  // the guesses made
  std::vector<std::uint16_t> first;  // the first solution found, row-major, digits 1..N; empty without one
};

}  // namespace quillion
