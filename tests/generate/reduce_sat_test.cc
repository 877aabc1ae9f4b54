// "Use SAT method ": the lines of each kind of attempt, Single step, Stop
// Reduce during a solver run, failed and refused runs, and the starts it
// refuses. The bundled solver answers; fake solvers misbehave.
#include "generate/reduce_sat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>

#include "commands/command_table.h"
#include "reduce_test_support.h"
#include "textio/printer.h"

namespace quillion {
namespace {

using testing::Grid;

const Grid kFull =
    testing::GridFromText("652483917978162435314975628825736149791824563436519872269348751547291386183657294");
const Grid kNoSolution =
    testing::GridFromText("1...5.2.9..7.......6.......2...........5.1..2....2.39.3.4.9...15...1...3...8...4.");

class ReduceSatCommandTest : public ::testing::Test {
 protected:
  // The finish: a blank line, the puzzle, its status and perhaps the minimality line.
  std::vector<std::string> Finish(ReduceBench& b, bool minimal) {
    std::vector<std::string> lines = {" "};
    const auto printed = FormatPuzzle(b.wb().puzzle, true).lines;
    lines.insert(lines.end(), printed.begin(), printed.end());
    lines.push_back("");
    lines.push_back(StatusLine(b.wb().puzzle));
    if (minimal) lines.push_back("Puzzle is minimal- no other givens can be removed.");
    lines.push_back("");
    return lines;
  }
  std::vector<std::string> Tail(const std::vector<std::string>& lines, std::size_t count) {
    return {lines.end() - static_cast<long>(std::min(count, lines.size())), lines.end()};
  }

  testing::TempDir dir_;
  testing::InDirectory cwd_{dir_.Path()};
};

// Reads the attempts of a run and checks their form: a removal by deduction
// is its line and an empty line; one by the solver has the two runs, the
// uniqueness check and the clause count; an unremovable orbit reports the
// givens the puzzle has (code 0) or none. Returns the removals counted.
struct Attempts {
  int byDeduction = 0, bySolver = 0, unremovable = 0;
};
void ReadAttempts(const std::vector<std::string>& lines, int givens, int code, Attempts& seen) {
  static const std::regex removed(R"(Random cell [0-9]+ removed, ([0-9]+) givens left\. \(T s\))");
  static const std::regex unremovable(R"(Random cell [0-9]+ is unremovable, (([0-9]+) givens left\. )?\(T s\))");
  static const std::regex clauses(R"(clauses: [1-9][0-9]*)");
  // The timing line comes with a solution (the answer is read up to an
  // UNSATISFIABLE line only).
  const std::vector<std::string> runs = {"Invoking SAT-solver...", "<solver time>", "Check SAT solution for uniqueness",
                                         "Invoking SAT-solver..."};
  std::size_t i = 0;
  std::smatch m;
  while (i < lines.size() && lines[i] != " ") {
    SCOPED_TRACE("line " + std::to_string(i) + ": " + lines[i]);
    const bool solver = lines[i] == runs[0];
    if (solver) {
      ASSERT_EQ(std::vector<std::string>(lines.begin() + i, lines.begin() + i + 4), runs);
      i += 4;
      if (lines[i] == "<solver time>") ++i;
    }
    if (std::regex_match(lines[i], m, removed)) {
      const int left = std::stoi(m[1]);
      EXPECT_LT(left, givens);
      givens = left;
      if (solver) {
        EXPECT_TRUE(std::regex_match(lines[++i], clauses)) << lines[i];
      }
      ++(solver ? seen.bySolver : seen.byDeduction);
    } else {
      EXPECT_TRUE(solver);
      ASSERT_TRUE(std::regex_match(lines[i], m, unremovable)) << lines[i];
      EXPECT_EQ(m[2].matched, code == 0);
      if (code == 0) {
        EXPECT_EQ(std::stoi(m[2]), givens);
      }
      ++seen.unremovable;
    }
    EXPECT_EQ(lines[++i], "");
    ++i;
  }
}
Attempts ReadAttempts(const std::vector<std::string>& lines, int givens, int code) {
  Attempts seen;
  ReadAttempts(lines, givens, code, seen);
  return seen;
}

TEST_F(ReduceSatCommandTest, DeductionFirstThenTheSolver) {
  for (int code : {0, 4}) {
    ReduceBench b({3, 3});
    ChooseSymmetry(b.wb(), code);
    b.SetGrid(kFull);
    ClickButton(b.wb(), Control::BReduceSAT);
    const auto lines = Normalised(b.panel().Lines());
    EXPECT_EQ(lines[0], "Random cell 0 removed, " + std::to_string(code == 0 ? 80 : 79) + " givens left. (T s)");
    const Attempts attempts = ReadAttempts(lines, 81, code);
    EXPECT_GT(attempts.byDeduction, 0);
    EXPECT_GT(attempts.unremovable, 0);
    EXPECT_EQ(Tail(lines, Finish(b, true).size()), Finish(b, true));
    EXPECT_TRUE(b.panel().IsEnabled(Control::BReduceBasic));
    EXPECT_TRUE(b.panel().IsEnabled(Control::BReduceSAT));
  }
}

TEST_F(ReduceSatCommandTest, WithoutTechniquesEveryAttemptAsksTheSolver) {
  ReduceBench b({2, 2});
  b.TechniquesOff();
  b.SetGrid(FullGrid({2, 2}, 5));
  BReduceSATClick(b.wb());
  const Attempts attempts = ReadAttempts(Normalised(b.panel().Lines()), 16, 0);
  EXPECT_EQ(attempts.byDeduction, 0);
  EXPECT_EQ(attempts.bySolver, 16 - Givens(b.Grid()));
}

// Each click accepts one removal and then prints the puzzle; the run is not
// called minimal while orbits are left.
TEST_F(ReduceSatCommandTest, SingleStepAcceptsOneRemovalPerClick) {
  ReduceBench b({2, 2});
  b.TechniquesOff();
  b.panel().SetChecked(Control::CheckSingleStep, true);
  const Grid full = FullGrid({2, 2}, 6);
  b.SetGrid(full);
  for (int click = 1; click <= 2; ++click) {
    b.panel().TakeLines();
    const ReduceResult result = BReduceSATClick(b.wb());
    EXPECT_EQ(result.outcome, ReduceOutcome::Finished);
    EXPECT_FALSE(result.minimal);
    EXPECT_EQ(Givens(b.Grid()), 16 - click);
    auto lines = Normalised(b.panel().Lines());
    if (click > 1) {
      // A puzzle with empty cells: one run first tells that it has a solution.
      const std::vector<std::string> check = {"Invoking SAT-solver...", "<solver time>"};
      ASSERT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2), check);
      lines.erase(lines.begin(), lines.begin() + 2);
    }
    EXPECT_EQ(ReadAttempts(lines, 17 - click, 0).bySolver, 1);
    EXPECT_EQ(Tail(lines, Finish(b, false).size()), Finish(b, false));
    EXPECT_FALSE(b.wb().stopRequested);
  }
  EXPECT_EQ(testing::Solutions({2, 2}, b.Grid(), 2), std::vector<Grid>{full});
}

