// A panel without a window: the controls' state in memory, the text pane as a
// list of lines (optionally passed on to a sink as they come), and scripted
// actions that run at the n-th processing of events, the way a nested click
// would (for example: click Abort at the third pass).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/controls.h"
#include "shell/panel.h"

namespace quillion {

class HeadlessPanel : public Panel {
 public:
  HeadlessPanel();

  bool IsChecked(Control control) const override;
  void SetChecked(Control control, bool checked) override;
  int SpinValue(Control control) const override;
  void SetSpinValue(Control control, int value) override;
  int SpinMaximum(Control control) const override;
  void SetSpinMaximum(Control control, int maximum) override;
  int ChoiceIndex(Control control) const override;
  void SetChoiceIndex(Control control, int index) override;
  std::string Caption(Control control) const override;
  void SetCaption(Control control, std::string_view caption) override;
  bool IsEnabled(Control control) const override;
  void SetEnabled(Control control, bool enabled) override;
  void AppendLine(std::string_view line) override;
  void ProcessEvents() override;
  // Nothing to show; only counted, for the tests.
  void PuzzleChanged() override { ++puzzleChanges_; }
  int PuzzleChanges() const { return puzzleChanges_; }

  // The lines written so far; TakeLines hands them over and starts afresh.
  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string> TakeLines();

  // Every line is also passed to the sink as it is written (the CLI prints them).
  void SetLineSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

  // Runs action at the n-th call of ProcessEvents (1 = the first).
  void At(int n, std::function<void()> action);
  // Runs action at every call of ProcessEvents (the CLI polls Ctrl+C this way).
  void OnEveryEvent(std::function<void()> action) { everyEvent_ = std::move(action); }
  int EventPasses() const { return eventPasses_; }

 private:
  struct State {
    bool checked = false;
    bool enabled = true;
    int value = 0, minimum = 0, maximum = 0;
    std::string caption;
  };
  State& StateOf(Control control) { return controls_[static_cast<int>(control)]; }
  const State& StateOf(Control control) const { return controls_[static_cast<int>(control)]; }

  std::array<State, kControlCount> controls_;
  std::vector<std::string> lines_;
  std::function<void(const std::string&)> sink_;
  std::multimap<int, std::function<void()>> scripted_;
  std::function<void()> everyEvent_;
  int eventPasses_ = 0;
  int puzzleChanges_ = 0;
};

}  // namespace quillion
