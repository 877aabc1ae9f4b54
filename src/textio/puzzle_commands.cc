#include "textio/puzzle_commands.h"

#include <cerrno>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "textio/printer.h"
#include "textio/reader.h"

namespace quillion {

namespace {

// No puzzle text comes near this size (a printed 441x441 grid is under 1 MB);
// the bound keeps a mistaken choice of file from filling the memory.
constexpr std::uintmax_t kMaxPuzzleFileBytes = 256u << 20;

void EnablePuzzleCommands(Workbench& wb, bool enabled) {
  wb.panel.SetEnabled(Control::BSATSolver, enabled);
  wb.panel.SetEnabled(Control::BReduceBasic, enabled);
  wb.panel.SetEnabled(Control::BReduceSAT, enabled);
}

void WriteRejection(Workbench& wb) {
  wb.Log("+-------------------------------------------------------+");
  wb.Log("| Cannot paste puzzle! Wrong format for this boxsize. |");
  wb.Log("+-------------------------------------------------------+");
  wb.Log("");
  EnablePuzzleCommands(wb, false);
}

// Reads the lines into the puzzle; on failure writes the rejection lines.
bool ReadAndApply(Workbench& wb, const std::vector<std::string>& lines) {
  wb.SyncVariants();
  wb.lastPuzzleString = ReadPuzzleText(lines, wb.puzzle);
  if (ApplyPuzzleText(wb.puzzle, wb.lastPuzzleString)) return true;
  WriteRejection(wb);
  return false;
}

void PrintAccepted(Workbench& wb) {
  PrintCurrentPuzzle(wb);
  wb.Log(StatusLine(wb.puzzle));
  wb.Log("");
  EnablePuzzleCommands(wb, true);
  wb.panel.SetEnabled(Control::BAddSolution, false);
}

// The whole file, or an explanation of why it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxPuzzleFileBytes) {
    error = "file is larger than 256 MB";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    error = "read error";
    return false;
  }
  text = std::move(buffer).str();
  return true;
}

}  // namespace

bool LoadPuzzleFile(Workbench& wb, const std::string& path) {
  if (wb.IsBusy()) return false;
  std::string text;
  std::string error;
  if (std::filesystem::is_directory(path) || !ReadWholeFile(path, text, error)) {
    if (error.empty()) error = "it is a folder";
    wb.Log("Cannot read " + path + ": " + error);
    return false;
  }
  if (!ReadAndApply(wb, SplitLines(text))) return false;
  wb.Log(path + ":");
  wb.Log("");
  PrintAccepted(wb);
  return true;
}

bool PastePuzzle(Workbench& wb, std::string_view text) {
  if (wb.IsBusy()) return false;
  if (!ReadAndApply(wb, SplitLines(text))) return false;
  wb.Log("");
  PrintAccepted(wb);
  return true;
}

void ShowActivePuzzle(Workbench& wb) {
  PrintCurrentPuzzle(wb);
  wb.Log(StatusLine(wb.puzzle));
  wb.Log("");
}

}  // namespace quillion
