// Cutting a command line into the program and its arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillion {

// Splits at blanks and tabs; text between single or double quotes is one
// argument (or part of one) with the quotes removed, blanks kept. There are no
// escapes. An unclosed quote runs to the end of the line.
//   java -server  -jar '/opt/my sat/sat4j.jar'  ->  java | -server | -jar | /opt/my sat/sat4j.jar
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

}  // namespace quillion
