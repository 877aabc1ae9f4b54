// quillion-cli-docs: a build tool that writes the shell completions and the
// manual page of quillion-cli from its table of commands (see
// shell_completions.h, manual_page.h), so that they cannot drift from it.
//
//   quillion-cli-docs bash|zsh|fish > FILE
//   quillion-cli-docs man VERSION DATE > FILE
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "manual_page.h"
#include "shell_completions.h"

int main(int argc, char** argv) {
  using namespace quillion::cli;
  const std::string_view kind = argc > 1 ? argv[1] : "";
  std::string text;
  if (kind == "bash" && argc == 2) {
    text = BashCompletion();
  } else if (kind == "zsh" && argc == 2) {
    text = ZshCompletion();
  } else if (kind == "fish" && argc == 2) {
    text = FishCompletion();
  } else if (kind == "man" && argc == 4) {
    text = CliManualPage(argv[2], argv[3]);
  } else {
    std::cerr << "usage: quillion-cli-docs bash|zsh|fish, or quillion-cli-docs man VERSION DATE\n";
    return 2;
  }
  std::cout << text;
  std::cout.flush();
  return std::cout ? 0 : 1;
}
