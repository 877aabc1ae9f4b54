#include "shell/headless_panel.h"

#include <algorithm>

namespace quillion {

HeadlessPanel::HeadlessPanel() {
  for (const ControlSpec& spec : AllControls()) {
    State& s = StateOf(spec.id);
    s.checked = spec.checked;
    s.enabled = spec.enabled;
    s.value = spec.value;
    s.minimum = spec.minimum;
    s.maximum = spec.maximum;
    s.caption = std::string(spec.caption);
  }
}

bool HeadlessPanel::IsChecked(Control control) const { return StateOf(control).checked; }

void HeadlessPanel::SetChecked(Control control, bool checked) {
  // Radio buttons of one group exclude each other, as in the window.
  if (checked && SpecOf(control).kind == ControlKind::RadioButton) {
    for (Control radio : {Control::RadioOneFold, Control::RadioTwoFold, Control::RadioFourFold}) {
      StateOf(radio).checked = false;
    }
  }
  StateOf(control).checked = checked;
}

int HeadlessPanel::SpinValue(Control control) const { return StateOf(control).value; }

// Like the window's spin edit, the value stays within its minimum and maximum
// when set; a maximum set below the value leaves the value as it is.
void HeadlessPanel::SetSpinValue(Control control, int value) {
  State& s = StateOf(control);
  s.value = std::max(s.minimum, value);
  if (s.maximum >= s.minimum) s.value = std::min(s.value, s.maximum);
}

int HeadlessPanel::SpinMaximum(Control control) const { return StateOf(control).maximum; }

void HeadlessPanel::SetSpinMaximum(Control control, int maximum) { StateOf(control).maximum = maximum; }

int HeadlessPanel::ChoiceIndex(Control control) const { return StateOf(control).value; }

// Like the window's combo box, an index outside the choices changes nothing.
void HeadlessPanel::SetChoiceIndex(Control control, int index) {
  if (index >= 0 && index < static_cast<int>(ChoicesOf(control).size())) StateOf(control).value = index;
}

std::string HeadlessPanel::Caption(Control control) const { return StateOf(control).caption; }

void HeadlessPanel::SetCaption(Control control, std::string_view caption) {
  StateOf(control).caption = std::string(caption);
}

bool HeadlessPanel::IsEnabled(Control control) const { return StateOf(control).enabled; }

void HeadlessPanel::SetEnabled(Control control, bool enabled) { StateOf(control).enabled = enabled; }

void HeadlessPanel::AppendLine(std::string_view line) {
  lines_.emplace_back(line);
  if (sink_) sink_(lines_.back());
}

void HeadlessPanel::ProcessEvents() {
  ++eventPasses_;
  if (everyEvent_) everyEvent_();
  auto [first, last] = scripted_.equal_range(eventPasses_);
  std::vector<std::function<void()>> due;
  for (auto it = first; it != last; ++it) due.push_back(it->second);
  scripted_.erase(first, last);
  for (auto& action : due) action();
}

std::vector<std::string> HeadlessPanel::TakeLines() {
  std::vector<std::string> taken;
  taken.swap(lines_);
  return taken;
}

void HeadlessPanel::At(int n, std::function<void()> action) { scripted_.emplace(n, std::move(action)); }

}  // namespace quillion
