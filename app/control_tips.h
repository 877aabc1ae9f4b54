// The tooltips of the groups' controls, one table: a short line on what each
// does, the designed controls' captions unchanged; the rules' check boxes
// say what the rule table's notes say, the technique switches what they add.
#pragma once

class QWidget;

namespace quillion {

struct FormWidgets;

// Sets the tooltip of every control of the groups.
void SetControlTips(const FormWidgets& form);

}  // namespace quillion
