#include "manual_page.h"

#include "cli_commands.h"
#include "cli_options.h"

namespace quillion::cli {

namespace {

// Text for roff: a backslash is written \e, a hyphen \- (roff would hyphenate
// or turn it into a dash, and a reader could not copy the option), a line that
// would start with a control character is guarded, and each line of the text
// stays a line.
std::string Roff(std::string_view text) {
  std::string out;
  bool lineStart = true;
  for (char ch : text) {
    if (lineStart && (ch == '.' || ch == '\'')) out += "\\&";
    lineStart = ch == '\n';
    if (ch == '\\') {
      out += "\\e";
    } else if (ch == '-') {
      out += "\\-";
    } else if (ch == '\n') {
      out += "\n.br\n";
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace

std::string CliManualPage(std::string_view version, std::string_view date) {
  std::string page;
  page += ".\\\" quillion-cli(1), made by quillion-cli-docs from quillion-cli's table of commands; do not edit.\n";
  page += ".TH QUILLION\\-CLI 1 \"" + std::string(date) + "\" \"Quillion " + std::string(version) +
          "\" \"User Commands\"\n";
  page += ".SH NAME\nquillion\\-cli \\- the Quillion sudoku workbench without a window\n";
  page += ".SH SYNOPSIS\n.B quillion\\-cli\n.I COMMAND\n.RI [ OPTIONS ]\n.RI [ FILE ]\n.br\n";
  page += ".B quillion\\-cli\n.I COMMAND\n.B \\-\\-help\n";
  page += ".SH DESCRIPTION\n";
  page += Roff(
      "quillion-cli runs the commands of the Quillion workbench (quillion) without a window and prints exactly the "
      "lines the window would write: it solves, checks, reduces, rates and makes generalised Sudoku puzzles with box "
      "sizes from 1x1 to 21x21, under the rules X, P, W and NC+.");
  page += "\n.PP\n";
  page += Roff(
      "FILE is a puzzle text, or a file in one of the puzzle formats the workbench reads; without FILE, or with -, "
      "standard input is read. With --batch, FILE holds one puzzle per line (or a collection document) and each "
      "puzzle gives one tab-separated line. The batch commands read lines and write lines in input order, and are "
      "the same for the same --seed whatever --jobs: a file of puzzles can be split among machines and the parts' "
      "output joined.");
  page += "\n.PP\n";
  page += Roff("Every command takes --box and the rule flags; each takes only the options listed under it.");
  page += "\n.SH COMMANDS\n";
  for (const CliCommand& command : AllCommands()) {
    page += ".SS \"" + Roff(command.name) + "\"\n";
    page += Roff(command.summary) + ".\n";
    if (!command.details.empty()) page += ".PP\n" + Roff(command.details) + "\n";
    for (const OptionSummary& option : CommandLineOptions(command)) {
      page += ".TP\n";
      if (option.name == "FILE") {
        page += ".I FILE\n";
      } else if (option.valueName.empty()) {
        page += ".B " + Roff(option.name) + "\n";
      } else {
        page += ".BI " + Roff(option.name) + " \" " + Roff(option.valueName) + "\"\n";
      }
      page += Roff(option.help) + "\n";
    }
  }
  page += ".SH EXIT STATUS\n" + Roff(ExitStatusHelp()) + "\n";
  constexpr char kSolverVariable[] =
      "The command line of the SAT solver to run instead of the bundled quillion-sat (the formula file name is "
      "appended); --solver wins over it.";
  page += ".SH ENVIRONMENT\n.TP\n.B QUILLION_SOLVER\n" + Roff(kSolverVariable) + "\n";
  page += ".SH FILES\n.TP\n.I cnf.txt\n";
  page += Roff("The formula that single commands hand to the solver, in the current folder.") + "\n";
  page += ".SH SEE ALSO\n.BR quillion (1),\n.BR quillion\\-sat (1)\n";
  return page;
}

}  // namespace quillion::cli
