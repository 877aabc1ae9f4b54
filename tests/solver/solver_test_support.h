// Shared set-up of the solver tests: a scratch current directory (where
// "cnf.txt" goes), the puzzles, and the expected text blocks.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "support/paths.h"
#include "support/solver_fixtures.h"
#include "textio/printer.h"

namespace quillion {

inline const std::string kUniquePuzzle =
    ".5..83.17...1..4..3.4..56.8....3...9.9.8245....6....7...9....5...729..861.36.72.4";
inline const std::string kUniqueSolution =
    "652483917978162435314975628825736149791824563436519872269348751547291386183657294";
inline const std::string kThreeSolutions =
    "8.........95.......67.........472968...913245...856137....9.716...6.8492......583";
inline const std::string kNoSolution =
    "1...5.2.9..7.......6.......2...........5.1..2....2.39.3.4.9...15...1...3...8...4.";

// A 9x9 variant puzzle of tests/data/variant-puzzles-9x9.txt: the index-th
// line (from 0) of the rules named ("x", "p", "w" or "nc").
struct VariantPuzzle {
  std::string cells;
  int solutions = 0;     // up to 1000
  std::string solution;  // when there is one
};

inline VariantPuzzle VariantPuzzleOf(const std::string& rules, int index) {
  std::ifstream in(testing::TestDataPath("variant-puzzles-9x9.txt"));
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string name, count;
    VariantPuzzle puzzle;
    std::getline(fields, name, '\t');
    std::getline(fields, puzzle.cells, '\t');
    std::getline(fields, count, '\t');
    std::getline(fields, puzzle.solution, '\t');
    if (name == rules && index-- == 0) {
      puzzle.solutions = std::stoi(count);
      return puzzle;
    }
  }
  ADD_FAILURE() << "no puzzle " << rules << " " << index << " in variant-puzzles-9x9.txt";
  return {};
}

// One shape and rule set of a parameterised test.
struct Shape {
  int rows, cols;
  bool x = false, p = false, w = false, nc = false;
  bool knight = false, king = false, nonconsecutive = false;

  // The rules as the reference solver and Bench::SetRules take them.
  testing::RuleCase Case() const {
    testing::RuleCase rules{rows, cols, x, p, w, nc};
    rules.antiKnight = knight;
    rules.antiKing = king;
    rules.nonconsecutive = nonconsecutive;
    return rules;
  }
};

// "3x3XP": the test's name for a shape.
inline std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
  const Shape& s = info.param;
  return std::to_string(s.rows) + "x" + std::to_string(s.cols) + (s.x ? "X" : "") + (s.p ? "P" : "") +
         (s.w ? "W" : "") + (s.nc ? "NC" : "") + (s.knight ? "Knight" : "") + (s.king ? "King" : "") +
         (s.nonconsecutive ? "Nonconsecutive" : "");
}

// A test that works in a scratch directory as its current directory.
class InScratchDirectory : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  testing::InDirectory cwd_{dir_.Path()};
};

// Lines in order: each argument is one line or a block of lines.
inline std::vector<std::string> LinesOf(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// The printed grid as PrintCurrentPuzzle writes it (outlines on).
inline std::vector<std::string> Printed(const Puzzle& puzzle) { return FormatPuzzle(puzzle, true).lines; }

inline std::vector<int> GridOf(const Puzzle& puzzle) { return {puzzle.grid.begin(), puzzle.grid.end()}; }

}  // namespace quillion
