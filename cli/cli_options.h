// The command line of quillion-cli: the command first, then its options,
// each of which sets a control of the window before the command runs, and
// the puzzle file. Each command takes only the options that change what it
// does, as its row in the table of commands says (cli_commands.h); its
// --help lists them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/rules.h"

namespace quillion::cli {

struct CliCommand;

struct CliOptions {
  const CliCommand* command = nullptr;  // its row in the table of commands (cli_commands.h)
  std::string file;                     // empty or "-": standard input
  int boxRows = 3;
  int boxCols = 3;
  bool boxGiven = false;  // --box was given: a file that states another box size is a usage error
  RuleSet rules;          // the rule flags given (model/rules.h)
  bool noOutline = false;
  std::vector<std::string> methods;  // technique names; empty: the window's defaults
  int maxHidden = 3, maxNaked = 3, maxFish = 3;
  bool verbose = false;
  bool noSat = false;
  int symmetry = 0;
  bool singleStep = false;
  int different = 0;
  std::optional<std::uint64_t> seed;
  std::string solver;
  bool batch = false;
  int count = 1;
  int jobs = 0;    // batch mode: workers at once; 0: one per core
  std::string to;  // convert: the format's name
  // pdf: the booklet's file, puzzles a page, paper, solution pages, title,
  // tinted position groups
  std::string output;
  int perPage = 1;
  std::string paper = "a4";
  bool solutions = false;
  std::string title;
  bool pGroups = false;
  // generate: the band of ratings in tenths, both included, and how it was
  // asked for ("level Expert", "rating 3.8-4.9")
  int ratingLow = 0, ratingHigh = 0;
  std::string band;
};

struct ParseResult {
  std::optional<CliOptions> options;  // empty: exit with `exitCode` after printing `message`
  int exitCode = 0;
  std::string message;  // for standard output (help) or standard error (errors)
};

ParseResult ParseCommandLine(int argc, char** argv);

}  // namespace quillion::cli
