// The solution path under the grid: the rated solve of the givens as a list
// of its steps (value, technique, line), to walk through; a click on a step
// shows the position before it with the step's cells marked, and Previous
// step / Next step (Alt+Left, Alt+Right) move along the list. "All steps
// here" lists instead every step available at the position shown, easiest
// first, up to Rater::kMostSteps (the line over the list says when there are
// more); a click on one marks its cells.
#pragma once

#include <QWidget>
#include <vector>

#include "grade/solution_path.h"
#include "shell/workbench.h"

class QAction;
class QListWidget;

namespace quillion {

class SolutionPathPanel : public QWidget {
  Q_OBJECT

 public:
  explicit SolutionPathPanel(Workbench& wb, QWidget* parent = nullptr);

  QListWidget* Steps() const { return list_; }
  // The line over the list: the rating of the path, or why there is none.
  QString SummaryText() const;
  QAction* PathAction() const { return path_; }
  QAction* HereAction() const { return here_; }
  QAction* PreviousStepAction() const { return previous_; }
  QAction* NextStepAction() const { return next_; }
  // The puzzle may have changed: the actions follow the busy state.
  void PuzzleChanged();

 private:
  enum class Listing { None, Path, Here };
  void ListPath();
  void ListHere();
  void Chosen(int row);
  void Move(int delta);

  Workbench& wb_;
  QListWidget* list_;
  class Summary;
  Summary* summary_;
  QAction* path_;
  QAction* here_;
  QAction* previous_;
  QAction* next_;
  Listing listing_ = Listing::None;
  SolutionPath solved_;
  std::vector<RatedStep> available_;
};

}  // namespace quillion
