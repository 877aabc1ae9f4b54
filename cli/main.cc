// quillion-cli: runs the workbench's own commands headless, with the same
// core and the same texts as the window. See the usage in --help.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "cli_options.h"
#include "cli_session.h"

int main(int argc, char** argv) {
  quillion::cli::ParseResult parsed = quillion::cli::ParseCommandLine(argc, argv);
  if (!parsed.options) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << '\n';
    return parsed.exitCode;
  }
  return quillion::cli::RunSession(*parsed.options);
}
