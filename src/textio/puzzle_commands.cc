#include "textio/puzzle_commands.h"

#include "shell/puzzle_change.h"
#include "textio/printer.h"
#include "textio/reader.h"
#include "textio/text_input.h"

namespace quillion {

namespace {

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
  const bool applied = ApplyPuzzleText(wb.puzzle, wb.lastPuzzleString);
  // A rejected text leaves the cells before the failure placed: givens too.
  wb.RecordGivens();
  if (applied) return true;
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

}  // namespace

bool LoadPuzzleFile(Workbench& wb, const std::string& path) {
  if (wb.IsBusy()) return false;
  const PuzzleChangeScope change(wb);
  const TextInput input = ReadTextFile(path);
  if (!input.read) {
    wb.Log("Cannot read " + path + ": " + input.error);
    return false;
  }
  if (!ReadAndApply(wb, SplitLines(input.text))) return false;
  wb.Log(path + ":");
  wb.Log("");
  PrintAccepted(wb);
  return true;
}

bool PastePuzzle(Workbench& wb, std::string_view text) {
  if (wb.IsBusy()) return false;
  const PuzzleChangeScope change(wb);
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
