#include "generate_command.h"

#include "grade/rater.h"

namespace quillion::cli {

BatchResult GenerateLine(const CliOptions& options, HeadlessPanel& panel, Workbench& wb, std::string_view) {
  return GenerateReportingAttempts(options, panel, wb, {});
}

BatchResult GenerateReportingAttempts(const CliOptions& options, HeadlessPanel&, Workbench& wb,
                                      const ProgressFn& onAttempt) {
  Rater rater(wb);
  const RatingBand band{options.ratingLow, options.ratingHigh};
  return GeneratedResult(options, GeneratePuzzle(wb, rater, band, kGenerateAttempts, onAttempt));
}

BatchResult GeneratedResult(const CliOptions& options, const GeneratedPuzzle& made) {
  BatchResult result;
  switch (made.outcome) {
    case GenerateOutcome::Made:
      result.line = GeneratedLine(made);
      return result;
    case GenerateOutcome::Stopped:
      result.stopped = true;
      return result;
    case GenerateOutcome::GaveUp:
      result.error = "no puzzle of " + options.band + " in " + std::to_string(made.attempts) + " attempts: giving up";
      break;
    case GenerateOutcome::NoGrid:
    case GenerateOutcome::Failed:
      result.error = made.reason;
      break;
  }
  // Every further puzzle would most likely end alike.
  result.failed = true;
  result.last = true;
  return result;
}

}  // namespace quillion::cli
