// Reading the solver's answer, and the blocking clause.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cnf/blocking_clause.h"
#include "cnf/solver_answer.h"
#include "solver/take_answer.h"
#include "support/dimacs_solve.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

using testing::Bench;

// 2x2 boxes (N = 4): the grid  1 2 3 4 / 3 4 1 2 / 2 1 4 3 / 4 3 2 1  as a model.
std::string ModelOf(const std::vector<int>& digits, int n) {
  std::string v = "v";
  for (int cell = 0; cell < n * n; ++cell) {
    for (int d = 1; d <= n; ++d) {
      v += ' ';
      v += std::to_string(d == digits[cell] ? n * cell + d : -(n * cell + d));
    }
  }
  return v + " 0";
}
const std::vector<int> kGrid4 = {1, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 1};
const std::vector<std::string> kLines4 = {" 1 2 3 4", " 3 4 1 2", " 2 1 4 3", " 4 3 2 1"};

TEST(SolverAnswerTest, ModelFillsGridAndSolutionLinesAndShowsTheTimingLine) {
  Bench b(2, 2);
  b.SetGrid("................");
  const std::string output =
      "c some solver\ns SATISFIABLE\n" + ModelOf(kGrid4, 4) + "\nc Total Wall Clock Time (in seconds) : 0.5\n";
  EXPECT_EQ(ReadSolverAnswer(b.wb, output), AnswerKind::Model);
  EXPECT_EQ(b.wb.solutionLines, kLines4);
  EXPECT_EQ(std::vector<int>(b.wb.puzzle.grid.begin(), b.wb.puzzle.grid.end()), kGrid4);
  EXPECT_EQ(b.panel.Lines(), std::vector<std::string>{"Total Wall Clock Time (in seconds) : 0.5"});
}

// A variable that occurs only negated (an NC+ partner of a digit the cell no
// longer has) may come back true beside the real digit; it is no digit.
TEST(SolverAnswerTest, DigitsTheFormulaDoesNotAdmitAreIgnored) {
  Bench b(2, 2);
  b.SetGrid("1...............");
  b.wb.formulaDigits.assign(16, BigFirstN(4));
  b.wb.formulaDigits[0] = BigFirstN(1);  // cell (0,0) admits only its given 1
  EXPECT_EQ(ReadSolverAnswer(b.wb, "v 1 3 6 0\n"), AnswerKind::Incomplete);
  EXPECT_EQ(b.wb.solutionLines[0], " 1 2 0 0");
  EXPECT_EQ(b.wb.puzzle.Cell(0, 0), 1);
}

TEST(SolverAnswerTest, UnsatisfiableStopsReadingAndLeavesEverything) {
  Bench b(2, 2);
  b.SetGrid("1...............");
  b.wb.solutionLines = {"stale"};
  const std::string output = ModelOf(kGrid4, 4) + "\ns UNSATisfiable\nc Total wall clock time 1\n";
  EXPECT_EQ(ReadSolverAnswer(b.wb, output), AnswerKind::Unsatisfiable);
  EXPECT_TRUE(b.wb.solutionLines.empty());
  EXPECT_EQ(b.wb.puzzle.Cell(0, 1), 0);
  EXPECT_TRUE(b.panel.Lines().empty());
}

struct ReaderCase {
  const char* name;
  std::string output;
  std::vector<std::string> lines;  // expected solution lines (N = 4)
  AnswerKind kind;
};

class SolverAnswerCases : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(SolverAnswerCases, Read) {
  Bench b(2, 2);
  b.SetGrid("................");
  EXPECT_EQ(ReadSolverAnswer(b.wb, GetParam().output), GetParam().kind);
  EXPECT_EQ(b.wb.solutionLines, GetParam().lines);
}

const std::vector<std::string> kZeros4(4, " 0 0 0 0");

