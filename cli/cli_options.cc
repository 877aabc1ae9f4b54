#include "cli_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <sstream>

#include "booklet.h"
#include "cli_commands.h"
#include "console/command_line.h"
#include "convert_command.h"
#include "deduce/technique.h"
#include "grade/generate_puzzle.h"
#include "grade/rating_scale.h"
#include "shell/controls.h"
#include "textio/formats/format.h"
#include "textio/text_input.h"

namespace quillion::cli {

namespace {

const std::vector<std::string> kSymmetryNames = {"none",        "vertical",       "horizontal", "diagonal", "2fold",
                                                 "2fold-lines", "2fold-diagonal", "4fold",      "4fold-all"};
const std::vector<std::string> kPaperNames = {"a4", "letter"};

constexpr char kUsage[] = "quillion-cli COMMAND [OPTIONS] [FILE]";
constexpr char kExitStatus[] =
    "Exit status: 0 when the command ran; 1 for a write error on standard output or on the file pdf writes, when "
    "no grid exists, and in batch mode when any solver run failed, or when generate gives up (every line is still "
    "printed); 2 for bad usage, an unreadable input or a rejected puzzle text; 130 after Ctrl+C in batch mode or "
    "while the input is read; 128 + the signal after SIGTERM or SIGHUP.";

std::string CommandList() {
  std::string list;
  for (const CliCommand& command : AllCommands()) list += (list.empty() ? "" : ", ") + std::string(command.name);
  return list;
}

// The methods of the technique table, each once, in the order of a pass.
std::vector<Method> MethodsOfTechniques() {
  std::vector<Method> methods;
  for (const Technique& technique : AllTechniques()) {
    if (std::find(methods.begin(), methods.end(), technique.method) == methods.end()) {
      methods.push_back(technique.method);
    }
  }
  return methods;
}

// The names --methods takes and the switches on by default, from the
// technique table and the controls' designed states.
std::string MethodsHelp() {
  std::string specified, offByDefault, own;
  auto add = [](std::string& list, std::string_view name) { list += (list.empty() ? "" : ", ") + std::string(name); };
  for (Method method : MethodsOfTechniques()) {
    if (IsOwnMethod(method)) {
      add(own, MethodName(method));
      continue;
    }
    add(specified, MethodName(method));
    if (!SpecOf(SwitchOf(method)).checked) add(offByDefault, MethodName(method));
  }
  return "Comma list of " + specified +
         ", or none (default: " + (offByDefault.empty() ? std::string("all") : "all but " + offByDefault) +
         "); this project's own, off by default: " + own;
}

std::string TopLevelHelp() {
  std::ostringstream text;
  text << "quillion-cli: the Quillion workbench without a window\n\n"
       << "Usage: " << kUsage << "\n"
       << "       quillion-cli COMMAND --help    (the options of COMMAND)\n\n"
       << "Commands:\n";
  for (const CliCommand& command : AllCommands()) {
    std::string name(command.name);
    name.resize(std::max<std::size_t>(name.size() + 2, 15), ' ');
    text << "  " << name << command.summary << "\n";
  }
  text << "\nFILE is a puzzle text, read as Load reads a file; without FILE (or with -) standard input is read as\n"
       << "Paste reads the clipboard. With --batch, FILE holds one puzzle per line (or a collection document: .sdm,\n"
       << "OpenSudoku, .1gsudoku) and each puzzle gives one line.\n\n"
       << kExitStatus;
  return text.str();
}

// "3x3" -> rows 3, columns 3.
bool ParseBoxSize(const std::string& text, int& rows, int& cols) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  try {
    std::size_t used = 0;
    rows = std::stoi(text.substr(0, x), &used);
    if (used != x) return false;
    cols = std::stoi(text.substr(x + 1), &used);
    if (used != text.size() - x - 1) return false;
  } catch (const std::exception&) {
    return false;
  }
  return rows >= 1 && rows <= 21 && cols >= 1 && cols <= 21;
}

bool ParseSymmetry(const std::string& text, int& code) {
  auto named = std::find(kSymmetryNames.begin(), kSymmetryNames.end(), text);
  if (named != kSymmetryNames.end()) {
    code = static_cast<int>(named - kSymmetryNames.begin());
    return true;
  }
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '8') {
    code = text[0] - '0';
    return true;
  }
  return false;
}