// Stop Reduce while the solver runs ends the process at once; the attempt
// accepts nothing and the orbit stays untried, so the run is not minimal.
TEST_F(ReduceSatCommandTest, StopReduceDuringASolverRun) {
  ReduceBench b({3, 3});
  b.TechniquesOff();
  b.wb().solverCommand =
      testing::WriteScript(dir_, "slow", "sleep 20\nexec '" + testing::QuillionSatPath() + "' \"$@\"");
  b.SetGrid(kFull);
  bool clicked = false;
  b.panel().OnEveryEvent([&] {
    if (!clicked && b.wb().solverProgram.IsRunning()) {
      clicked = true;
      ClickButton(b.wb(), Control::BStop);
    }
  });
  const auto start = std::chrono::steady_clock::now();
  const ReduceResult result = BReduceSATClick(b.wb());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(result.outcome, ReduceOutcome::Stopped);
  EXPECT_FALSE(result.minimal);
  EXPECT_EQ(b.Grid(), kFull);
  const auto lines = Normalised(b.panel().Lines());
  const std::vector<std::string> head = {"Invoking SAT-solver...", "SAT Solver aborted!", ""};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), head);
  EXPECT_EQ(Tail(lines, Finish(b, false).size()), Finish(b, false));
  EXPECT_FALSE(b.wb().stopRequested);
}

// Stop Reduce while the deduction of an attempt runs: no solver starts.
TEST_F(ReduceSatCommandTest, StopReduceDuringADeductionStartsNoSolver) {
  ReduceBench b({3, 3});
  b.TechniquesOff();
  b.wb().solverCommand =
      testing::WriteScript(dir_, "slow", "touch ran\nsleep 20\nexec '" + testing::QuillionSatPath() + "' \"$@\"");
  b.SetGrid(kFull);
  b.panel().At(2, [&] { ClickButton(b.wb(), Control::BStop); });  // the first step, then its deduction
  const auto start = std::chrono::steady_clock::now();
  const ReduceResult result = BReduceSATClick(b.wb());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(result.outcome, ReduceOutcome::Stopped);
  EXPECT_FALSE(std::filesystem::exists("ran"));
  EXPECT_EQ(b.Grid(), kFull);
  const auto lines = Normalised(b.panel().Lines());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2),
            (std::vector<std::string>{"SAT Solver aborted!", ""}));
  EXPECT_EQ(Tail(lines, Finish(b, false).size()), Finish(b, false));
}

