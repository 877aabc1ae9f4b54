#include "textio/reader.h"

// Placeholder: the reader lands next.
namespace quillion {
std::vector<std::string_view> SplitTokens(std::string_view) { return {}; }
std::vector<std::string> SplitLines(std::string_view) { return {}; }
std::string ReadPuzzleText(const std::vector<std::string>&, const Puzzle&) { return {}; }
bool ApplyPuzzleText(Puzzle&, std::string_view) { return false; }
}  // namespace quillion
