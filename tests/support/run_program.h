// Runs a program through the shell for tests of the command-line programs:
// standard input from a text, standard output and error captured.
#pragma once

#include <string>
#include <vector>

namespace quillion::testing {

struct ProgramResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// command is a shell command line; input is fed to its standard input.
ProgramResult RunProgram(const std::string& command, const std::string& input = "");

// The command line that runs this build's quillion-cli with the arguments.
std::string Cli(const std::string& args);

// The text's lines, without their line breaks.
std::vector<std::string> LinesOf(const std::string& text);

}  // namespace quillion::testing
