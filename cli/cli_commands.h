// The commands of quillion-cli as one table, a row per command: its name, its
// one-line summary, the options it takes, what it reads, how it takes
// --batch, and the functions that run it. The command line, the help texts
// and the runs ask a command's row, never its name, so a new command is one
// row in cli_commands.cc and the file of its run functions.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "batch_runner.h"
#include "grade/generate_puzzle.h"
#include "shell/panel.h"

namespace quillion {
class HeadlessPanel;
class Workbench;
}  // namespace quillion

namespace quillion::cli {

struct CliOptions;
class StandardOutput;

// The options that some commands take and others not, as bits of a set;
// every command takes --box and the rule flags besides.
enum OptionSet : unsigned {
  kOutline = 1u << 0,     // --no-outline
  kBatchFlag = 1u << 1,   // --batch
  kJobs = 1u << 2,        // --jobs
  kDeduction = 1u << 3,   // --methods, --max-hidden, --max-naked, --max-fish, --verbose
  kSatSwitch = 1u << 4,   // --no-sat
  kSolver = 1u << 5,      // --solver
  kSingleStep = 1u << 6,  // --single-step
  kSymmetry = 1u << 7,    // --symmetry
  kSeed = 1u << 8,        // --seed
  kDifferent = 1u << 9,   // --different
  kCount = 1u << 10,      // --count
  kFormat = 1u << 11,     // --to
  kBooklet = 1u << 12,    // --output, --per-page, --paper, --solutions, --title, --p-groups
  kBand = 1u << 13,       // --level, --rating
  kTriple = 1u << 14,     // --triple
};

// What a command that works in a session of the workbench takes beside its own.
inline constexpr unsigned kSessionOptions = kOutline | kBatchFlag | kJobs;

// Single mode, in a session set up from the options, with the puzzle in
// hand when the command reads one: the command's clicks. False when the
// command is not available.
// How a command's single run ended: it ran (status 0), it ran and found that
// no grid exists (status 1), or it started nothing (status 2).
enum class SingleEnd { Ran, NoGrid, Unavailable };
using SingleRun = SingleEnd (*)(const CliOptions& options, Workbench& wb);

// Batch mode, in a worker's session set up from the options: the result of
// one item. text is the item's puzzle line, empty for a command that makes
// its items. The lines the session printed are dropped afterwards.
using ItemRun = BatchResult (*)(const CliOptions& options, HeadlessPanel& panel, Workbench& wb, std::string_view text);

// Batch mode of a command that makes each item in attempts (generate), as
// ItemRun, reporting each attempt and the givens left to onAttempt (for the
// progress line), on the worker's thread.
using AttemptItemRun = BatchResult (*)(const CliOptions& options, HeadlessPanel& panel, Workbench& wb,
                                       const ProgressFn& onAttempt);

// A command that writes one document from the puzzles it reads, with no
// session, grid lines or workers of its own: the whole run, single or batch.
// Returns the exit status.
using DocumentRun = int (*)(const CliOptions& options, StandardOutput& out);

struct CliCommand {
  std::string_view name = {};
  std::string_view summary = {};  // one line, in quillion-cli --help and atop the command's --help
  std::string_view details = {};  // more on what it does, for its --help; empty: nothing more
  unsigned options = 0;           // the OptionSet bits of the options it takes
  bool readsPuzzle = false;       // FILE or standard input; otherwise it makes its items and reads no FILE
  bool createsGrids = false;      // its items are grids ("grids" in the progress and the stop line)
  bool alwaysBatch = false;       // runs as a batch of --count items, and takes no --batch
  bool drawsAtRandom = false;     // each batch item draws from its own random stream
  bool distinctLines = false;     // a batch line given before is made again, from a stream of its own
  bool linesHoldPuzzle = false;   // its batch lines end with a puzzle or grid (REGIONS follow it)
  std::optional<Control> button = std::nullopt;  // the button it clicks in the window
  SingleRun single = nullptr;                    // none: it always runs as a batch, or writes a document
  ItemRun item = nullptr;                        // none: it writes a document
  AttemptItemRun attemptItem = nullptr;          // set: batch items run here, with their attempts reported
  DocumentRun document = nullptr;                // set: the command runs this alone, in single and batch mode
};

// Every command, in the order of quillion-cli --help.
std::span<const CliCommand> AllCommands();

// The row of the command of that name; none for any other text.
const CliCommand* CommandNamed(std::string_view name);

// An option that some commands take and others not, with its set.
struct SetOption {
  std::string_view name;
  OptionSet set;
};

// Every option of the sets above, in the order of a command's --help.
std::span<const SetOption> AllSetOptions();

// Whether the command takes the option: for an option of AllSetOptions as
// its row says; true for any other (--box, the rules and --help every
// command takes; the parse refuses an unknown one).
bool TakesOption(const CliCommand& command, std::string_view option);

}  // namespace quillion::cli
