// What the two reduce commands ("Use basic methods", "Use SAT method ")
// share: the start and end of a run, the random visiting order, the pending
// orbits, the test of a starting point, and the fixed texts.
//
// A run visits the cells in one shuffled order, pass after pass, and tries to
// remove each filled cell together with its symmetry images; an orbit that
// has been tried is no longer pending. The puzzle is minimal when no filled
// cell is pending.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/workbench.h"

namespace quillion {

inline constexpr char kMinimalForBasicMethods[] = "Puzzle is minimal in relation to the chosen basic methods.";
inline constexpr char kSatMayRemoveMore[] = "The SAT-method may eventually remove more givens. ";
inline constexpr char kMinimalForSat[] = "Puzzle is minimal- no other givens can be removed.";
inline constexpr char kCheckUniqueness[] = "Check SAT solution for uniqueness";
// A puzzle that cannot be reduced at all: nothing is removed.
inline constexpr char kGivensBreakRule[] = "The givens break a rule of the puzzle - no givens removed.";
inline constexpr char kNoSolutionToReduce[] = "Puzzle has no solution - no givens removed.";

enum class ReduceOutcome {
  Ignored,       // another command is running: nothing was done
  BreaksRule,    // two givens exclude each other under the rules in force
  NoSolution,    // the puzzle has no solution
  Finished,      // no orbit left to try, or Single step's one removal
  Stopped,       // Stop Reduce (or an Abort) ended the run
  SolverFailed,  // a solver run failed (or could not run); the run ended after it
};

struct ReduceResult {
  ReduceOutcome outcome = ReduceOutcome::Ignored;
  bool minimal = false;  // the minimality line was written
};

// Whether two filled cells exclude each other under the rules in force (a
// digit twice in a house, a digit twice in cells that must differ, related
// digits side by side): some cell is one of the conflicting cells of
// model/conflicts.h. For a full grid this is exactly "the grid breaks a rule".
bool GivensBreakRule(const Puzzle& puzzle);

// One run of a reduce command, from its start (symmetry code, stop flag
// cleared, both reduce buttons disabled, stopAtFirst cleared, the rules read
// from their switches, the visiting order shuffled) to its end (stop flag
// cleared, buttons enabled again).
class ReduceRun {
 public:
  explicit ReduceRun(Workbench& wb);
  ~ReduceRun();
  ReduceRun(const ReduceRun&) = delete;
  ReduceRun& operator=(const ReduceRun&) = delete;

  int Steps() const { return static_cast<int>(order_.size()); }
  int CellAt(int step) const { return order_[step]; }
  bool Pending(int cell) const { return pending_[cell] != 0; }
  // The orbit of cell has been tried.
  void Tried(int cell);
  // No filled cell is pending.
  bool Minimal() const;

  // When the givens break a rule in force, writes so and returns true: such
  // a puzzle is no starting point.
  bool RefuseBrokenGivens();
  // The start of the summary: the first line, then the puzzle printed with
  // its candidates rebuilt, an empty line and the status line. The reduced
  // grid becomes the givens.
  void PrintResult(std::string_view firstLine);

 private:
  Workbench& wb_;
  std::vector<int> order_;
  std::vector<char> pending_;
};

// "Random cell <k> removed, <g> givens left. (<seconds> s)"
std::string RemovedLine(int step, int givens, const std::string& seconds);

}  // namespace quillion
