#include "item_runs.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <string_view>

#include "batch_runner.h"
#include "cli_commands.h"
#include "commands/command_table.h"
#include "distinct_lines.h"
#include "generate_command.h"
#include "grade/generate_puzzle.h"
#include "grade/hint_command.h"
#include "grade/rate_command.h"
#include "progress.h"
#include "session_setup.h"
#include "shell/headless_panel.h"
#include "shell/workbench.h"
#include "textio/puzzle_commands.h"

namespace quillion::python {

namespace {

using cli::BatchResult;
using cli::CliOptions;

BatchResult LineOf(const RateBatchResult& rated) {
  BatchResult result;
  result.line = rated.line;
  result.stopped = rated.stopped;
  return result;
}

// The items whose line is made from more than the module hands back: the
// same core calls as quillion-cli's items (cli/rating_commands.cc,
// cli/generate_command.cc), keeping what they return.
ItemOutcome RateItem(const CliOptions&, Workbench& wb, std::string_view text) {
  Rater rater(wb);
  RateBatchResult rated = RateBatchPuzzle(wb, rater, text, {.lines = true});
  ItemOutcome outcome{LineOf(rated), std::nullopt, std::nullopt};
  if (rated.read) outcome.rating = std::move(rated.rating);
  return outcome;
}

ItemOutcome HintItem(const CliOptions&, Workbench& wb, std::string_view text) {
  Rater rater(wb);
  RateBatchResult hinted = HintBatchPuzzle(wb, rater, text);
  ItemOutcome outcome{LineOf(hinted), std::nullopt, std::nullopt};
  if (hinted.read) outcome.hint = std::move(hinted.hint);
  return outcome;
}

ItemOutcome GenerateItem(const CliOptions& o, Workbench& wb, std::string_view) {
  Rater rater(wb);
  GeneratedPuzzle made = GeneratePuzzle(wb, rater, RatingBand{o.ratingLow, o.ratingHigh});
  ItemOutcome outcome{cli::GeneratedResult(o, made), std::nullopt, std::nullopt};
  if (made.outcome == GenerateOutcome::Made) outcome.rating = std::move(made.rating);
  return outcome;
}

using OwnItem = ItemOutcome (*)(const CliOptions&, Workbench&, std::string_view);

struct OwnItemRow {
  std::string_view command;
  OwnItem run;
};

constexpr std::array kOwnItems = {
    OwnItemRow{"rate", RateItem},
    OwnItemRow{"hint", HintItem},
    OwnItemRow{"generate", GenerateItem},
};

OwnItem OwnItemOf(const cli::CliCommand& command) {
  for (const OwnItemRow& row : kOwnItems) {
    if (row.command == command.name) return row.run;
  }
  return nullptr;
}

bool IsRejected(std::string_view line) { return line == "rejected" || line.starts_with("rejected\t"); }

// A worker's session, as quillion-cli's batch sets up its own
// (cli/batch_session.cc): the controls as the options say, the call's stop
// clicked as Stop Reduce, and for a command that draws, each item's own
// random stream. outcomes gets the outcome of every item the session runs.
class Session final : public cli::BatchWorker {
 public:
  Session(const CallPlan& plan, CallStop& stop, std::vector<ItemOutcome>* outcomes)
      : plan_(plan), stop_(stop), outcomes_(outcomes), wb_(panel_, plan.seed) {
    cli::ApplyOptions(plan.options, panel_, wb_);
    wb_.ListenTo(&stop.Bell());
    // Clicked at every look once it came, not once: a command that clears
    // the stop as it ends (a reduction inside generate does) must not let
    // the next one run on, since the whole call ends.
    panel_.OnEveryEvent([this] {
      if (stop_.Requested()) ClickButton(wb_, Control::BStop);
    });
  }

