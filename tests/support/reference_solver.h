// An independent reference solver for tests: the rules of the grid written
// out as clauses in the plainest way and handed to the CaDiCaL library. It
// shares no code with the program, so it can judge the program's results.
//
// Rules, for boxes of R rows and C columns (N = R*C digits):
// - every cell holds exactly one digit;
// - every row, column and box holds every digit exactly once; with regions
//   (a label per cell), every group of cells of one label in place of the
//   boxes;
// - extra regions: every listed group of cells holds every digit once;
// - X: both main diagonals hold every digit exactly once;
// - P: the N cells at the same place of every box hold every digit once;
// - W: every extra window (an R x R square; square boxes only, one row and
//   one column apart from each other and from the edges) holds every digit
//   once;
// - NC+: orthogonal neighbours never hold consecutive digits, 1 and N count
//   as consecutive;
// - anti-knight: two cells a knight's move apart never hold the same digit;
// - anti-king: two cells a king's move apart (diagonal neighbours too) never
//   hold the same digit;
// - nonconsecutive: orthogonal neighbours never differ by exactly 1 (1 and
//   N may stand side by side).
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quillion::testing {

struct RuleCase {
  int boxRows = 3;
  int boxCols = 3;
  bool x = false;
  bool p = false;
  bool w = false;
  bool nc = false;
  bool antiKnight = false;
  bool antiKing = false;
  bool nonconsecutive = false;
  // A label per cell, row by row: the cells of one label form a region in
  // place of the boxes; empty for the boxes.
  std::vector<int> regions = {};
  // Extra regions: groups of N cells (r*N + c) that hold every digit once.
  std::vector<std::vector<int>> extraRegions = {};

  int GridSize() const { return boxRows * boxCols; }
  // Rows, columns and boxes alone.
  bool Classic() const {
    return !x && !p && !w && !nc && !antiKnight && !antiKing && !nonconsecutive && regions.empty() &&
           extraRegions.empty();
  }
  // "3x3 X P knight", for test names and messages.
  std::string Name() const;
};

// A grid row by row: 0 = empty, 1..N = digit.
using Grid = std::vector<int>;

// Up to limit solutions of the puzzle, each a full grid.
std::vector<Grid> Solutions(const RuleCase& rules, const Grid& givens, int limit);

// One solution, or nothing when there is none.
std::optional<Grid> Solve(const RuleCase& rules, const Grid& givens);

// A random full grid that keeps the rules, or nothing when they allow none:
// one solution of the empty grid, shuffled.
std::optional<Grid> RandomGrid(const RuleCase& rules, std::mt19937& rng);

// A copy of a full grid under random transformations that keep the rules:
// a relabelling of the digits (under NC+ only a cyclic shift, perhaps
// reversed; under nonconsecutive only the reversal), and a reordering of rows
// and columns (bands, stacks and the lines inside them; mirror images only
// under X, W, NC+, anti-knight, anti-king and nonconsecutive), perhaps
// transposed when the boxes are square. With regions or extra regions only
// the digits are relabelled.
Grid ShuffleGrid(const RuleCase& rules, const Grid& grid, std::mt19937& rng);

// Whether a full grid keeps every rule (checked directly, without the solver).
bool KeepsRules(const RuleCase& rules, const Grid& grid);

// Whether grid is a solution of the puzzle givens: it keeps every rule, and
// every given (a nonzero cell of givens) stands in it.
bool SolvesPuzzle(const RuleCase& rules, const Grid& givens, const Grid& grid);

// Reads a grid of N*N characters: '.' or '0' empty, '1'..'9' digits, then
// 'A'.. for 10 and above.
Grid GridFromText(const std::string& text);

// The labels of a region file of the tests' own reading: one character a
// cell ('1'-'9', 'A'-'Z', 'a'-'z'), blanks and line breaks skipped.
std::vector<int> RegionLabels(const std::string& text);

// A nearly empty grid of box x box boxes (box >= 3): 1, 2 and 3 on the main diagonal in
// the first three boxes (every rule holds; a great many solutions). Large
// ones make the long runs of the solver and the techniques that a stop and
// the time budgets must end.
Grid SparseGrid(int box);
// Its one-line form: the cells separated by blanks, '.' for an empty one.
std::string OneLineText(const Grid& grid);

}  // namespace quillion::testing
