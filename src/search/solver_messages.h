// The fixed texts that the solver runs and the Solve command write.
#pragma once

namespace quillion {

// Failures of a run. A run whose process failed (it could not start, was
// killed by a signal, wrote too much) says kSolverFailedMessage; one that
// wrote to standard error says the first line of it with kResultInvalidSuffix.
// The line under the message tells the cause (SolverVerdict::cause).
inline constexpr char kSolverFailedMessage[] = "ERROR: SAT-solver failed. Result is invald!";
inline constexpr char kResultInvalidSuffix[] = ". Result is invalid!";
inline constexpr char kNoCompleteAnswerMessage[] = "ERROR: SAT-solver gave no complete answer. Result is invalid!";
inline constexpr char kAnswerBreaksRulesMessage[] = "ERROR: SAT-solver's answer breaks the rules. Result is invalid!";
inline constexpr char kAnswerExcludedMessage[] =
    "ERROR: SAT-solver's answer is a solution that was excluded. Result is invalid!";

// Announcements.
inline constexpr char kInvokingSolver[] = "Invoking SAT-solver...";
inline constexpr char kInvokingToFinish[] = "Invoking SAT-solver to finish solving process...";
inline constexpr char kInvokingForDefaultGrid[] = "Invoking SAT-solver to create default grid...";
inline constexpr char kInvokingForDifferent[] = "Invoking SAT-solver to find a different solution...";

// Verdicts of a solver run, by mode.
inline constexpr char kSolvedCheckUniqueness[] =
    "Puzzle solved! To check uniqueness use button \"Find different solution\".";
inline constexpr char kDefaultGridCreated[] = "Default grid created by SAT solver.";
inline constexpr char kDifferentSolution[] = "This is a different solution! ";
inline constexpr char kPuzzleUnsolvable[] = "Puzzle is unsolvable!";
inline constexpr char kNoValidGrid[] = "Could not find a valid grid, eventually it does not exist!";
inline constexpr char kNoOtherSolution[] = "There is no other solution!";
inline constexpr char kSolverAborted[] = "SAT Solver aborted!";
inline constexpr char kNoCompleteSolutionToExclude[] = "There is no complete solution to exclude!";

// Verdicts without the solver.
inline constexpr char kSolvedUnique[] = "Puzzle solved - the solution is unique!";
inline constexpr char kInvalidSudokuX[] = "The unique solution is a valid Sudoku but an invalid SudokuX!";
inline constexpr char kSolvingAborted[] = "Solving process aborted!";

inline constexpr char kTotalTimeSuffix[] = " s total time.";

}  // namespace quillion