  BatchResult Run(int index) override {
    const std::string_view text =
        plan_.puzzles.empty() ? std::string_view() : std::string_view(plan_.puzzles[static_cast<std::size_t>(index)]);
    if (plan_.options.command->drawsAtRandom) Seed(StreamSeed(plan_.seed, static_cast<std::uint64_t>(index) + 1));
    ItemOutcome outcome = RunText(text);
    // Each index is run once, by one worker; the caller reads it after the runner handed it over.
    (*outcomes_)[static_cast<std::size_t>(index)] = outcome;
    return outcome.result;
  }

  void Seed(std::uint64_t seed) { wb_.Rng().seed(seed); }

  // The command's item for the text, from the random stream as it stands.
  ItemOutcome RunText(std::string_view text) {
    const CliOptions& o = plan_.options;
    cli::RestoreShape(o, panel_, wb_);
    ItemOutcome outcome;
    if (const OwnItem own = OwnItemOf(*o.command)) {
      outcome = own(o, wb_, text);
    } else {
      outcome.result = o.command->item(o, panel_, wb_, text);
    }
    if (IsRejected(outcome.result.line)) {
      outcome.result.error = wb_.shapeConflict.empty() ? RejectionReason(wb_.puzzle, text) : wb_.shapeConflict;
    }
    panel_.TakeLines();
    return outcome;
  }

 private:
  const CallPlan& plan_;
  CallStop& stop_;
  std::vector<ItemOutcome>* outcomes_;
  HeadlessPanel panel_;
  Workbench wb_;
};

}  // namespace

std::optional<CliOptions> ParseArguments(const std::vector<std::string>& arguments, std::string& error) {
  std::vector<std::string> argv{"quillion-cli"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  for (std::string& argument : argv) pointers.push_back(argument.data());
  cli::ParseResult parsed = cli::ParseCommandLine(static_cast<int>(pointers.size()), pointers.data());
  if (parsed.options) return std::move(parsed.options);
  error = parsed.message;
  constexpr std::string_view kPrefix = "quillion-cli: ";
  if (error.starts_with(kPrefix)) error.erase(0, kPrefix.size());
  return std::nullopt;
}

CallOutcome RunItems(const CallPlan& plan, CallStop& stop) {
  const cli::CliCommand& command = *plan.options.command;
  const int count = command.readsPuzzle ? static_cast<int>(plan.puzzles.size()) : plan.count;
  std::vector<ItemOutcome> outcomes(static_cast<std::size_t>(std::max(0, count)));
  CallOutcome call;
  std::atomic<bool> rejected{false};  // the workers look at it
  cli::BatchPlan batch;
  batch.count = count;
  batch.jobs = plan.options.jobs > 0 ? plan.options.jobs : cli::UsableCores();
  batch.makeWorker = [&](int) { return std::make_unique<Session>(plan, stop, &outcomes); };
  batch.interrupted = [&] { return stop.Requested() || rejected.load(); };
  cli::Progress progress(count, command.createsGrids ? "grids" : "puzzles", plan.progress);
  // This thread's own session makes a line again that repeats an earlier one.
  std::optional<Session> remaker;
  if (command.distinctLines) remaker.emplace(plan, stop, nullptr);
  cli::DistinctLines distinct;
  const int taken = cli::RunBatchItems(
      batch,
      [&](int index, BatchResult& result) {
        if (command.distinctLines) {
          distinct.Take(StreamSeed(plan.seed, static_cast<std::uint64_t>(index) + 1), result,
                        [&](std::uint64_t streamSeed) {
                          remaker->Seed(streamSeed);
                          outcomes[static_cast<std::size_t>(index)] = remaker->RunText({});
                          return outcomes[static_cast<std::size_t>(index)].result;
                        });
        }
        // Also a failure that the runner caught, which the session did not store.
        outcomes[static_cast<std::size_t>(index)].result = result;
        if (IsRejected(result.line) && call.rejected < 0) {
          call.rejected = index;
          rejected.store(true);
        }
        if (result.stopped) call.stopped = true;
      },
      progress);
  if (!call.stopped && !stop.Requested()) progress.Finish(taken);
  outcomes.resize(static_cast<std::size_t>(taken));
  call.items = std::move(outcomes);
  call.stopped = call.stopped || stop.Requested();
  return call;
}

}  // namespace quillion::python
