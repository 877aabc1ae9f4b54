// The command line of quillion-cli: the command first, then its options,
// each of which sets a control of the window before the command runs, and
// the puzzle file. Each command takes only the options that change what it
// does, as its row in the table of commands says (cli_commands.h); its
// --help lists them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/regions.h"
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
  // --regions FILE: the irregular regions of the command or the whole batch
  // (model/regions.h); the boxes without it.
  std::string regionsFile;
  RegionLayout regions;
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
  bool triple = false;  // rate: the ER/EP/ED line or field too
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

// One entry of a command's command line, as its parser takes it: an option
// or the FILE it reads. The shell completions and the manual page are made
// from these, so that they name what the parser takes.
struct OptionSummary {
  std::string name;                 // "--box", or "FILE" for the puzzle file
  std::string valueName;            // "TEXT", "N", "FILE"; empty for a flag
  std::string help;                 // the text of the command's --help
  std::vector<std::string> values;  // the values it takes, where they are a fixed list
  bool takesFile = false;           // its value (or the entry itself) names a file
};

// Everything the command's parser takes, in the order of its --help.
std::vector<OptionSummary> CommandLineOptions(const CliCommand& command);

// The paragraph on the exit status that ends every --help.
std::string_view ExitStatusHelp();

}  // namespace quillion::cli
