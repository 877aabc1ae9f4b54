#include "batch_session.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "batch_input.h"
#include "batch_runner.h"
#include "cli_commands.h"
#include "distinct_lines.h"
#include "private_folder.h"
#include "session_setup.h"
#include "stop_signals.h"
#include "textio/puzzle_commands.h"
#include "textio/reader.h"

namespace quillion::cli {

namespace {

// The items of a batch: the puzzle lines of the input, or, for the commands
// that create grids, count places numbered from 1 that are never stored.
class BatchItems {
 public:
  explicit BatchItems(int grids) : grids_(grids) {}
  explicit BatchItems(BatchInput lines) : lines_(std::move(lines)) {}

  int Count() const { return grids_ > 0 ? grids_ : static_cast<int>(lines_.Count()); }
  std::uint64_t Number(int index) const {
    return grids_ > 0 ? static_cast<std::uint64_t>(index) + 1 : lines_.Item(static_cast<std::size_t>(index)).number;
  }
  std::string_view Text(int index) const {
    return grids_ > 0 ? std::string_view() : lines_.Item(static_cast<std::size_t>(index)).text;
  }

 private:
  int grids_ = 0;
  BatchInput lines_;
};

bool IsRejected(std::string_view line) { return line == "rejected" || line.starts_with("rejected\t"); }

// The result line of one item in a session set up for the batch: the
// command's own, with the reason of a rejected line; the lines the session
// printed are dropped.
//
// A line PUZZLE<TAB>REGIONS brings its own irregular regions, which go
// before --regions; a line of a puzzle with regions gets them after it.
BatchResult RunItem(const CliOptions& o, HeadlessPanel& panel, Workbench& wb, std::string_view text,
                    const ProgressFn& onAttempt = {}) {
  const std::size_t tab = text.find('\t');
  if (tab != std::string_view::npos && o.command->readsPuzzle) {
    std::string error;
    const RegionLayout own = ReadRegions(text.substr(tab + 1), wb.puzzle.gridSize, error);
    if (!error.empty()) {
      BatchResult result;
      result.refused = true;
      result.error = "regions: " + error;
      return result;
    }
    wb.regionLayout = own;
    text = text.substr(0, tab);
  }
  if (const std::string refusal = wb.regionLayout.IsBoxes() ? "" : RegionsRefusal(wb.SwitchedRules());
      !refusal.empty()) {
    BatchResult result;
    result.refused = true;
    result.error = refusal;
    return result;
  }
  wb.SyncVariants();
  BatchResult result =
      o.command->attemptItem ? o.command->attemptItem(o, panel, wb, onAttempt) : o.command->item(o, panel, wb, text);
  if (IsRejected(result.line)) result.error = RejectionReason(wb.puzzle, text);
  if (o.command->linesHoldPuzzle && wb.puzzle.HasRegions() && !result.line.empty() && result.line != "rejected") {
    result.line += '\t';
    result.line += RegionsText(wb.puzzle.regions);
  }
  panel.TakeLines();
  return result;
}

// A worker's session: its own panel and workbench, set up from the options;
// with an external solver its formula file lies in a folder of its own. With
// a board, its items' attempts go to slot w of it.
class SessionWorker final : public BatchWorker {
 public:
  SessionWorker(const CliOptions& o, const BatchItems& items, std::uint64_t seed, const PrivateFolder* folder,
                AttemptBoard* board, int w)
      : o_(o), items_(items), seed_(seed), wb_(panel_, seed), board_(board), w_(w) {
    ApplyOptions(o, panel_, wb_);
    StopWhenAsked(panel_, wb_);
    if (folder != nullptr) wb_.formulaFile = (folder->Path() / kCnfFileName).string();
    if (board_ != nullptr) onAttempt_ = [this](int attempt, int givens) { board_->Report(w_, attempt, givens); };
  }

  BatchResult Run(int index) override {
    // Seeding costs as much as solving an easy puzzle: only for commands that draw.
    if (o_.command->drawsAtRandom) wb_.Rng().seed(StreamSeed(seed_, items_.Number(index)));
    RestoreShape(o_, panel_, wb_);
    if (board_ != nullptr) board_->Start(w_, index);
    BatchResult result = RunItem(o_, panel_, wb_, items_.Text(index), onAttempt_);
    if (board_ != nullptr) board_->End(w_);
    // A puzzle whose format states a box size or rules that the options
    // contradict ends the batch, as do regions that are none.
    if (result.refused) result.error = "line " + std::to_string(items_.Number(index)) + ": " + result.error;
    if (!wb_.shapeConflict.empty()) {
      result.refused = true;
      result.error = "line " + std::to_string(items_.Number(index)) + ": " + wb_.shapeConflict;
    }
    return result;
  }