// A whole number from low to high in decimal digits (no sign, no blank).
std::optional<std::uint64_t> WholeNumber(const std::string& text, std::uint64_t low, std::uint64_t high) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    const std::uint64_t digit = static_cast<std::uint64_t>(ch - '0');
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

ParseResult Error(const std::string& message) { return {std::nullopt, 2, "quillion-cli: " + message}; }

// A rule flag given with boxes of a shape that the rule does not take:
// "--x and --w need square boxes" (every flag of a rule for square boxes
// only, whichever of them was given).
std::string RuleFlagError(const CliOptions& o) {
  std::string squareFlags;
  bool given = false;
  for (const RuleSpec& rule : AllRules()) {
    if (!rule.squareBoxes) continue;
    squareFlags += std::string(squareFlags.empty() ? "" : " and ") + std::string(rule.flag);
    given |= o.rules.Has(rule.id);
  }
  if (given && o.boxRows != o.boxCols) return squareFlags + " need square boxes";
  return "";
}

// The layout of --regions FILE for the box size given, or why there is none:
// an unreadable file, no N connected regions of N cells, or a rule that
// needs the boxes.
std::string ReadRegionsOption(CliOptions& o) {
  const TextInput input = ReadTextFile(o.regionsFile);
  if (!input.read) return "Cannot read " + o.regionsFile + ": " + input.error;
  std::string error;
  o.regions = ReadRegions(input.text, o.boxRows * o.boxCols, error);
  if (!error.empty()) return "--regions " + o.regionsFile + ": " + error;
  return RegionsRefusal(o.rules);
}

bool OneOf(const std::vector<std::string>& values, const std::string& text) {
  return std::find(values.begin(), values.end(), text) != values.end();
}

// The values of an option that takes one of a fixed list, from the list the
// parse checks it against; empty for any other option.
std::vector<std::string> ValuesOf(std::string_view option) {
  std::vector<std::string> values;
  if (option == "--symmetry") values = kSymmetryNames;
  if (option == "--per-page") {
    for (int n : kPerPageChoices) values.push_back(std::to_string(n));
  }
  if (option == "--paper") values = kPaperNames;
  if (option == "--to") {
    for (const FormatSpec& spec : AllFormats()) values.emplace_back(spec.name);
  }
  if (option == "--level") {
    for (int level = 0; level <= static_cast<int>(Level::Extreme); ++level) {
      std::string name(LevelName(static_cast<Level>(level)));
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
      values.push_back(name);
    }
  }
  if (option == "--methods") {
    for (Method method : MethodsOfTechniques()) values.emplace_back(MethodName(method));
    values.emplace_back("none");
  }
  return values;
}

// What the parser built for a command takes, entry by entry.
std::vector<OptionSummary> SummaryOf(const CLI::App& app) {
  std::vector<OptionSummary> summary;
  for (const CLI::Option* option : app.get_options()) {
    OptionSummary entry;
    if (option->get_positional()) {
      entry.name = "FILE";
      entry.valueName = "FILE";
      entry.takesFile = true;
    } else {
      entry.name = "--" + option->get_lnames().front();
      if (option->get_type_size_max() > 0) entry.valueName = option->get_type_name();
      entry.takesFile = entry.valueName == "FILE";
    }
    entry.help = option->get_description();
    entry.values = ValuesOf(entry.name);
    summary.push_back(std::move(entry));
  }
  return summary;
}

// A number option as text, checked after the parse.
struct NumberOption {
  const char* name;
  std::string text;
  std::uint64_t low, high;
  bool given = false;
};

