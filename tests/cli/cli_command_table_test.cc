// The tables behind quillion-cli's command line are its one source: every
// row of the table of commands is a command with the options its row names,
// and no other; --methods takes the methods of the technique table, --to the
// formats of the format table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_options.h"
#include "deduce/technique.h"
#include "shell/controls.h"
#include "textio/formats/format.h"

namespace quillion {
namespace {

using cli::AllCommands;
using cli::CliCommand;
using cli::ParseResult;

// quillion-cli with the arguments.
ParseResult Parse(const std::vector<std::string>& args) {
  std::vector<std::string> words = {"quillion-cli"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return cli::ParseCommandLine(static_cast<int>(words.size()), argv.data());
}

std::string HelpOf(const CliCommand& command) { return Parse({std::string(command.name), "--help"}).message; }

TEST(CliCommandTableTest, EveryRowIsACommandAndNoOtherIs) {
  const ParseResult all = Parse({"--help"});
  ASSERT_EQ(all.exitCode, 0);
  std::string names;
  for (const CliCommand& command : AllCommands()) {
    SCOPED_TRACE(command.name);
    names += (names.empty() ? "" : ", ") + std::string(command.name);
    // A line of the program's help: the name, then the summary.
    const std::size_t start = all.message.find("\n  " + std::string(command.name) + " ");
    ASSERT_NE(start, std::string::npos);
    const std::string line = all.message.substr(start + 1, all.message.find('\n', start + 1) - start - 1);
    EXPECT_TRUE(line.ends_with(command.summary)) << line;

    const ParseResult help = Parse({std::string(command.name), "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_FALSE(help.options);
    EXPECT_TRUE(help.message.starts_with(std::string(command.summary) + "\nUsage: quillion-cli " +
                                         std::string(command.name) + " [OPTIONS]"))
        << help.message;
    if (!command.details.empty()) {
      EXPECT_NE(help.message.find(command.details), std::string::npos);
    }
  }
  // A name without a row is refused with the rows' names.
  for (const char* unknown : {"solver", "Solve", "help", "batch"}) {
    const ParseResult refused = Parse({unknown});
    EXPECT_FALSE(refused.options);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.message,
              "quillion-cli: unknown command '" + std::string(unknown) + "' (commands: " + names + ")");
  }
}

// The help of a command lists an option of the sets exactly when its row
// takes it, and the command line refuses the others by name.
TEST(CliCommandTableTest, EachCommandTakesTheOptionsOfItsRowAndNoOthers) {
  for (const CliCommand& command : AllCommands()) {
    const std::string help = HelpOf(command);
    for (const cli::SetOption& option : cli::AllSetOptions()) {
      SCOPED_TRACE(std::string(command.name) + " " + std::string(option.name));
      const bool takes = cli::TakesOption(command, option.name);
      EXPECT_EQ(help.find("\n  " + std::string(option.name) + " ") != std::string::npos, takes) << help;
      const ParseResult parsed = Parse({std::string(command.name), std::string(option.name)});
      const std::string refusal = "quillion-cli: " + std::string(command.name) + " takes no " +
                                  std::string(option.name) + " (quillion-cli " + std::string(command.name) +
                                  " --help lists its options)";
      if (takes) {
        EXPECT_NE(parsed.message, refusal);
      } else {
        EXPECT_EQ(parsed.message, refusal);
      }
    }
  }
}

// What the runs read off a row is there for each mode the row allows.
TEST(CliCommandTableTest, EveryRowRunsInTheModesItTakes) {
  for (const CliCommand& command : AllCommands()) {
    SCOPED_TRACE(command.name);
    const bool takesBatch = (command.options & cli::kBatchFlag) != 0;
    if (command.document != nullptr) {
      // A document command runs alone, and reads what it writes.
      EXPECT_EQ(command.single, nullptr);
      EXPECT_EQ(command.item, nullptr);
      EXPECT_TRUE(command.readsPuzzle);
      EXPECT_FALSE(command.alwaysBatch);
      continue;
    }
    EXPECT_NE(command.item, nullptr);
    EXPECT_EQ(command.alwaysBatch, command.single == nullptr);
    EXPECT_NE(command.alwaysBatch, takesBatch);
    if (command.alwaysBatch) {
      EXPECT_TRUE(command.options & cli::kCount);
    }
    // Commands that make their items make --count of them; others read them.
    if (!command.readsPuzzle) {
      EXPECT_TRUE(command.options & cli::kCount);
    }
    if (command.createsGrids) {
      EXPECT_FALSE(command.readsPuzzle);
    }

    const ParseResult file = Parse({std::string(command.name), "puzzle.txt"});
    if (command.readsPuzzle) {
      EXPECT_EQ(file.message.find("reads no FILE"), std::string::npos) << file.message;
      if (file.options) {
        EXPECT_EQ(file.options->file, "puzzle.txt");
      }
    } else {
      EXPECT_EQ(file.message, "quillion-cli: " + std::string(command.name) + " reads no FILE (got 'puzzle.txt')");
    }
  }
}

// Every method of the technique table by its command-line name, each once,
// in the order of a pass.
std::vector<Method> MethodsOfTechniques() {
  std::vector<Method> methods;
  for (const Technique& technique : AllTechniques()) {
    if (methods.empty() || methods.back() != technique.method) methods.push_back(technique.method);
  }
  return methods;
}

TEST(CliCommandTableTest, MethodsTakesEveryMethodOfTheTechniqueTable) {
  const std::string help = HelpOf(*cli::CommandNamed("solve"));
  std::size_t last = 0;
  for (Method method : MethodsOfTechniques()) {
    const std::string name(MethodName(method));
    SCOPED_TRACE(name);
    ASSERT_FALSE(name.empty());
    const ParseResult parsed = Parse({"solve", "--methods", "none," + name, "puzzle.txt"});
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->methods, std::vector<std::string>{name});
    // Named in the help in the table's order, and this project's own off by default, as the help says.
    const std::size_t at = help.find(" " + name + (IsOwnMethod(method) ? "" : ","));
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, last);
    last = at;
    if (IsOwnMethod(method)) {
      EXPECT_FALSE(SpecOf(SwitchOf(method)).checked);
    }
  }
  EXPECT_EQ(Parse({"solve", "--methods", "fish,pointing"}).message, "quillion-cli: unknown method 'pointing'");
  EXPECT_EQ(Parse({"solve", "--methods", "FinnedFish"}).message, "quillion-cli: unknown method 'FinnedFish'");
}

TEST(CliCommandTableTest, ToTakesEveryFormatOfTheFormatTable) {
  const std::string help = HelpOf(*cli::CommandNamed("convert"));
  for (const FormatSpec& spec : AllFormats()) {
    SCOPED_TRACE(spec.name);
    const ParseResult parsed = Parse({"convert", "--to", spec.name, "puzzle.txt"});
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->to, spec.name);
    EXPECT_NE(help.find(std::string(" ") + spec.name), std::string::npos);
  }
  EXPECT_EQ(Parse({"convert", "--to", "sudoku"}).message, "quillion-cli: unknown format 'sudoku'");
}

}  // namespace
}  // namespace quillion