 private:
  const CliOptions& o_;
  const BatchItems& items_;
  const std::uint64_t seed_;
  HeadlessPanel panel_;
  Workbench wb_;
  AttemptBoard* const board_;
  const int w_;
  ProgressFn onAttempt_;
};

// Each line of error on standard error, prefixed with prefix.
void PrintError(const std::string& prefix, const std::string& error) {
  std::size_t start = 0;
  while (start <= error.size()) {
    std::size_t end = error.find('\n', start);
    if (end == std::string::npos) end = error.size();
    std::cerr << prefix << error.substr(start, end - start) << '\n';
    start = end + 1;
  }
}

std::string SignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "Ctrl+C";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "signal " + std::to_string(signal);
  }
}

// The puzzles of the input (batch_input.h); false when it cannot be read or
// its document is refused. A stop signal meanwhile ends the program.
bool ReadBatchInput(CliOptions& o, BatchInput& items) {
  const InputPhase reading;
  std::string text;
  return ReadInput(o.file, text) && ReadBatchItems(std::move(text), o, items);
}

}  // namespace

int RunBatch(const CliOptions& options, StandardOutput& out) {
  CliOptions o = options;  // a document that states its box size and rules sets them
  const CliCommand& command = *o.command;
  const std::uint64_t seed = o.seed.value_or(ClockSeed());
  BatchInput lines;
  // Commands that make their items need no input.
  const bool makesItems = !command.readsPuzzle;
  if (!makesItems) {
    if (!ReadBatchInput(o, lines)) return 2;
    if (StopSignal() != 0) return SignalStatus(StopSignal());  // it came as the reading ended
  }
  const BatchItems items = makesItems ? BatchItems(o.count) : BatchItems(std::move(lines));
  const int jobs = o.jobs > 0 ? o.jobs : UsableCores();

  // An external solver writes its formula into a folder of each worker's own,
  // so that workers, and runs started together in one folder, never share it.
  std::vector<std::unique_ptr<PrivateFolder>> folders;
  if (!o.solver.empty()) {
    for (int w = 0; w < std::min(jobs, items.Count()); ++w) {
      folders.push_back(std::make_unique<PrivateFolder>());
      if (folders.back()->Path().empty()) {
        std::cerr << "quillion-cli: cannot make a temporary folder: " << std::strerror(errno) << '\n';
        return 2;
      }
    }
  } else {
    // The solver in this process makes and drops an instance per puzzle:
    // memory given back to the system would be faulted in again at once.
    ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  }

  // The main thread's own session makes a line again that repeats an
  // earlier one (random grids of shapes with few grids).
  HeadlessPanel panel;
  Workbench wb(panel, seed);
  ApplyOptions(o, panel, wb);
  StopWhenAsked(panel, wb);
  DistinctLines distinct;

  // The attempts of the puzzles being made show on the progress line.
  Progress progress(items.Count(), command.createsGrids ? "grids" : "puzzles");
  std::optional<AttemptBoard> board;
  if (command.attemptItem != nullptr && progress.Shown()) {
    board.emplace(jobs, kGenerateAttempts);
    progress.SetDetail([&board] { return board->Line(); });
  }

  BatchPlan plan;
  plan.count = items.Count();
  plan.jobs = jobs;
  plan.makeWorker = [&](int w) {
    return std::make_unique<SessionWorker>(o, items, seed, folders.empty() ? nullptr : folders[w].get(),
                                           board ? &*board : nullptr, w);
  };
  plan.interrupted = StopRequested;
  plan.waiting = [&out] { out.Flush(); };
  const bool stdoutShared = progress.Shown() && ::isatty(STDOUT_FILENO) == 1;
  int status = 0;
  int printed = 0;
  const int taken = RunBatchItems(
      plan,
      [&](int index, BatchResult& result) {
        if (command.distinctLines) {
          distinct.Take(StreamSeed(seed, items.Number(index)), result, [&](std::uint64_t streamSeed) {
            wb.Rng().seed(streamSeed);
            return RunItem(o, panel, wb, {});
          });
        }
        if (stdoutShared || !result.error.empty()) progress.Hide();
        if (result.refused) {
          out.Flush();
          PrintError("quillion-cli: ", result.error);
          status = 2;
          return;
        }
        if (!result.line.empty() || !(result.stopped || result.last)) {
          out.Line(result.line);
          ++printed;
        }
        if (stdoutShared) out.Flush();
        if (!result.error.empty()) {
          out.Flush();
          const bool rejected = IsRejected(result.line);
          PrintError(
              rejected ? "quillion-cli: line " + std::to_string(items.Number(index)) + " rejected: " : "quillion-cli: ",
              result.error);
        }
        if (result.failed && status == 0) status = 1;
      },
      progress);
  out.Flush();
  const int signal = StopSignal();
  if (signal != 0 && signal != SIGPIPE) {
    progress.Hide();
    std::cerr << "quillion-cli: stopped by " << SignalName(signal) << ": " << printed << " of " << plan.count
              << (command.createsGrids ? " grids" : " puzzles") << " printed\n";
    return SignalStatus(signal);
  }
  if (status != 2 && !StopRequested()) progress.Finish(taken);
  return status;
}

}  // namespace quillion::cli