// The parse; with a summary, only the parser of the command is built and
// described there.
ParseResult Parse(int argc, char** argv, std::vector<OptionSummary>* summary) {
  if (argc < 2) return Error(std::string("a command is needed: ") + kUsage + " (quillion-cli --help lists them)");
  const std::string first = argv[1];
  if (first == "-h" || first == "--help") return {std::nullopt, 0, TopLevelHelp()};
  if (first.starts_with("-")) return Error(std::string("the command comes first: ") + kUsage);
  const CliCommand* command = CommandNamed(first);
  if (command == nullptr) return Error("unknown command '" + first + "' (commands: " + CommandList() + ")");
  const unsigned has = command->options;

  // An option that another command takes: say so plainly.
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") break;
    const std::string name = arg.substr(0, arg.find('='));
    if (!TakesOption(*command, name)) {
      return Error(first + " takes no " + name + " (quillion-cli " + first + " --help lists its options)");
    }
  }

  CliOptions o;
  o.command = command;
  std::string box = "3x3";
  std::string methods;
  std::string symmetry = "none";
  const int sizeMaximum = SpecOf(Control::SpinEditMaxHiddenTuple).maximum;
  NumberOption jobs{"--jobs", "", 1, INT_MAX};
  NumberOption count{"--count", "", 1, INT_MAX};
  NumberOption different{"--different", "", 0, INT_MAX};
  NumberOption seed{"--seed", "", 0, UINT64_MAX};
  NumberOption maxHidden{"--max-hidden", "", 0, static_cast<std::uint64_t>(sizeMaximum)};
  NumberOption maxNaked{"--max-naked", "", 0, static_cast<std::uint64_t>(sizeMaximum)};
  NumberOption maxFish{"--max-fish", "", 0, static_cast<std::uint64_t>(sizeMaximum)};

  CLI::App app{std::string(command->summary), "quillion-cli " + first};
  app.set_help_flag("-h,--help", "Print this help and exit");
  // What CLI11 does not take is judged below, to say which FILE or option is wrong.
  app.allow_extras();
  if (command->readsPuzzle) app.add_option("file", o.file, "Puzzle text file; standard input when absent or -");
  CLI::Option* boxOption = app.add_option("--box", box, "Box size RxC, each from 1 to 21 (default 3x3)");
  // One flag per rule of the table, in its order.
  std::array<bool, kRuleCount> ruleFlags{};
  for (const RuleSpec& rule : AllRules()) {
    if (!rule.flag.empty())
      app.add_flag(std::string(rule.flag), ruleFlags[static_cast<int>(rule.id)], std::string(rule.help));
  }
  app.add_option("--regions", o.regionsFile,
                 "Irregular regions in place of the boxes: N*N region labels in reading order (1-9, A-Z, a-z; "
                 "numbers separated by blanks beyond 61 regions)")
      ->type_name("FILE");
  if (has & kOutline) app.add_flag("--no-outline", o.noOutline, "Outline Boxes off");
  std::vector<NumberOption*> numbers;
  auto addNumber = [&](NumberOption& option, const std::string& help, const char* type = "N") {
    app.add_option(option.name, option.text, help)->type_name(type);
    numbers.push_back(&option);
  };
  if (has & kDeduction) {
    app.add_option("--methods", methods, MethodsHelp());
    // As in the window, a size limit above half the grid size is kept and used;
    // the spin edits' designed maximum bounds it.
    addNumber(maxHidden, "Largest hidden tuple size, 0 to " + std::to_string(sizeMaximum) + " (default 3)");
    addNumber(maxNaked, "Largest naked tuple size, 0 to " + std::to_string(sizeMaximum) + " (default 3)");
    addNumber(maxFish, "Largest fish size, 0 to " + std::to_string(sizeMaximum) + " (default 3)");
    app.add_flag("--verbose", o.verbose, "Verbose: log every step of the techniques");
  }
  if (has & kSatSwitch) app.add_flag("--no-sat", o.noSat, "SAT Solver off");
  if (has & kSymmetry) {
    app.add_option("--symmetry", symmetry,
                   "0..8 or none, vertical, horizontal, diagonal, 2fold, 2fold-lines, 2fold-diagonal, 4fold, "
                   "4fold-all");
  }
  if (has & kSingleStep) app.add_flag("--single-step", o.singleStep, "Single step");
  if (has & kDifferent) addNumber(different, "Then press Find different solution K times (not with --batch)", "K");
  if (has & kSeed) addNumber(seed, "Seed of the random generator, 0 to 2^64-1 (default: the clock)");
  CLI::Option* solverOption = nullptr;
  if (has & kSolver) {
    solverOption = app.add_option("--solver", o.solver,
                                  "Solver command line; the formula file name is appended (default: the bundled "
                                  "quillion-sat; in batch mode the same solver in this process)");
  }
  if (has & kBatchFlag) {
    app.add_flag("--batch", o.batch,
                 command->document != nullptr ? "Every puzzle of the input (one per line, or a collection document)"
                 : command->readsPuzzle       ? "One puzzle per line, one result line per puzzle"
                                              : "Grids in one-line form, one per line (--count of them)");
  }
  if (has & kTriple) {
    app.add_flag("--triple", o.triple,
                 "Also the Patterns Game's ER/EP/ED: a line after the rating, with --batch a field before the puzzle");
  }
  std::string level;
  std::string ratingRange;
  CLI::Option* levelOption = nullptr;
  CLI::Option* ratingOption = nullptr;
  if (has & kBand) {
    levelOption =
        app.add_option("--level", level, "Easy, Medium, Hard, Expert or Extreme, in any case")->type_name("LEVEL");
    ratingOption = app.add_option("--rating", ratingRange,
                                  "Ratings from MIN to MAX, both included, such as 3.8-4.9 (in place "
                                  "of --level)")
                       ->type_name("MIN-MAX");
  }
  if (has & kCount) {
    addNumber(count, command->alwaysBatch ? "How many puzzles (default 1)" : "How many grids, with --batch (default 1)",
              "K");
  }
  if (has & kFormat) app.add_option("--to", o.to, ConvertFormatsHelp());
  std::string perPage = "1";
  if (has & kBooklet) {
    app.add_option("--output", o.output, "The PDF file to write")->type_name("FILE");
    app.add_option("--per-page", perPage, "Puzzles a page: 1, 2, 4 or 6 (default 1; grids above 16x16 one a page)")
        ->type_name("N");
    app.add_option("--paper", o.paper, "a4 or letter (default a4)")->type_name("PAPER");
    app.add_flag("--solutions", o.solutions, "Solution pages after the puzzles (found by the solver)");
    app.add_option("--title", o.title, "A title at the top of every page");
    app.add_flag("--p-groups", o.pGroups, "With --p: tint the position groups");
  }
  if (has & kJobs) {
    addNumber(jobs, command->alwaysBatch ? "Puzzles worked on at once (default: the number of cores)"
                                         : "With --batch: puzzles worked on at once (default: the number of cores)");
  }
  app.footer(!command->details.empty() ? std::string(command->details) + "\n\n" + kExitStatus
                                       : std::string(kExitStatus));
  if (summary != nullptr) {
    *summary = SummaryOf(app);
    return {};
  }

  try {
    app.parse(argc - 1, argv + 1);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, app.help()};
  } catch (const CLI::ParseError& e) {
    return Error(e.what());
  }

  for (const std::string& extra : app.remaining()) {
    if (extra == "--") continue;
    if (extra.size() > 1 && extra[0] == '-') return Error("unknown option '" + extra + "' of " + first);
    if (!command->readsPuzzle) return Error(first + " reads no FILE (got '" + extra + "')");
    return Error(first + " reads one FILE at most (got '" + o.file + "' and '" + extra + "')");
  }
  for (NumberOption* option : numbers) {
    option->given = app.count(option->name) > 0;
    if (option->given && !WholeNumber(option->text, option->low, option->high)) {
      return Error(std::string(option->name) + " must be a whole number from " + std::to_string(option->low) + " to " +
                   std::to_string(option->high) + ", not '" + option->text + "'");
    }
  }
  auto value = [](const NumberOption& option, int otherwise) {
    return option.given ? static_cast<int>(*WholeNumber(option.text, option.low, option.high)) : otherwise;
  };
  o.jobs = value(jobs, 0);
  o.count = value(count, 1);
  o.different = value(different, 0);
  o.maxHidden = value(maxHidden, 3);
  o.maxNaked = value(maxNaked, 3);
  o.maxFish = value(maxFish, 3);
  if (seed.given) o.seed = *WholeNumber(seed.text, seed.low, seed.high);

  if (count.given && !o.batch && !command->alwaysBatch) {
    return Error("--count needs --batch (without it " + first + " makes one grid)");
  }
  if (command->alwaysBatch) o.batch = true;
  if (jobs.given && !o.batch) return Error("--jobs needs --batch");
  if (different.given && o.batch) {
    return Error("--different does not go with --batch (a batch line already says unique or multiple)");
  }
  if (!ParseBoxSize(box, o.boxRows, o.boxCols)) {
    return Error("box size '" + box + "' is not RxC with R and C from 1 to 21");
  }
  o.boxGiven = static_cast<bool>(*boxOption);
  for (const RuleSpec& rule : AllRules()) o.rules.Set(rule.id, ruleFlags[static_cast<int>(rule.id)]);
  if (std::string error = RuleFlagError(o); !error.empty()) return Error(error);
  if (!o.regionsFile.empty()) {
    if (std::string error = ReadRegionsOption(o); !error.empty()) return Error(error);
  }
  if (has & kFormat) {
    if (std::string error = CheckConvertOptions(o); !error.empty()) return Error(error);
  }
  if (has & kBooklet) {
    if (o.output.empty()) return Error("pdf needs --output FILE");
    const auto choice = std::find_if(std::begin(kPerPageChoices), std::end(kPerPageChoices),
                                     [&](int n) { return perPage == std::to_string(n); });
    if (choice == std::end(kPerPageChoices)) return Error("--per-page must be 1, 2, 4 or 6, not '" + perPage + "'");
    o.perPage = *choice;
    if (!OneOf(kPaperNames, o.paper)) return Error("--paper must be a4 or letter, not '" + o.paper + "'");
  }
  if (solverOption != nullptr && *solverOption && SplitCommandLine(o.solver).empty()) {
    return Error("--solver needs a command");
  }
  if (!ParseSymmetry(symmetry, o.symmetry)) return Error("unknown symmetry '" + symmetry + "'");
  if (has & kBand) {
    if (*levelOption && *ratingOption) return Error(first + " takes --level or --rating, not both");
    if (*levelOption) {
      const std::optional<RatingBand> band = LevelBand(level);
      if (!band) return Error("unknown level '" + level + "' (levels: Easy, Medium, Hard, Expert, Extreme)");
      o.ratingLow = band->low;
      o.ratingHigh = band->high;
      o.band = "level " + std::string(LevelName(*LevelNamed(level)));
    } else if (*ratingOption) {
      const std::optional<RatingBand> band = RatingRange(ratingRange);
      if (!band) {
        return Error("--rating must be MIN-MAX, two ratings such as 3.8-4.9 with MIN at most MAX, not '" + ratingRange +
                     "'");
      }
      o.ratingLow = band->low;
      o.ratingHigh = band->high;
      o.band = "rating " + ratingRange;
    } else {
      return Error(first + " needs --level LEVEL or --rating MIN-MAX");
    }
  }
  if (!methods.empty()) {
    std::stringstream list(methods);
    std::string name;
    while (std::getline(list, name, ',')) {
      if (name == "none") continue;
      if (!MethodSwitchNamed(name)) return Error("unknown method '" + name + "'");
      o.methods.push_back(name);
    }
    if (o.methods.empty()) o.methods.push_back("none");
  }
  if (o.file == "-") o.file.clear();
  return {o, 0, ""};
}

}  // namespace

ParseResult ParseCommandLine(int argc, char** argv) { return Parse(argc, argv, nullptr); }

std::string_view ExitStatusHelp() { return kExitStatus; }

std::vector<OptionSummary> CommandLineOptions(const CliCommand& command) {
  std::string program = "quillion-cli";
  std::string name(command.name);
  std::array<char*, 2> argv = {program.data(), name.data()};
  std::vector<OptionSummary> summary;
  Parse(static_cast<int>(argv.size()), argv.data(), &summary);
  return summary;
}

}  // namespace quillion::cli
