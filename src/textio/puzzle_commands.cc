#include "textio/puzzle_commands.h"

// Placeholder: the commands land next.
namespace quillion {
void LoadPuzzleFile(Workbench&, const std::string&) {}
void PastePuzzle(Workbench&, std::string_view) {}
bool ApplyText(Workbench&, std::string_view) { return false; }
void ShowActivePuzzle(Workbench&) {}
}  // namespace quillion
