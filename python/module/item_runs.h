// The commands as the Python module runs them: quillion-cli's batch items,
// one puzzle text (or one item to make) each, on worker sessions set up as
// quillion-cli --batch sets up its own. So a call gives, for the same
// puzzles, options and seed, the lines quillion-cli --batch prints for a
// file of those puzzles, one a line. Beside the line, the commands that rate
// keep what it was made from (the rating with its steps, the hint).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch_runner.h"
#include "call_stop.h"
#include "cli_options.h"
#include "grade/rater.h"

namespace quillion::python {

struct ItemOutcome {
  cli::BatchResult result;       // as quillion-cli's batch has it; a rejected text's reason in error
  std::optional<Rating> rating;  // rate (with its steps) and generate, for a puzzle that was read
  std::optional<Rater::Hint> hint;
};

struct CallPlan {
  cli::CliOptions options;           // as quillion-cli parses them (the command's row, --batch)
  std::vector<std::string> puzzles;  // the texts; empty for a command that makes its items
  int count = 0;                     // the items to make, for such a command
  std::uint64_t seed = 0;            // item k (from 1) draws from StreamSeed(seed, k)
  bool progress = false;             // the batch's progress line on standard error, on a terminal
};

struct CallOutcome {
  std::vector<ItemOutcome> items;  // in order, up to the one that ended the call
  int rejected = -1;               // the first text that is no puzzle (its reason in its error), or -1
  bool stopped = false;            // a stop ended the call
};

// The parsed options of the arguments (the command first, as on
// quillion-cli's command line); a message in error when they are refused.
std::optional<cli::CliOptions> ParseArguments(const std::vector<std::string>& arguments, std::string& error);

// Runs the plan's items on its jobs (the options' --jobs; every core by
// default) and returns their outcomes in order. A rejected text ends the
// call (no further item starts), as does a stop or an item that ends a batch.
CallOutcome RunItems(const CallPlan& plan, CallStop& stop);

}  // namespace quillion::python
