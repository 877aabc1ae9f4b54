// The table of quillion-cli's commands. A row names the command's run
// functions, each in the file of its kind of command.
#include "cli_commands.h"

#include <array>

#include "convert_command.h"
#include "generate_command.h"
#include "grid_batch.h"
#include "pdf_command.h"
#include "rating_commands.h"
#include "session_commands.h"

namespace quillion::cli {

namespace {

constexpr char kRateDetails[] =
    "Solves the puzzle one step at a time, always the easiest step there is, with every technique whatever the "
    "switches say, and rates it by its hardest step on Sudoku Explainer's scale (1.0 full house ... 4.2 XY-Wing ... "
    "6.6 and up chains). Prints the steps with their values, then one line:\n"
    "  Rating 4.2 (Expert), score 1234, deciding step: XY-Wing\n"
    "The score is the sum of the step values in tenths. Levels: Easy below 1.5, Medium 1.5-2.4, Hard 2.5-3.7, "
    "Expert 3.8-4.9, Extreme 5.0 and up. A puzzle the techniques cannot finish is rated by a search measure, marked "
    "with a trailing + and the deciding step search. A puzzle without a solution or with several is not rated, "
    "nor one whose solutions are not counted within the time budget (30 s at 9x9, 10 s above).\n"
    "With --triple, one more line: the Patterns Game's ER/EP/ED (Sudoku Explainer's difficulty, pearl and diamond: "
    "the hardest step, the hardest up to and including the first placement, and the first step), such as\n"
    "  ER/EP/ED 7.2/1.2/1.2\n"
    "With --batch, one line per puzzle: RATING<TAB>LEVEL<TAB>SCORE<TAB>TECHNIQUE<TAB>PUZZLE, or unsolvable, "
    "multiple, unsettled or rejected, a tab and the puzzle; with --triple the ER/EP/ED field (7.2/1.2/1.2) before "
    "the puzzle of a rated one. Ctrl+C stops the rating.";
constexpr char kHintDetails[] =
    "Prints the log line of the step that the rater would take next from the position in FILE (givens and digits "
    "placed since, with the candidates the text holds: a HoDoKu line, Sukaku string or candidate grid; else "
    "candidates from the digits). Nothing is applied. A solved position, one without a solution (a digit in the grid "
    "is wrong), one whose candidates have lost a solution digit (the cells named), one the techniques cannot "
    "advance, and one where they find no step within the rating's time budget each get a line saying so. With "
    "--batch, one such line per position.";
constexpr char kGenerateDetails[] =
    "Makes K puzzles whose rating (as rate gives it) lies in the band, each from a random grid under the symmetry: "
    "up to 9x9 without --nc reduced to a minimal puzzle as reduce-sat --batch reduces; on larger grids and under "
    "--nc thinned while the techniques up to the band's top still solve it (which proves it unique), and for Extreme "
    "thinned further while its solution stays unique, until those techniques no longer solve it; then rated. A puzzle "
    "outside the band is "
    "dropped and the next is made. Prints one line per puzzle: RATING<TAB>LEVEL<TAB>PUZZLE. The same --seed gives the "
    "same "
    "lines whatever --jobs. Levels: Easy below 1.5, Medium 1.5-2.4, Hard 2.5-3.7, Expert 3.8-4.9, Extreme 5.0 and "
    "up. After 2000 dropped puzzles in a row the run gives up with a line on standard error and status 1. Ctrl+C "
    "stops the run.";

const std::array kCommands = {
    CliCommand{.name = "print",
               .summary = "Load or Paste only: the printed puzzle and its status line",
               .options = kSessionOptions,
               .readsPuzzle = true,
               .linesHoldPuzzle = true,
               .single = LoadOnly,
               .item = PrintLine},
    CliCommand{.name = "solve",
               .summary = "Solve puzzle (then Find different solution --different times)",
               .options = kSessionOptions | kDeduction | kSatSwitch | kSolver | kDifferent,
               .readsPuzzle = true,
               .linesHoldPuzzle = true,
               .button = Control::BSATSolver,
               .single = SolveAndFindDifferent,
               .item = SolveLine},
    CliCommand{.name = "check",
               .summary = "Check Solution",
               .options = kSessionOptions,
               .readsPuzzle = true,
               .button = Control::BCheckSolution,
               .single = ClickItsButton,
               .item = CheckLine},
    CliCommand{.name = "reduce-basic",
               .summary = "Use basic methods: remove givens while the techniques still solve the puzzle",
               .options = kSessionOptions | kDeduction | kSymmetry | kSeed,
               .readsPuzzle = true,
               .drawsAtRandom = true,
               .linesHoldPuzzle = true,
               .button = Control::BReduceBasic,
               .single = ClickItsButton,
               .item = ReduceLine},
    CliCommand{.name = "reduce-sat",
               .summary = "Use SAT method: remove givens while the solution stays unique",
               .options = kSessionOptions | kDeduction | kSolver | kSingleStep | kSymmetry | kSeed,
               .readsPuzzle = true,
               .drawsAtRandom = true,
               .linesHoldPuzzle = true,
               .button = Control::BReduceSAT,
               .single = ClickItsButton,
               .item = ReduceLine},
    CliCommand{.name = "default-grid",
               .summary = "Default Grid (no FILE)",
               .options = kSessionOptions | kDeduction | kSolver | kCount,
               .createsGrids = true,
               .drawsAtRandom = true,
               .linesHoldPuzzle = true,
               .button = Control::BDefault,
               .single = ClickItsButton,
               .item = DefaultGridLine},
    CliCommand{.name = "few-clues",
               .summary = "Few Clues Default Grid (no FILE)",
               .options = kSessionOptions | kCount,
               .createsGrids = true,
               .drawsAtRandom = true,
               .linesHoldPuzzle = true,
               .button = Control::BLowClueGrid,
               .single = ClickItsButton,
               .item = FewCluesLine},
    CliCommand{.name = "random-grid",
               .summary = "Random Grid (no FILE)",
               .options = kSessionOptions | kSeed | kCount,
               .createsGrids = true,
               .drawsAtRandom = true,
               .distinctLines = true,
               .linesHoldPuzzle = true,
               .button = Control::BCreate,
               .single = RandomGridOnce,
               .item = RandomGridLine},
    CliCommand{.name = "shuffle",
               .summary = "Shuffle Grid",
               .options = kSessionOptions | kSeed,
               .readsPuzzle = true,
               .drawsAtRandom = true,
               .linesHoldPuzzle = true,
               .button = Control::BPermute,
               .single = ClickItsButton,
               .item = ShuffleLine},
    CliCommand{.name = "convert",
               .summary = "Write the puzzle in another format (--to FORMAT); standard output holds only the document",
               .options = kBatchFlag | kFormat,
               .readsPuzzle = true,
               .document = RunConvert},
    CliCommand{.name = "pdf",
               .summary = "A PDF booklet (--output FILE) of the puzzle, a collection, or with --batch every puzzle",
               .options = kBatchFlag | kBooklet,
               .readsPuzzle = true,
               .document = RunPdf},
    // This project's own.
    CliCommand{.name = "rate",
               .summary = "Rate puzzle: the rated solve's steps, then its rating, level and score",
               .details = kRateDetails,
               .options = kSessionOptions | kTriple,
               .readsPuzzle = true,
               .linesHoldPuzzle = true,
               .button = Control::BRatePuzzle,
               .single = RateSingle,
               .item = RateLine},
    CliCommand{.name = "hint",
               .summary = "Hint: the step the rater would take next, nothing applied",
               .details = kHintDetails,
               .options = kSessionOptions,
               .readsPuzzle = true,
               .button = Control::BHint,
               .single = ClickItsButton,
               .item = HintLine},
    CliCommand{.name = "generate",
               .summary = "Generate puzzle: K puzzles rated within a level or band (no FILE)",
               .details = kGenerateDetails,
               .options = kOutline | kJobs | kSymmetry | kSeed | kCount | kBand,
               .alwaysBatch = true,
               .drawsAtRandom = true,
               .linesHoldPuzzle = true,
               .item = GenerateLine,
               .attemptItem = GenerateReportingAttempts},
};

constexpr std::array kSetOptions = {
    SetOption{"--no-outline", kOutline},  SetOption{"--methods", kDeduction},  SetOption{"--max-hidden", kDeduction},
    SetOption{"--max-naked", kDeduction}, SetOption{"--max-fish", kDeduction}, SetOption{"--verbose", kDeduction},
    SetOption{"--no-sat", kSatSwitch},    SetOption{"--symmetry", kSymmetry},  SetOption{"--single-step", kSingleStep},
    SetOption{"--different", kDifferent}, SetOption{"--seed", kSeed},          SetOption{"--solver", kSolver},
    SetOption{"--batch", kBatchFlag},     SetOption{"--level", kBand},         SetOption{"--rating", kBand},
    SetOption{"--count", kCount},         SetOption{"--to", kFormat},          SetOption{"--output", kBooklet},
    SetOption{"--per-page", kBooklet},    SetOption{"--paper", kBooklet},      SetOption{"--solutions", kBooklet},
    SetOption{"--title", kBooklet},       SetOption{"--p-groups", kBooklet},   SetOption{"--jobs", kJobs},
    SetOption{"--triple", kTriple},
};

}  // namespace

std::span<const CliCommand> AllCommands() { return kCommands; }

const CliCommand* CommandNamed(std::string_view name) {
  for (const CliCommand& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

std::span<const SetOption> AllSetOptions() { return kSetOptions; }

bool TakesOption(const CliCommand& command, std::string_view option) {
  for (const SetOption& known : kSetOptions) {
    if (known.name == option) return (command.options & known.set) != 0;
  }
  return true;
}

}  // namespace quillion::cli
