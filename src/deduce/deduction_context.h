// What a deduction technique sees of the session that runs it, and no more:
// the puzzle it works on, where its log lines go, the stop poll, where the
// cells and the chain of its step land, and the two flags of the call. The
// technique reports back whether it eliminated something (madeProgress).
// Whether the puzzle is known to have one solution comes with the call too.
//
// The driver and the rater build one over the workbench they hold
// (deduce/workbench_context.h: the workbench's puzzle, its text pane, its
// stop poll, its lastStep and lastChain); a test or another caller can
// build one over a puzzle of its own, with a list of lines as the sink.
#pragma once

#include <string_view>
#include <utility>

#include "model/puzzle.h"
#include "shell/step_cells.h"
#include "shell/stop_poll.h"

namespace quillion {

// Where the log lines of a technique go, one find a line.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void AppendLine(std::string_view line) = 0;
};

struct DeductionContext {
  Puzzle& puzzle;
  LineSink& log;
  // Polled once a unit of work (a combination tried, a digit, a start of a
  // chain): inline and cheap, one relaxed load while no events are due
  // (shell/stop_poll.h).
  StopPoll& stop;
  // The cells of the step logged last (set by LogStep, so only with
  // verboseLog), for a picture of the grid and the rater's hint.
  StepCells& lastStep;
  // The chain of the longest find of a technique whose difficulty grows with
  // its chain (set with every such find whatever verboseLog says); the rater
  // clears it before a step and reads it after.
  StepChain& lastChain;
  // Build and write one line per find.
  bool verboseLog = false;
  // End after the first find that changed something (the singles scans after
  // their first placement, all but the box scan of hidden singles).
  bool stopAtFirst = false;
  // The puzzle is known to have exactly one solution (the rater proved it):
  // only then may the techniques that lean on it run (deduce/uniqueness.h).
  bool uniquenessKnown = false;
  // Out: the tuples, fish and this project's own techniques set it when the
  // call eliminated something, and clear it otherwise.
  bool madeProgress = false;

  void LogStep(std::string_view line, StepCells cells) {
    lastStep = std::move(cells);
    log.AppendLine(line);
  }
  void RecordChain(StepChain chain) {
    if (chain.nodes > lastChain.nodes) lastChain = chain;
  }
  bool PollStopRequest() { return stop.Poll(); }
  bool StopRequested() const { return stop.Requested(); }
};

}  // namespace quillion
