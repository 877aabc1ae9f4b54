// quillion._core: the commands of quillion-cli for Python, with their
// results as dicts; quillion/__init__.py makes the module's own functions
// and dataclasses of them. Every call takes its options as quillion-cli's
// arguments, parsed by quillion-cli's own parser, so that a flag the command
// line gains (a rule, a technique) is the module's at once.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "call_stop.h"
#include "cli_commands.h"
#include "grade/rating_scale.h"
#include "item_runs.h"
#include "records.h"
#include "textio/formats/format.h"
#include "textio/printer.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace quillion::python {

namespace {

const char* VerdictName(RatingVerdict verdict) {
  switch (verdict) {
    case RatingVerdict::Rated:
      return "rated";
    case RatingVerdict::NoSolution:
      return "unsolvable";
    case RatingVerdict::Multiple:
      return "multiple";
    case RatingVerdict::Stopped:
      return "stopped";
    case RatingVerdict::Unsettled:
      return "unsettled";
  }
  return "";
}

const char* HintOutcomeName(Rater::HintOutcome outcome) {
  switch (outcome) {
    case Rater::HintOutcome::Step:
      return "step";
    case Rater::HintOutcome::Solved:
      return "solved";
    case Rater::HintOutcome::NoSolution:
      return "no solution";
    case Rater::HintOutcome::LostCandidates:
      return "lost candidates";
    case Rater::HintOutcome::Stuck:
      return "stuck";
    case Rater::HintOutcome::Stopped:
      return "stopped";
    case Rater::HintOutcome::OutOfTime:
      return "out of time";
  }
  return "";
}

cli::CliOptions OptionsOf(const std::vector<std::string>& arguments) {
  std::string error;
  std::optional<cli::CliOptions> options = ParseArguments(arguments, error);
  if (!options) throw py::value_error(error);
  return std::move(*options);
}

py::dict StepDict(const RatedStep& step) {
  return py::dict("value"_a = step.value, "technique"_a = step.technique, "line"_a = step.line,
                  "changed"_a = step.cells.changed, "causes"_a = step.cells.causes);
}

py::dict RatingDict(const Rating& rating) {
  py::list steps;
  for (const RatedStep& step : rating.steps) steps.append(StepDict(step));
  return py::dict("verdict"_a = VerdictName(rating.verdict), "rating"_a = rating.rating,
                  "field"_a = RatingField(rating), "level"_a = std::string(LevelName(LevelOf(rating.rating))),
                  "score"_a = rating.score, "deciding"_a = rating.deciding, "by_search"_a = rating.bySearch,
                  "triple"_a = TripleField(rating), "steps"_a = steps);
}

py::dict HintDict(const Rater::Hint& hint) {
  return py::dict("outcome"_a = HintOutcomeName(hint.outcome), "step"_a = StepDict(hint.step));
}

py::dict ItemDict(const ItemOutcome& item) {
  const cli::BatchResult& r = item.result;
  return py::dict("line"_a = r.line, "error"_a = r.error, "failed"_a = r.failed, "refused"_a = r.refused,
                  "rating"_a = item.rating ? py::object(RatingDict(*item.rating)) : py::none(),
                  "hint"_a = item.hint ? py::object(HintDict(*item.hint)) : py::none());
}

py::dict RecordDict(const PuzzleRecord& record) {
  // The rules by the names of their command-line flags, without the dashes.
  py::list rules;
  ForEachRule(record.rules, [&rules](const RuleSpec& rule) {
    if (!rule.flag.empty()) rules.append(std::string(rule.flag.substr(2)));
  });
  return py::dict("box_rows"_a = record.boxRows, "box_cols"_a = record.boxCols, "rules"_a = rules,
                  "grid"_a = record.grid, "givens"_a = record.givens, "candidates"_a = record.candidates,
                  "notes"_a = record.notes, "line"_a = OneLineForm(record.grid, record.GridSize()));
}

// The items of the command for the puzzles (or --count items for a command
// that makes them), seeded by --seed or the clock: {"items": [...],
// "rejected": index or -1, "stopped": bool}. A stop by a signal handler
// raises its exception.
py::dict Run(const std::vector<std::string>& arguments, const std::vector<std::string>& puzzles, bool progress) {
  CallPlan plan;
  plan.options = OptionsOf(arguments);
  const cli::CliCommand& command = *plan.options.command;
  if (command.item == nullptr) throw py::value_error(std::string(command.name) + " makes no items");
  if (command.readsPuzzle) {
    plan.puzzles = puzzles;
  } else {
    plan.count = plan.options.count;
  }
  plan.seed = plan.options.seed.value_or(ClockSeed());
  plan.progress = progress;
  CallStop stop;
  CallOutcome outcome;
  RunStoppable(stop, [&] { outcome = RunItems(plan, stop); });
  py::list items;
  for (const ItemOutcome& item : outcome.items) items.append(ItemDict(item));
  return py::dict("items"_a = items, "rejected"_a = outcome.rejected, "stopped"_a = outcome.stopped);
}

// Every puzzle of the texts, each read on its own; ValueError with the
// reader's reason for a text that is none (numbered: with its place).
py::list Read(const std::vector<std::string>& arguments, const std::vector<std::string>& texts, bool numbered) {
  const cli::CliOptions options = OptionsOf(arguments);
  CallStop stop;
  ReadRecords read;
  RunStoppable(stop, [&] { read = ReadTexts(options, texts, numbered); });
  if (!read.reason.empty()) throw py::value_error(read.reason);
  py::list records;
  for (const PuzzleRecord& record : read.records) records.append(RecordDict(record));
  return records;
}

// The puzzles of the texts in the format of --to: (document, what it leaves out).
py::tuple Convert(const std::vector<std::string>& arguments, const std::vector<std::string>& texts, bool numbered) {
  const cli::CliOptions options = OptionsOf(arguments);
  CallStop stop;
  ReadRecords read;
  Converted converted;
  RunStoppable(stop, [&] {
    read = ReadTexts(options, texts, numbered);
    if (read.reason.empty()) converted = WriteRecords(options, read.records);
  });
  if (!read.reason.empty()) throw py::value_error(read.reason);
  if (!converted.refusal.empty()) throw py::value_error(converted.refusal);
  return py::make_tuple(converted.text, converted.dropped);
}

py::list Formats() {
  py::list formats;
  for (const FormatSpec& spec : AllFormats()) {
    formats.append(py::dict("name"_a = spec.name, "title"_a = spec.title, "extension"_a = spec.extension,
                            "collection"_a = spec.collection, "line"_a = spec.line));
  }
  return formats;
}

}  // namespace

}  // namespace quillion::python

PYBIND11_MODULE(_core, m) {
  using namespace quillion::python;
  m.doc() = "The commands of quillion-cli; use the functions of the quillion package.";
  m.def("run", &Run, "arguments"_a, "puzzles"_a, "progress"_a);
  m.def("read", &Read, "arguments"_a, "texts"_a, "numbered"_a);
  m.def("convert", &Convert, "arguments"_a, "texts"_a, "numbered"_a);
  m.def("formats", &Formats);
}
