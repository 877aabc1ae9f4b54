#include "solver/batch_solve.h"

#include <optional>
#include <span>
#include <vector>

#include "search/checked_solution.h"
#include "search/grid_search.h"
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

// A puzzle with exactly one solution gets the same line from every path:
// the techniques cannot go wrong on it and the solver finds that one grid;
// one with several gets any of them, checked against the rules and the
// givens. So when a search of the givens alone finds one or two, that is
// the line, without the commands. No solution, or a search that gives up,
// goes the long way: the line of a puzzle without a solution shows what the
// techniques leave, and the SAT solver takes what the search cannot settle.
std::optional<BatchSolveResult> LineBySearch(Workbench& wb, std::span<const std::uint16_t> givens) {
  const Puzzle& p = wb.puzzle;
  SearchQuestion question;
  question.givens = givens;
  question.limit = 2;
  question.budget = GridSearch::DefaultBudget(p);
  const SearchAnswer answer = wb.embedded.Search().Run(p, p.rules, question);
  const SolutionCount count = CountOf(answer);
  if (count == SolutionCount::One) return BatchSolveResult{"unique", OneLineForm(answer.first, p.gridSize), {}, false};
  if (count == SolutionCount::Several && SolvesGivens(p, givens, answer.first)) {
    return BatchSolveResult{"multiple", OneLineForm(answer.first, p.gridSize), {}, false};
  }
  return std::nullopt;
}

}  // namespace

BatchSolveResult SolveBatchPuzzle(Workbench& wb, std::string_view puzzleText) {
  // The search answers for the solver in this process, with the SAT switch
  // on; a one-line text is searched before it is read (most batch lines),
  // any other once Paste has read it, on the shape and rules it then has.
  const bool inProcess = wb.embeddedSolver && !wb.IsBusy() && wb.IsChecked(Control::CheckSATSolver);
  const std::optional<std::vector<std::uint16_t>> oneLine =
      inProcess && GridSearch::Searches(wb.puzzle) ? OneLineGivens(puzzleText, wb.puzzle) : std::nullopt;
  if (oneLine) {
    wb.SyncVariants();
    if (std::optional<BatchSolveResult> line = LineBySearch(wb, *oneLine)) return std::move(*line);
  }
  if (!PastePuzzle(wb, puzzleText)) return {"rejected", "", {}, false};
  // A stop request left over from an interrupted command is no puzzle's business.
  wb.panel.SetCaption(Control::BSATSolver, kSolveCaption);
  if (inProcess && !oneLine && GridSearch::Searches(wb.puzzle)) {
    wb.SyncVariants();
    // As the Solve command starts: from the givens alone when the rules
    // changed since the digits of the grid were placed.
    const Puzzle& p = wb.puzzle;
    const bool fromGivens = p.rules != wb.placedUnder && wb.givens.size() == p.grid.size();
    if (std::optional<BatchSolveResult> line = LineBySearch(wb, fromGivens ? wb.givens : p.grid)) {
      return std::move(*line);
    }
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
