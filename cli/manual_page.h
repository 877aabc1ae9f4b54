// The manual page quillion-cli(1), in the man(7) macros, made from the table
// of commands and from what each command's parser takes: every command with
// its summary, its further help and its options, as its --help gives them.
#pragma once

#include <string>
#include <string_view>

namespace quillion::cli {

// version as "0.98", date as "2027-01-03": the release the page describes.
std::string CliManualPage(std::string_view version, std::string_view date);

}  // namespace quillion::cli
