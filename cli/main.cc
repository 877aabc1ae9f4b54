// quillion-cli: runs the workbench's own commands headless, with the same
// core and the same texts as the window. See the usage in --help.
#include <iostream>

#include "cli_options.h"
#include "cli_session.h"
#include "standard_output.h"
#include "stop_signals.h"
#include "textio/file_output.h"

int main(int argc, char** argv) {
  using namespace quillion::cli;
  CatchStopSignals();
  quillion::ReportFileSizeLimitAsError();
  StandardOutput out;
  const ParseResult parsed = ParseCommandLine(argc, argv);
  int status = parsed.exitCode;
  if (!parsed.options && parsed.exitCode != 0) {
    std::cerr << parsed.message << '\n';
    return parsed.exitCode;
  }
  if (!parsed.options) {
    out.Line(parsed.message);  // the help
  } else {
    status = RunSession(*parsed.options, out);
  }
  out.Flush();
  return StatusAfterOutput(status, out);
}