struct FailureCase {
  const char* name;
  std::string script;  // the solver; empty: a program that does not exist
  std::string message;
  std::string ending;      // of the cause line under the message: how the solver command ended
  std::string cause = {};  // instead, when the answer is at fault: the whole cause line, naming the fault
};

// A run that fails accepts nothing, reports why and ends the run.
TEST_F(ReduceSatCommandTest, FailedRunsEndTheRunWithoutARemoval) {
  const FailureCase cases[] = {
      {"missing", "", "ERROR: SAT-solver failed. Result is invald!",
       "could not be started: No such file or directory."},
      {"stderr", "echo 'no licence' >&2\nexec '" + testing::QuillionSatPath() + "' \"$@\"",
       "no licence. Result is invalid!", "wrote to standard error and exited with status 10."},
      // A solver that finds no solution of a puzzle that has one.
      {"lying", "echo 's UNSATISFIABLE'",
       "ERROR: SAT-solver found no solution of a puzzle that has one. Result is invalid!", "",
       "Cause: the solver answered UNSATISFIABLE, yet a solution is known."},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReduceBench b({3, 3});
    b.TechniquesOff();
    b.wb().solverCommand = c.script.empty() ? "quillion-no-such-solver" : testing::WriteScript(dir_, c.name, c.script);
    b.SetGrid(kFull);
    const ReduceResult result = BReduceSATClick(b.wb());
    EXPECT_EQ(result.outcome, ReduceOutcome::SolverFailed);
    EXPECT_FALSE(result.minimal);
    EXPECT_EQ(b.Grid(), kFull);
    const auto lines = Normalised(b.panel().Lines());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Invoking SAT-solver...");
    const auto message = std::find(lines.begin(), lines.end(), c.message);
    ASSERT_NE(message, lines.end());
    EXPECT_EQ(*(message - 1), "");
    EXPECT_EQ(*(message + 1), !c.cause.empty()
                                  ? c.cause
                                  : "Cause: the solver command \"" + b.wb().solverCommand + " cnf.txt\" " + c.ending);
    EXPECT_EQ(*(message + 2), " ");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Random", 0) == 0; }),
              0);
  }
}

// The last orbit left fails to be decided: the puzzle is not called minimal.
TEST_F(ReduceSatCommandTest, AnUndecidedOrbitIsNoMinimality) {
  ReduceBench b({2, 2});
  b.TechniquesOff();
  // The first run (is there a solution at all?) answers; the next one fails.
  b.wb().solverCommand =
      testing::WriteScript(dir_, "once",
                           "if [ -e used ]; then echo 'out of memory' >&2; exit 1; fi\ntouch used\nexec '" +
                               testing::QuillionSatPath() + "' \"$@\"");
  Grid one(16, 0);
  one[5] = 3;
  b.SetGrid(one);
  const ReduceResult result = BReduceSATClick(b.wb());
  EXPECT_EQ(result.outcome, ReduceOutcome::SolverFailed);
  EXPECT_FALSE(result.minimal);
  EXPECT_EQ(b.Grid(), one);
  const auto lines = Normalised(b.panel().Lines());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Puzzle is minimal- no other givens can be removed."), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "out of memory. Result is invalid!"), lines.end());
}

TEST_F(ReduceSatCommandTest, APuzzleWithoutSolutionLosesNothing) {
  ReduceBench b({3, 3});
  b.SetGrid(kNoSolution);
  const ReduceResult result = BReduceSATClick(b.wb());
  EXPECT_EQ(result.outcome, ReduceOutcome::NoSolution);
  EXPECT_EQ(b.Grid(), kNoSolution);
  EXPECT_EQ(Normalised(b.panel().Lines()),
            (std::vector<std::string>{"Invoking SAT-solver...", "Puzzle has no solution - no givens removed.", ""}));
  EXPECT_TRUE(b.panel().IsEnabled(Control::BReduceSAT));
}