INSTANTIATE_TEST_SUITE_P(
    Cases, SolverAnswerCases,
    ::testing::Values(
        // Only an "s" line stops; a comment that says UNSATISFIABLE does not.
        ReaderCase{"CommentDoesNotStop", "c UNSATISFIABLE\n" + ModelOf(kGrid4, 4) + "\n", kLines4, AnswerKind::Model},
        // Two "v" lines, the first without a closing blank: 4 and 7 stay two literals.
        ReaderCase{"VLinesJoinedWithABlank",
                   "v 1 -2 -3\nv 7 0\n",
                   {" 1 3 0 0", " 0 0 0 0", " 0 0 0 0", " 0 0 0 0"},
                   AnswerKind::Incomplete},
        ReaderCase{"CapitalLettersAreNotRecognised", "S UNSATISFIABLE\nV 1 0\n", kZeros4, AnswerKind::Incomplete},
        ReaderCase{"NoModel", "garbage\n\nmore garbage", kZeros4, AnswerKind::Incomplete},
        // Pieces that are no integers, bars, literals beyond N^3; a later literal of a cell wins.
        ReaderCase{"OddPieces",
                   "v x 1|2  +7 65 99999999999 -3 1e2 0\r\n",
                   {" 2 3 0 0", " 0 0 0 0", " 0 0 0 0", " 0 0 0 0"},
                   AnswerKind::Incomplete}),
    [](const ::testing::TestParamInfo<ReaderCase>& c) { return std::string(c.param.name); });

