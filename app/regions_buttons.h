// The two buttons of irregular regions, "Random regions" and "Boxes", side
// by side in a widget of their own, for the group of the rules' switches:
// each clicks its command (generate/regions_command.h) on the window's
// workbench, which tells the window that the puzzle changed.
#pragma once

#include <QPushButton>
#include <QWidget>

#include "shell/workbench.h"

namespace quillion {

class RegionsButtons : public QWidget {
  Q_OBJECT

 public:
  explicit RegionsButtons(Workbench& wb, QWidget* parent = nullptr);

  QPushButton* RandomRegionsButton() const { return random_; }
  QPushButton* BoxesButton() const { return boxes_; }

 private:
  QPushButton* random_;
  QPushButton* boxes_;
};

}  // namespace quillion
