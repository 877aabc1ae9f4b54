#include "grade/graded_hint.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "deduce/units.h"
#include "grade/hint_command.h"
#include "model/candidates_in_step.h"
#include "shell/puzzle_change.h"

namespace quillion {

namespace {

enum class LineKind { Row, Column, Box };
constexpr LineKind kHouseOrder[] = {LineKind::Box, LineKind::Row, LineKind::Column};

int HouseOf(const Puzzle& p, LineKind kind, int cell) {
  const int r = cell / p.gridSize, c = cell % p.gridSize;
  return kind == LineKind::Row ? r : kind == LineKind::Column ? c : p.BoxOf(r, c);
}

std::string HouseName(LineKind kind, int index) {
  const char* word = kind == LineKind::Row ? "row " : kind == LineKind::Column ? "column " : "box ";
  return word + std::to_string(index + 1);
}

std::vector<int> HouseMembers(const Puzzle& p, LineKind kind, int index) {
  std::vector<int> cells;
  for (int cell = 0; cell < p.cellCount; ++cell) {
    if (HouseOf(p, kind, cell) == index) cells.push_back(cell);
  }
  return cells;
}

// The house of the kind that holds every one of cells, or -1.
int CommonHouse(const Puzzle& p, LineKind kind, const std::vector<int>& cells) {
  if (cells.empty()) return -1;
  const int house = HouseOf(p, kind, cells.front());
  for (int cell : cells) {
    if (HouseOf(p, kind, cell) != house) return -1;
  }
  return house;
}

std::string DigitList(const std::vector<int>& digits) {
  std::string list;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0) list += i + 1 == digits.size() ? " and " : ", ";
    list += std::to_string(digits[i]);
  }
  return list;
}

}  // namespace

HintPlace PlaceOfStep(const Puzzle& p, const RatedStep& step, const StepChange& change) {
  HintPlace place;
  std::set<int> digits;
  for (const CellDigit& placed : change.placed) digits.insert(placed.digit);
  if (digits.empty()) {
    for (const CellDigit& struck : change.eliminated) digits.insert(struck.digit);
  }
  place.digits.assign(digits.begin(), digits.end());

  const std::vector<int>& causes = step.cells.causes.empty() ? step.cells.changed : step.cells.causes;
  const auto holdsChanged = [&](LineKind kind, int house) {
    return std::any_of(step.cells.changed.begin(), step.cells.changed.end(),
                       [&](int cell) { return HouseOf(p, kind, cell) == house; });
  };
  std::optional<std::pair<LineKind, int>> found;
  for (const bool withChanged : {false, true}) {
    for (LineKind kind : kHouseOrder) {
      const int house = CommonHouse(p, kind, causes);
      if (!found && house >= 0 && (withChanged || !holdsChanged(kind, house))) found = {kind, house};
    }
  }
  if (found) {
    place.name = HouseName(found->first, found->second);
    place.cells = HouseMembers(p, found->first, found->second);
  } else if (change.placed.size() == 1) {
    const int cell = change.placed.front().cell;
    place.name = CellName({cell / p.gridSize, cell % p.gridSize});
    place.cells = {cell};
  } else {
    std::set<int> cells(causes.begin(), causes.end());
    cells.insert(step.cells.changed.begin(), step.cells.changed.end());
    place.name = "these cells";
    place.cells.assign(cells.begin(), cells.end());
  }
  return place;
}

std::string TechniqueLine(const std::string& technique) {
  if (technique == "search") return "No technique finds the next step: it needs a guess.";
  // "an" before a vowel sound: the X and XY of the wings and chains read "ex".
  const char first =
      technique.empty() ? 'x' : static_cast<char>(std::toupper(static_cast<unsigned char>(technique[0])));
  const bool vowel = first == 'A' || first == 'E' || first == 'I' || first == 'O' || first == 'U' || first == 'X';
  return std::string("Look for ") + (vowel ? "an " : "a ") + technique + ".";
}

std::string PlaceLine(const HintPlace& place) {
  std::string line = "Look at " + place.name;
  if (!place.digits.empty()) {
    line += place.digits.size() == 1 ? " for the digit " : " for the digits ";
    line += DigitList(place.digits);
  }
  return line + ".";
}

bool GradedHint::Fits(const Puzzle& puzzle) const {
  return stage != HintStage::None && grid == puzzle.grid && candidates == puzzle.cellCands;
}

namespace {

// The marks of the stage shown, for the grid view.
void MarkStage(Workbench& wb, const GradedHint& hint) {
  wb.hint = {};
  if (hint.stage == HintStage::Where) wb.hint = {wb.puzzle.grid, {}, hint.place.cells, hint.place.digits};
  if (hint.stage == HintStage::Step) wb.hint = {wb.puzzle.grid, hint.step.cells, {}, {}};
}

std::string StageLine(const GradedHint& hint) {
  switch (hint.stage) {
    case HintStage::Technique:
      return TechniqueLine(hint.step.technique);
    case HintStage::Where:
      return PlaceLine(hint.place);
    case HintStage::Step:
    case HintStage::None:
      break;
  }
  return hint.step.line;
}

// The rater's next step for the position: true with hint at its first stage,
// false with the outcome said as Hint says it (or nothing, when the click
// did not start).
bool FindStep(Workbench& wb, GradedHint& hint) {
  const std::optional<Rater::Hint> found = FindHint(wb);
  if (!found) return false;  // a stop of the running command, or none at all: the hint stays
  hint = {};
  if (found->outcome != Rater::HintOutcome::Step || found->change.Empty()) {
    ShowHint(wb, *found);
    return false;
  }
  hint.stage = HintStage::Technique;
  hint.grid = wb.puzzle.grid;
  hint.candidates = wb.puzzle.cellCands;
  hint.step = found->step;
  hint.change = found->change;
  hint.place = PlaceOfStep(wb.puzzle, hint.step, hint.change);
  return true;
}

}  // namespace

void GradedHintClick(Workbench& wb, GradedHint& hint) {
  const PuzzleChangeScope change(wb);  // the panel follows however it ends
  if (hint.Fits(wb.puzzle) && !wb.IsBusy()) {
    if (hint.stage != HintStage::Step) hint.stage = static_cast<HintStage>(static_cast<int>(hint.stage) + 1);
  } else if (!FindStep(wb, hint)) {
    return;
  }
  MarkStage(wb, hint);
  wb.Log(StageLine(hint));
}

bool ApplyHint(Workbench& wb, GradedHint& hint) {
  if (wb.IsBusy()) return false;
  // A step that places a digit goes into the history as every command that
  // changes the grid does; one that strikes candidates alone is recorded here.
  const PuzzleChangeScope change(wb);
  if (!hint.Fits(wb.puzzle) && !FindStep(wb, hint)) return false;
  PuzzleState before = CurrentState(wb);
  // The step was found on the candidates shown, or on those a rebuild gives
  // where they were left behind.
  if (!CandidatesInStep(wb.puzzle)) wb.puzzle.RebuildCandidates();
  ApplyChange(wb.puzzle, hint.change);
  if (wb.history.Enabled() && hint.change.placed.empty()) wb.history.Record(std::move(before));
  const std::string line = hint.step.line;
  hint = {};
  wb.PuzzleReplaced();  // the marks and the logged step were the position's before
  wb.Log(line);
  return true;
}

}  // namespace quillion
