// The formula text: header, group order, pruning, counts, the file and its
// size limit, and solutions that obey the rules.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cnf/cnf_encoder.h"
#include "cnf/formula_file.h"
#include "cnf/formula_lock.h"
#include "support/dimacs_solve.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

using testing::Bench;

int Rand(std::mt19937& rng, int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Lines whose literals include the variable v (negated or not).
int LinesMentioning(const std::vector<std::string>& lines, int v) {
  int count = 0;
  for (std::size_t i = 3; i < lines.size(); ++i) {
    std::istringstream words(lines[i]);
    bool found = false;
    for (int lit; words >> lit;) found |= lit == v || lit == -v;
    count += found ? 1 : 0;
  }
  return count;
}

TEST(CnfEncoderTest, EmptyClassicGridHasTheUnreducedCount) {
  Bench b(3, 3);
  b.SetGrid(std::string(81, '.'));
  const std::string text = CnfText(b.wb.puzzle);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 3u + 11988u);
  EXPECT_EQ(lines[0], "c CNF file in DIMACS format");
  EXPECT_EQ(lines[1], "c Unreduced the problem could have up to 11988 clauses");
  EXPECT_EQ(lines[2], "p cnf 729 11988");
  EXPECT_EQ(lines[3], "1 2 3 4 5 6 7 8 9 0");
  EXPECT_EQ(lines[4], "-1 -2 0");
  EXPECT_EQ(lines[3 + 37], "10 11 12 13 14 15 16 17 18 0");      // cell (0,1) after the 36 exclusions of (0,0)
  EXPECT_EQ(lines[3 + 81 * 37], "1 10 19 28 37 46 55 64 73 0");  // row 0, digit 1
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_EQ(CountClauses(b.wb.puzzle), 11988);
}

TEST(CnfEncoderTest, UnreducedBoundIsSixtyFourBit) {
  EXPECT_EQ(UnreducedClauseBound(1), 4);
  EXPECT_EQ(UnreducedClauseBound(4), 448);
  EXPECT_EQ(UnreducedClauseBound(9), 11988);
  EXPECT_EQ(UnreducedClauseBound(441), 75474964404LL);  // far beyond 32 bits
}

TEST(CnfEncoderTest, VarNumberRunsRowMajorWithTheDigitFastest) {
  EXPECT_EQ(VarNumber(9, 0, 0, 1), 1);
  EXPECT_EQ(VarNumber(9, 0, 0, 9), 9);
  EXPECT_EQ(VarNumber(9, 0, 1, 1), 10);
  EXPECT_EQ(VarNumber(9, 1, 2, 3), 102);
  EXPECT_EQ(VarNumber(9, 8, 8, 9), 729);
  EXPECT_EQ(VarNumber(441, 440, 440, 441), 441 * 441 * 441);
}

TEST(CnfEncoderTest, GivenIsAUnitClauseAndLeavesItsUnitsWithoutThatDigit) {
  Bench b(3, 3);
  b.SetGrid(std::string(1, '5').append(80, '.'));
  const std::vector<std::string> lines = Lines(CnfText(b.wb.puzzle));
  EXPECT_EQ(lines[3], "5 0");
  EXPECT_EQ(lines[4], "10 11 12 13 15 16 17 18 0");  // no exclusion for the filled cell; 5 gone from (0,1)
  EXPECT_EQ(LinesMentioning(lines, 5), 1);
  // Digit 5 elsewhere in row 0, column 0 and box 0 appears nowhere.
  for (auto [r, c] : {std::pair{0, 4}, {0, 8}, {4, 0}, {8, 0}, {1, 1}, {2, 2}}) {
    EXPECT_EQ(LinesMentioning(lines, VarNumber(9, r, c, 5)), 0) << r << "," << c;
  }
  EXPECT_EQ(static_cast<std::int64_t>(lines.size()) - 3, CountClauses(b.wb.puzzle));
}

TEST(CnfEncoderTest, OneByOneGridHasFourClauses) {
  for (bool nc : {false, true}) {
    Bench b(1, 1);
    b.SetVariants(false, false, false, nc);
    b.SetGrid(".");
    EXPECT_EQ(CnfText(b.wb.puzzle),
              "c CNF file in DIMACS format\n"
              "c Unreduced the problem could have up to 4 clauses\n"
              "p cnf 1 4\n1 0\n1 0\n1 0\n1 0\n");
  }
}

TEST(CnfEncoderTest, NonConsecutiveWritesEveryPairForBothDigitsOfTwo) {
  Bench b(1, 2);
  b.SetVariants(false, false, false, true);
  b.SetGrid("....");
  const std::vector<std::string> lines = Lines(CnfText(b.wb.puzzle));
  const std::vector<std::string> expected = {
      "-1 -6 0", "-2 -5 0", "-3 -8 0", "-4 -7 0", "-1 -4 0", "-2 -3 0", "-5 -8 0", "-6 -7 0",   // d = 1, e = 2
      "-2 -5 0", "-1 -6 0", "-4 -7 0", "-3 -8 0", "-2 -3 0", "-1 -4 0", "-6 -7 0", "-5 -8 0"};  // d = 2, e = 1
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - 16, lines.end()), expected);
}