TEST_F(ReduceSatCommandTest, RuleBreakingGivensAreNoStart) {
  ReduceBench b({3, 3});
  b.bench.SetVariants(true, false, false, false);  // the grid's diagonals repeat digits
  b.SetGrid(kFull);
  EXPECT_EQ(BReduceSATClick(b.wb()).outcome, ReduceOutcome::BreaksRule);
  EXPECT_EQ(b.panel().Lines(),
            (std::vector<std::string>{"The givens break a rule of the puzzle - no givens removed.", ""}));
  EXPECT_EQ(b.Grid(), kFull);
}

// A formula above the clause limit runs nothing, so nothing can be
// concluded from it: the run ends with the reason and removes nothing.
TEST_F(ReduceSatCommandTest, AFormulaOverTheClauseLimitConfirmsNothing) {
  ReduceBench b({13, 13});
  b.TechniquesOff();
  Grid one(169 * 169, 0);
  one[0] = 1;
  b.SetGrid(one);
  const ReduceResult result = BReduceSATClick(b.wb());
  EXPECT_EQ(result.outcome, ReduceOutcome::SolverFailed);
  EXPECT_EQ(b.Grid(), one);
  const auto lines = b.panel().Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "");
  EXPECT_TRUE(std::regex_match(
      lines[1], std::regex(R"(ERROR: the formula would have [0-9]+ clauses, more than the limit of 1073741823\.)")))
      << lines[1];
  EXPECT_EQ(lines[2], "");
}

// On the solver in this process, a start with empty cells is first shown to
// have a solution (by the deductions, or by one solver run without them), and
// every reduction then keeps that solution: the same puzzle as the bundled
// solver reduces it to, and nothing lost from a puzzle without a solution.
TEST_F(ReduceSatCommandTest, StartsWithEmptyCellsOnTheSolverInThisProcess) {
  Grid start = kFull;
  for (int cell : {0, 10, 20, 30, 40, 50, 60, 70, 80}) start[cell] = 0;
  for (bool techniques : {false, true}) {
    SCOPED_TRACE(techniques ? "techniques on" : "techniques off");
    Grid reduced[2];
    for (bool embedded : {false, true}) {
      ReduceBench b({3, 3});
      if (!techniques) b.TechniquesOff();
      b.wb().embeddedSolver = embedded;
      b.SetGrid(start);
      EXPECT_EQ(BReduceSATClick(b.wb()).outcome, ReduceOutcome::Finished);
      reduced[embedded] = b.Grid();
    }
    EXPECT_EQ(reduced[1], reduced[0]);
    EXPECT_EQ(testing::Solutions({}, reduced[1], 2), std::vector<Grid>{kFull});
  }
  ReduceBench none({3, 3});
  none.TechniquesOff();
  none.wb().embeddedSolver = true;
  none.SetGrid(kNoSolution);
  EXPECT_EQ(BReduceSATClick(none.wb()).outcome, ReduceOutcome::NoSolution);
  EXPECT_EQ(none.Grid(), kNoSolution);
}

// Stop Reduce on the solver in this process, clicked as a step begins (its
// events run first): that step's question is not asked, as no solver starts
// after a stop during a deduction; the steps before it stand, and the run
// is not called minimal.
TEST_F(ReduceSatCommandTest, StopReduceOnTheSolverInThisProcess) {
  for (const int step : {1, 5}) {
    SCOPED_TRACE("stop at step " + std::to_string(step));
    ReduceBench b({3, 3});
    b.wb().embeddedSolver = true;
    b.SetGrid(kFull);
    b.panel().At(step, [&] { ClickButton(b.wb(), Control::BStop); });
    const ReduceResult result = BReduceSATClick(b.wb());
    EXPECT_EQ(result.outcome, ReduceOutcome::Stopped);
    EXPECT_FALSE(result.minimal);
    EXPECT_EQ(testing::Solutions({}, b.Grid(), 2), std::vector<Grid>{kFull});
    EXPECT_FALSE(b.wb().stopRequested);
    const auto lines = Normalised(b.panel().Lines());
    const auto aborted = std::find(lines.begin(), lines.end(), "SAT Solver aborted!");
    ASSERT_NE(aborted, lines.end());
    EXPECT_EQ(
        std::count_if(lines.begin(), aborted, [](const std::string& line) { return line.starts_with("Random cell"); }),
        step - 1);
    std::vector<std::string> rest = {""};
    const std::vector<std::string> finish = Finish(b, false);
    rest.insert(rest.end(), finish.begin(), finish.end());
    EXPECT_EQ(std::vector<std::string>(aborted + 1, lines.end()), rest);
  }
}

}  // namespace
}  // namespace quillion
