#include "session_setup.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "commands/command_table.h"
#include "deduce/technique.h"
#include "generate/symmetry.h"
#include "shell/window_commands.h"
#include "stop_signals.h"
#include "textio/text_input.h"

namespace quillion::cli {

namespace {

// Sets a size limit to value as the window keeps it: a value above the
// maximum (shown since a larger box size) stays, and the driver uses it.
void SetSizeLimit(Panel& panel, Control spinEdit, int value) {
  const int maximum = panel.SpinMaximum(spinEdit);
  panel.SetSpinMaximum(spinEdit, std::max(maximum, value));
  panel.SetSpinValue(spinEdit, value);
  panel.SetSpinMaximum(spinEdit, maximum);
}

}  // namespace

void StopWhenAsked(HeadlessPanel& panel, Workbench& wb) {
  wb.ListenTo(&SessionBell());
  // Once a stop has come, every processing of events clicks Stop while the
  // workbench does not hold the request: a command that ends on it (a
  // reduction clears the request as it ends) must not take with it the stop
  // meant for the whole run, which generate's rating would then miss.
  panel.OnEveryEvent([&wb] {
    if (StopCount() == 0 || wb.stopRequested) return;
    ClickButton(wb, Control::BStop);
  });
}

void ApplyOptions(const CliOptions& o, HeadlessPanel& panel, Workbench& wb) {
  StartUp(wb);
  ChooseBoxSize(wb, o.boxRows, o.boxCols);
  wb.regionLayout = o.regions;
  wb.extraRegions = {};
  wb.SetRuleSwitches(o.rules);
  panel.SetChecked(Control::CheckOutlineBoxes, !o.noOutline);
  if (!o.methods.empty()) {
    for (const Technique& technique : AllTechniques()) panel.SetChecked(SwitchOf(technique.method), false);
    for (const std::string& name : o.methods) {
      if (auto control = MethodSwitchNamed(name)) panel.SetChecked(*control, true);
    }
  }
  SetSizeLimit(panel, Control::SpinEditMaxHiddenTuple, o.maxHidden);
  SetSizeLimit(panel, Control::SpinEditMaxNakedTuple, o.maxNaked);
  SetSizeLimit(panel, Control::SpinEditMaxFish, o.maxFish);
  panel.SetChecked(Control::CheckVerbose, o.verbose);
  panel.SetChecked(Control::CheckSATSolver, !o.noSat);
  panel.SetChecked(Control::CheckSingleStep, o.singleStep);
  ChooseSymmetry(wb, o.symmetry);
  wb.shapeLock = {o.boxGiven, o.boxRows, o.boxCols, o.rules, !o.regions.IsBoxes()};
  wb.solverCommand = o.solver;
  wb.embeddedSolver = o.batch && o.solver.empty();
  wb.SyncVariants();
}

void RestoreShape(const CliOptions& o, HeadlessPanel&, Workbench& wb) {
  if (wb.puzzle.boxRows != o.boxRows || wb.puzzle.boxCols != o.boxCols) ChooseBoxSize(wb, o.boxRows, o.boxCols);
  wb.regionLayout = o.regions;
  wb.extraRegions = {};
  wb.SetRuleSwitches(o.rules);
}

bool ReadInput(const std::string& file, std::string& text) {
  TextInput input = file.empty() ? ReadTextDescriptor(STDIN_FILENO) : ReadTextFile(file);
  if (!input.read) {
    std::cerr << "quillion-cli: Cannot read " << (file.empty() ? "standard input" : file) << ": " << input.error
              << '\n';
    return false;
  }
  text = std::move(input.text);
  return true;
}

}  // namespace quillion::cli