TEST(CnfEncoderTest, NonConsecutiveIsNotPrunedOnAFullGrid) {
  Bench b(3, 3);
  b.SetVariants(false, false, false, true);
  b.SetGrid("123456789456789123789123456234567891567891234891234567345678912678912345912345678");
  const std::vector<std::string> lines = Lines(CnfText(b.wb.puzzle));
  // One unit clause per cell, nothing else of the pruned groups, all of NC+.
  EXPECT_EQ(lines[2], "p cnf 729 " + std::to_string(81 + 4 * 81 * 8));
  EXPECT_EQ(lines.size(), 3u + 81u + 4u * 81u * 8u);
}

TEST(CnfEncoderTest, DiagonalGroupComesBeforePositionGroup) {
  Bench b(3, 3);
  b.SetVariants(true, true, false, false);
  b.SetGrid(std::string(81, '.'));
  const std::vector<std::string> lines = Lines(CnfText(b.wb.puzzle));
  const std::size_t x = 3 + 4 * 2997;                               // after the cell, row, column and box groups
  EXPECT_EQ(lines[x], "1 91 181 271 361 451 541 631 721 0");        // main diagonal, digit 1
  EXPECT_EQ(lines[x + 1], "649 577 505 433 361 289 217 145 73 0");  // anti-diagonal from the bottom left
  EXPECT_EQ(lines[x + 2], "-1 -91 0");
  const std::size_t p = x + 9 * (2 + 72);
  EXPECT_EQ(lines[p], "1 28 55 244 271 298 487 514 541 0");  // position 0 of boxes 0..8, digit 1
  EXPECT_EQ(lines.size(), 3u + 11988u + 666u + 2997u);
}

TEST(CnfEncoderTest, EmptyCellWithoutCandidatesMakesTheFormulaUnsatisfiable) {
  Bench b(2, 2);
  b.SetGrid("1...............");
  b.wb.puzzle.EliminateCandidate(0, 1, 1);
  b.wb.puzzle.EliminateCandidate(0, 1, 2);
  b.wb.puzzle.EliminateCandidate(0, 1, 3);  // cell (0,1) has nothing left
  const std::string text = CnfText(b.wb.puzzle);
  const std::vector<std::string> lines = Lines(text);
  EXPECT_EQ(lines[4], "0");
  EXPECT_FALSE(testing::SolveDimacs(text).has_value());
}

// The count in the problem line is the number of clause lines, whatever the
// deductions removed, for every group.
TEST(CnfEncoderTest, CountMatchesTheLinesWritten) {
  struct Case {
    int rows, cols;
    bool x, p, w, nc;
  };
  const Case cases[] = {{2, 2, true, true, true, true},   {2, 3, false, true, false, true},
                        {3, 3, true, false, true, false}, {3, 3, false, true, false, true},
                        {4, 4, true, true, true, false},  {1, 3, false, false, false, true}};
  std::mt19937 rng(7);
  for (const Case& c : cases) {
    Bench b(c.rows, c.cols);
    b.SetVariants(c.x, c.p, c.w, c.nc);
    const int n = c.rows * c.cols;
    for (int round = 0; round < 5; ++round) {
      b.SetGrid(n < 10 ? std::string(n * n, '.') : [&] {
        std::string cells;
        for (int i = 0; i < n * n; ++i) cells += ". ";
        return cells;
      }());
      Puzzle& puzzle = b.wb.puzzle;
      for (int k = 0; k < n * n * n / 3; ++k) puzzle.EliminateCandidate(Rand(rng, n), Rand(rng, n), Rand(rng, n));
      for (int k = 0; k < n / 2; ++k) {
        const int r = Rand(rng, n), col = Rand(rng, n);
        if (puzzle.Cell(r, col) == 0) puzzle.PlaceDigit(r, col, Rand(rng, n));
      }
      const std::string text = CnfText(puzzle);
      const std::vector<std::string> lines = Lines(text);
      ASSERT_EQ(static_cast<std::int64_t>(lines.size()) - 3, CountClauses(puzzle)) << c.rows << "x" << c.cols;
      EXPECT_EQ(lines[2], "p cnf " + std::to_string(n * n * n) + " " + std::to_string(lines.size() - 3));
    }
  }
}