TEST(SolverAnswerTest, FieldWidthFollowsTheGridSize) {
  for (auto [rows, cols, width] : {std::tuple{3, 3, 2}, {2, 5, 3}, {10, 10, 4}}) {
    Bench b(rows, cols);
    b.wb.puzzle.RebuildCandidates();
    const int n = rows * cols;
    ReadSolverAnswer(b.wb, "v " + std::to_string(n) + " 0\n");  // digit N in cell (0,0)
    ASSERT_EQ(b.wb.solutionLines.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(b.wb.solutionLines[0].size(), static_cast<std::size_t>(n * width));
    const std::string field = b.wb.solutionLines[0].substr(0, width);
    EXPECT_EQ(field.find_first_not_of(' '), width - std::to_string(n).size());
    EXPECT_EQ(std::stoi(field), n);
  }
}

// The blocking clause goes into the formula that was written and recorded.
class BlockingClauseTest : public ::testing::Test {
 protected:
  // The formula of the grid (empty or not) written to the file and recorded.
  void Write(int boxRows, int boxCols, std::string_view cells) {
    bench_ = std::make_unique<Bench>(boxRows, boxCols);
    bench_->SetGrid(cells);
    ASSERT_TRUE(BuildCnf(bench_->wb.puzzle, path_, record_).written);
    formula_ = Cnf();
  }
  std::string Cnf() const { return testing::ReadFile(path_); }
  // The formula as written, with the count of its problem line raised by
  // added and the clause lines after it.
  std::string Extended(int added, const std::string& clauses) const {
    const std::size_t line = formula_.find("p cnf ");
    const std::size_t count = formula_.rfind(' ', formula_.find('\n', line)) + 1;
    const std::size_t end = formula_.find('\n', line);
    return formula_.substr(0, count) + std::to_string(std::stoll(formula_.substr(count, end - count)) + added) +
           formula_.substr(end) + clauses;
  }
  BlockingClauseResult Add(const std::vector<std::string>& lines) {
    return AddBlockingClause(lines, bench_->wb.puzzle.gridSize, record_, path_);
  }

  testing::TempDir dir_;
  std::string path_ = dir_.File("cnf.txt");
  std::unique_ptr<Bench> bench_;
  FormulaRecord record_;
  std::string formula_;
};

TEST_F(BlockingClauseTest, AppendsOneNegativeLiteralPerCellAndRaisesTheCount) {
  Write(2, 2, "................");
  struct stat before {
  }, after{};
  ::stat(path_.c_str(), &before);
  const BlockingClauseResult added = Add(kLines4);
  ASSERT_EQ(added.status, BlockingStatus::Added);
  EXPECT_FALSE(added.rewritten);
  ::stat(path_.c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file is rewritten in place, so its lock stays";
  const std::string clause = "-1 -6 -11 -16 -19 -24 -25 -30 -34 -37 -44 -47 -52 -55 -58 -61  0\n";
  EXPECT_EQ(Cnf(), Extended(1, clause));
  ASSERT_EQ(Add(kLines4).status, BlockingStatus::Added);  // the same clause twice, both counted
  EXPECT_EQ(Cnf(), Extended(2, clause + clause));
  EXPECT_EQ(record_.blockingClauses.size(), 2u);
}

// 1x1: four clauses "1 0"; the sixth blocking clause makes the count 10.
TEST_F(BlockingClauseTest, CountGrowsByADigit) {
  Write(1, 1, ".");
  for (int i = 0; i < 6; ++i) {
    const BlockingClauseResult added = Add({" 1"});
    ASSERT_EQ(added.status, BlockingStatus::Added);
    EXPECT_FALSE(added.rewritten);
  }
  EXPECT_EQ(Cnf(),
            "c CNF file in DIMACS format\nc Unreduced the problem could have up to 4 clauses\np cnf 1 10\n"
            "1 0\n1 0\n1 0\n1 0\n-1  0\n-1  0\n-1  0\n-1  0\n-1  0\n-1  0\n");
  EXPECT_EQ(Add({" 1"}).status, BlockingStatus::Added);
  EXPECT_EQ(Cnf(), Extended(7, "-1  0\n-1  0\n-1  0\n-1  0\n-1  0\n-1  0\n-1  0\n"));
}

// After an unsatisfiable answer there is no solution: the clause without
// literals forbids every assignment, so the next run says again that there is
// no other solution.
TEST_F(BlockingClauseTest, NoSolutionAtAllGivesTheBareClause) {
  Write(2, 2, "1234341221434321");
  ASSERT_EQ(Add({}).status, BlockingStatus::Added);
  EXPECT_EQ(Cnf(), Extended(1, " 0\n"));
  EXPECT_FALSE(testing::SolveDimacs(Cnf()).has_value());
}

// A partial solution is not blocked: a clause over part of the cells would
// also forbid other solutions, so it could claim wrongly that there is none.
TEST_F(BlockingClauseTest, NoCompleteSolutionLeavesTheFileAlone) {
  Write(2, 2, "................");
  const std::vector<std::vector<std::string>> notSolutions = {
      {" 1 2 3 4", " 3 4 1 2", " 2 1 0 3", " 4 3 2 1"},  // a cell the model did not set
      {" 0 2 3 4", " 3 4 1 2", " 2 1 4 3",
       " 4 3 2 1"},                                     // the same in cell (0,0), whose variable 0 would end the clause
      {" 1 2 3 4", " 3 4 1 2"},                         // too few rows
      {" 1 2 3 4", " 3 4 1", " 2 1 4 3", " 4 3 2 1"}};  // too few cells
  for (const auto& lines : notSolutions) {
    EXPECT_EQ(Add(lines).status, BlockingStatus::NoCompleteSolution);
    EXPECT_EQ(Cnf(), formula_);
  }
}

TEST_F(BlockingClauseTest, NoFormulaWrittenIsAnError) {
  Bench b(2, 2);
  FormulaRecord none;
  const BlockingClauseResult result = AddBlockingClause(kLines4, 4, none, path_);
  EXPECT_EQ(result.status, BlockingStatus::FileError);
  EXPECT_EQ(result.error, "ERROR: cannot add the blocking clause to " + path_ + ": no formula was written to it");
  EXPECT_FALSE(std::filesystem::exists(path_));
}

}  // namespace
}  // namespace quillion
