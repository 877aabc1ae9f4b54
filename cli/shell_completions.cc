#include "shell_completions.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cli_commands.h"
#include "cli_options.h"

namespace quillion::cli {

namespace {

constexpr char kMadeBy[] = "made by quillion-cli-docs from quillion-cli's table of commands; do not edit";

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The first part of a help text, up to its first aside: a shell shows it
// beside the name, where the whole text would not fit.
std::string ShortHelp(std::string_view help) {
  const std::size_t end = std::min(help.find("; "), help.find(" ("));
  return std::string(help.substr(0, end));
}

// The text in single quotes for a POSIX shell or fish: a quote becomes '\''.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

// Within an option's [explanation] of zsh's _arguments, brackets and colons
// end the field; a backslash keeps them.
std::string ZshField(std::string_view text) {
  std::string escaped;
  for (char ch : text) {
    if (ch == '[' || ch == ']' || ch == ':' || ch == '\\') escaped += '\\';
    escaped += ch;
  }
  return escaped;
}

std::string CommandNames() {
  std::vector<std::string> names;
  for (const CliCommand& command : AllCommands()) names.emplace_back(command.name);
  return Joined(names);
}

}  // namespace

std::string BashCompletion() {
  std::string text = "# bash completion for quillion-cli, " + std::string(kMadeBy) + ".\n";
  text +=
      "_quillion_cli() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
      "  COMPREPLY=()\n"
      "  if ((COMP_CWORD == 1)); then\n"
      "    mapfile -t COMPREPLY < <(compgen -W '" +
      CommandNames() +
      " --help' -- \"$cur\")\n"
      "    return\n"
      "  fi\n"
      "  local options='' files=0\n"
      "  case ${COMP_WORDS[1]} in\n";
  for (const CliCommand& command : AllCommands()) {
    std::vector<std::string> names;
    std::vector<std::string> ownValues;  // options whose value is the user's own: nothing to offer
    std::string values;
    bool readsFile = false;
    for (const OptionSummary& option : CommandLineOptions(command)) {
      if (option.name == "FILE") {
        readsFile = true;
        continue;
      }
      names.push_back(option.name);
      if (option.valueName.empty()) continue;
      if (option.takesFile) {
        values += "        " + option.name + ") compopt -o filenames 2>/dev/null; " +
                  "mapfile -t COMPREPLY < <(compgen -f -- \"$cur\"); return ;;\n";
      } else if (!option.values.empty()) {
        values += "        " + option.name + ") mapfile -t COMPREPLY < <(compgen -W '" + Joined(option.values) +
                  "' -- \"$cur\"); return ;;\n";
      } else {
        ownValues.push_back(option.name);
      }
    }
    if (!ownValues.empty()) {
      std::string alternatives;
      for (const std::string& name : ownValues) alternatives += (alternatives.empty() ? "" : "|") + name;
      values += "        " + alternatives + ") return ;;\n";
    }
    text += "    " + std::string(command.name) + ")\n";
    text += "      options='" + Joined(names) + "'\n";
    if (readsFile) text += "      files=1\n";
    if (!values.empty()) text += "      case $prev in\n" + values + "      esac\n";
    text += "      ;;\n";
  }
  text +=
      "    *) return ;;\n"
      "  esac\n"
      "  if [[ $cur == -* ]]; then\n"
      "    mapfile -t COMPREPLY < <(compgen -W \"$options\" -- \"$cur\")\n"
      "  elif ((files)); then\n"
      "    compopt -o filenames 2>/dev/null\n"
      "    mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
      "  fi\n"
      "}\n"
      "complete -F _quillion_cli quillion-cli\n";
  return text;
}

std::string ZshCompletion() {
  std::string text = "#compdef quillion-cli\n# zsh completion for quillion-cli, " + std::string(kMadeBy) + ".\n";
  text += "local -a commands\ncommands=(\n";
  for (const CliCommand& command : AllCommands()) {
    text += "  " + Quoted(std::string(command.name) + ":" + ShortHelp(command.summary)) + "\n";
  }
  text +=
      ")\n"
      "if ((CURRENT == 2)); then\n"
      "  _describe -t commands 'quillion-cli command' commands\n"
      "  return\n"
      "fi\n"
      "shift words\n"
      "((CURRENT--))\n"
      "case $words[1] in\n";
  for (const CliCommand& command : AllCommands()) {
    text += "  " + std::string(command.name) + ")\n    _arguments -s";
    for (const OptionSummary& option : CommandLineOptions(command)) {
      std::string spec;
      if (option.name == "FILE") {
        spec = "*:puzzle file:_files";
      } else if (option.valueName.empty()) {
        spec = option.name + "[" + ZshField(ShortHelp(option.help)) + "]";
      } else {
        spec = option.name + "=[" + ZshField(ShortHelp(option.help)) + "]:" + ZshField(option.valueName) + ":";
        if (option.takesFile) {
          spec += "_files";
        } else if (!option.values.empty()) {
          spec += "(" + Joined(option.values) + ")";
        } else {
          spec += " ";
        }
      }
      text += " \\\n      " + Quoted(spec);
    }
    text += "\n    ;;\n";
  }
  text += "esac\n";
  return text;
}

std::string FishCompletion() {
  std::string text = "# fish completion for quillion-cli, " + std::string(kMadeBy) + ".\n";
  text += "complete -c quillion-cli -f\n";
  text += "complete -c quillion-cli -n __fish_use_subcommand -s h -l help -d 'Print the commands and exit'\n";
  for (const CliCommand& command : AllCommands()) {
    text += "complete -c quillion-cli -n __fish_use_subcommand -a " + std::string(command.name) + " -d " +
            Quoted(ShortHelp(command.summary)) + "\n";
  }
  for (const CliCommand& command : AllCommands()) {
    const std::string when = " -n " + Quoted("__fish_seen_subcommand_from " + std::string(command.name));
    for (const OptionSummary& option : CommandLineOptions(command)) {
      std::string line = "complete -c quillion-cli" + when;
      if (option.name == "FILE") {
        text += line + " -F\n";
        continue;
      }
      line += " -l " + option.name.substr(2);
      if (option.takesFile) {
        line += " -r -F";
      } else if (!option.values.empty()) {
        line += " -x -a " + Quoted(Joined(option.values));
      } else if (!option.valueName.empty()) {
        line += " -x";
      }
      text += line + " -d " + Quoted(ShortHelp(option.help)) + "\n";
    }
  }
  return text;
}

}  // namespace quillion::cli