// The clauses as a sink receives them, written out as clause lines.
class LineSink final : public ClauseSink {
 public:
  std::vector<std::string> lines;
  void AtLeastOne(std::span<const int> vars) override {
    std::string line;
    for (int v : vars) line += std::to_string(v) + " ";
    lines.push_back(line + "0");
  }
  void AtMostOne(std::span<const int> vars) override {
    for (std::size_t i = 0; i < vars.size(); ++i) {
      for (std::size_t j = i + 1; j < vars.size(); ++j) NotBoth(vars[i], vars[j]);
    }
  }
  void NotBoth(int a, int b) override { lines.push_back(std::to_string(-a) + " " + std::to_string(-b) + " 0"); }
};

// A solver in this process gets the clauses of the text, one for one and in
// the same order, for every group and with pruned candidates and givens.
TEST(CnfEncoderTest, ASinkReceivesTheClausesOfTheText) {
  struct Case {
    int rows, cols;
    bool x, p, w, nc;
  };
  const Case cases[] = {{1, 1, false, false, false, true},
                        {2, 2, true, true, true, true},
                        {2, 3, false, true, false, true},
                        {3, 3, true, false, true, false}};
  std::mt19937 rng(3);
  for (const Case& c : cases) {
    Bench b(c.rows, c.cols);
    b.SetVariants(c.x, c.p, c.w, c.nc);
    const int n = c.rows * c.cols;
    b.SetGrid(std::string(n * n, '.'));
    Puzzle& puzzle = b.wb.puzzle;
    for (int k = 0; k < n * n * n / 4; ++k) puzzle.EliminateCandidate(Rand(rng, n), Rand(rng, n), Rand(rng, n));
    for (int d = 0; d < n; ++d) {
      if (puzzle.Cell(0, 0) == 0 && BigTest(puzzle.cellCands[0], d)) puzzle.PlaceDigit(0, 0, d);  // a given
    }
    LineSink sink;
    EXPECT_EQ(EmitClauses(puzzle, sink), CountClauses(puzzle));
    const std::vector<std::string> text = Lines(CnfText(puzzle));
    EXPECT_EQ(sink.lines, std::vector<std::string>(text.begin() + 3, text.end())) << c.rows << "x" << c.cols;
  }
}

TEST(CnfEncoderTest, BuildCnfWritesTheFileAndRefusesWhatIsTooLarge) {
  testing::TempDir dir;
  Bench b(3, 3);
  b.SetGrid(std::string(81, '.'));
  const CnfFileResult written = BuildCnf(b.wb.puzzle, dir.File("cnf.txt"));
  EXPECT_TRUE(written.written);
  EXPECT_EQ(written.clauseCount, 11988);
  EXPECT_EQ(testing::ReadFile(dir.File("cnf.txt")), CnfText(b.wb.puzzle));

  Bench big(9, 9);  // an empty 81x81 grid: 85 million clauses
  big.SetGrid([] {
    std::string cells;
    for (int i = 0; i < 81 * 81; ++i) cells += ". ";
    return cells;
  }());
  const CnfFileResult refused = BuildCnf(big.wb.puzzle, dir.File("cnf.txt"));
  EXPECT_FALSE(refused.written);
  EXPECT_EQ(refused.clauseCount, 85056804);
  EXPECT_EQ(refused.error,
            "ERROR: the formula would have 85056804 clauses, more than the 40000000 that can be solved here.");
  EXPECT_EQ(testing::ReadFile(dir.File("cnf.txt")), CnfText(b.wb.puzzle));  // the earlier file is untouched
  // The compact form, for the solver in this process: per list of 81, 162
  // clauses to the rows and columns and 24 for each of their lists of 9
  // (18 + 3 + 3), with the at-least-one line 211 per list, 4 * 81^2 lists.
  EXPECT_EQ(CountClauses(big.wb.puzzle, AtMostOneForm::Compact), 4 * 6561 * 211);
}

// A new formula replaces the content of the file but keeps the file, so the
// lock that another descriptor holds on it stays in force; a shorter one
// leaves nothing of the longer one behind.
TEST(CnfEncoderTest, BuildCnfRewritesTheFileInPlace) {
  testing::TempDir dir;
  const std::string path = dir.File("cnf.txt");
  Bench b(3, 3);
  b.SetGrid(std::string(81, '.'));
  ASSERT_TRUE(BuildCnf(b.wb.puzzle, path).written);
  FormulaLock held;
  ASSERT_TRUE(held.TryAcquire(path));
  auto inode = [&path] {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
  };
  const auto before = inode();
  b.SetGrid(".5..83.17...1..4..3.4..56.8....3...9.9.8245....6....7...9....5...729..861.36.72.4");
  ASSERT_TRUE(BuildCnf(b.wb.puzzle, path).written);
  EXPECT_EQ(testing::ReadFile(path), CnfText(b.wb.puzzle));
  EXPECT_EQ(inode(), before);
  FormulaLock other;
  EXPECT_FALSE(other.TryAcquire(path)) << "the lock went with the old file";
}

}  // namespace
}  // namespace quillion
