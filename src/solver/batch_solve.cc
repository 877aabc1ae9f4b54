#include "solver/batch_solve.h"

#include <optional>
#include <vector>

#include "search/grid_search.h"
#include "search/solution_pair.h"
#include "shell/controls.h"
#include "solver/solve_command.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

namespace quillion {

namespace {

BatchSolveResult Unsolved(Workbench& wb, std::string error, bool stopped = false) {
  return {"unsolved", OneLineForm(wb.puzzle), std::move(error), stopped};
}

// The givens of a puzzle written as one line of one character per cell
// (N < 10): '.', '0' or a digit 1..N each. The reader takes such a line
// exactly so; any other text is left to it.
std::optional<std::vector<std::uint16_t>> OneLineGivens(std::string_view text, const Puzzle& p) {
  if (p.gridSize >= 10 || text.size() != static_cast<std::size_t>(p.cellCount)) return std::nullopt;
  std::vector<std::uint16_t> givens(text.size());
  const char highest = static_cast<char>('0' + p.gridSize);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '.') continue;
    if (ch < '0' || ch > highest) return std::nullopt;
    givens[i] = static_cast<std::uint16_t>(ch - '0');
  }
  return givens;
}

// Whether the batch may answer without the commands: the solver in this
// process, the SAT switch on, and no command running.
bool SettlesInProcess(const Workbench& wb) {
  return wb.embeddedSolver && !wb.IsBusy() && wb.IsChecked(Control::CheckSATSolver);
}

// What a search of a one-line text's givens tells before the text is read.
struct QuickAnswer {
  std::optional<BatchSolveResult> line;  // the puzzle's line: it has one solution, or several
  bool noSolution = false;               // none: the commands give the line
};

// A puzzle with exactly one solution gets the same line from every path:
// the techniques cannot go wrong on it and the solver finds that one grid;
// one with several gets any of them, checked. So when a search of the givens
// alone finds one or two, that is the line, without the commands. No
// solution goes the long way: the line shows what the techniques leave.
QuickAnswer SolveBySearch(Workbench& wb, std::string_view puzzleText) {
  if (!SettlesInProcess(wb)) return {};
  const Puzzle& p = wb.puzzle;
  if (!GridSearch::Searches(p)) return {};
  const std::optional<std::vector<std::uint16_t>> givens = OneLineGivens(puzzleText, p);
  if (!givens) return {};
  wb.SyncVariants();
  SearchQuestion question;
  question.givens = *givens;
  question.limit = 2;
  question.budget = GridSearch::DefaultBudget(p);
  const SearchAnswer answer = wb.embedded.Search().Run(p, p.rules, question);
  switch (CountOf(answer)) {
    case SolutionCount::One:
      return {BatchSolveResult{"unique", OneLineForm(answer.first, p.gridSize), {}, false}, false};
    case SolutionCount::Several:
      if (!SolvesGivens(p, *givens, answer.first)) return {};
      return {BatchSolveResult{"multiple", OneLineForm(answer.first, p.gridSize), {}, false}, false};
    case SolutionCount::None:
      return {std::nullopt, true};
    default:
      return {};
  }
}

// The pasted puzzle settled in this process (solution_pair.h): the search,
// then the compact formula for a first and a second solution. A puzzle
// without a solution, or one this cannot settle, is left to the commands,
// whose line shows what the techniques leave.
std::optional<BatchSolveResult> SolveInProcess(Workbench& wb) {
  if (!SettlesInProcess(wb)) return std::nullopt;
  Workbench::BusyScope busy(wb);
  wb.stopRequested = false;
  wb.solverAborted = false;
  wb.SyncVariants();
  Puzzle& p = wb.puzzle;
  p.RebuildCandidates();
  const SolutionPair pair = FindTwoSolutions(p, wb.embedded, [&wb] {
    wb.PollStopRequest();
    return wb.stopRequested || wb.solverAborted;
  });
  if (wb.stopRequested || wb.solverAborted) return Unsolved(wb, {}, true);
  if (pair.count == SolutionCount::One)
    return BatchSolveResult{"unique", OneLineForm(pair.first, p.gridSize), {}, false};
  if (pair.count == SolutionCount::Several) {
    return BatchSolveResult{"multiple", OneLineForm(pair.first, p.gridSize), {}, false};
  }
  return std::nullopt;
}

}  // namespace

BatchSolveResult SolveBatchPuzzle(Workbench& wb, std::string_view puzzleText) {
  QuickAnswer quick = SolveBySearch(wb, puzzleText);
  if (quick.line) return std::move(*quick.line);
  if (!PastePuzzle(wb, puzzleText)) return {"rejected", "", {}, false};
  // A stop request left over from an interrupted command is no puzzle's business.
  wb.panel.SetCaption(Control::BSATSolver, kSolveCaption);
  if (!quick.noSolution) {
    if (std::optional<BatchSolveResult> settled = SolveInProcess(wb)) return std::move(*settled);
  }

  switch (BSATSolverClick(wb, SolveMode::Solve)) {
    case SolveOutcome::SolvedByTechniques:
      return {"unique", OneLineForm(wb.puzzle), {}, false};
    case SolveOutcome::CellsLeft:
      return Unsolved(wb, {});
    case SolveOutcome::SolverNoModel:
      // A failed run decides nothing, whatever it answered.
      if (wb.solverFailed) return Unsolved(wb, wb.solverMessage);
      return {"unsolvable", OneLineForm(wb.puzzle), {}, false};
    case SolveOutcome::InvalidSudokuX:
    case SolveOutcome::Contradiction:
      return {"unsolvable", OneLineForm(wb.puzzle), {}, false};
    case SolveOutcome::SolverModel:
      break;
    case SolveOutcome::StopRequest:
    case SolveOutcome::StoppedInDeduction:
    case SolveOutcome::SolverAborted:
      return Unsolved(wb, {}, true);
    default:
      return Unsolved(wb, wb.solverMessage);
  }

  const std::string first = OneLineForm(wb.puzzle);
  const SolveOutcome second = BAddSolutionClick(wb);
  if (second == SolveOutcome::SolverNoModel && !wb.solverFailed) return {"unique", first, {}, false};
  if (second == SolveOutcome::SolverModel && !wb.solverFailed) return {"multiple", first, {}, false};
  const bool stopped = second == SolveOutcome::SolverAborted || second == SolveOutcome::StopRequest;
  return {"unsolved", first, stopped ? std::string() : wb.solverMessage, stopped};
}

std::string BatchLine(const BatchSolveResult& result) { return result.status + "\t" + result.grid; }

}  // namespace quillion
