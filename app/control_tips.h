// The tooltips of this project's own controls (the Difficulty group), one
// table; the designed controls keep none, as designed.
#pragma once

class QWidget;

namespace quillion {

struct FormWidgets;

// Sets the tooltip of each control of the Difficulty group.
void SetOwnControlTips(const FormWidgets& form);

}  // namespace quillion
