// The completions of quillion-cli for bash, zsh and fish, made from the
// table of commands and from what each command's parser takes, so that they
// offer exactly the commands, options and fixed values the program accepts.
#pragma once

#include <string>

namespace quillion::cli {

std::string BashCompletion();  // for share/bash-completion/completions/quillion-cli
std::string ZshCompletion();   // the function file _quillion-cli
std::string FishCompletion();  // quillion-cli.fish

}  // namespace quillion::cli
