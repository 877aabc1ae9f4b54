#include "shell/puzzle_history.h"

#include <algorithm>

namespace quillion {

void PuzzleHistory::Record(PuzzleState before) {
  redo_.clear();
  if (!undo_.empty() && (undo_.back().boxRows != before.boxRows || undo_.back().boxCols != before.boxCols)) {
    undo_.clear();
  }
  const std::size_t bytes = (before.grid.size() + before.givens.size()) * sizeof(std::uint16_t) +
                            (before.candidates.size() + before.struckByHand.size()) * sizeof(BigInteger) +
                            sizeof(PuzzleState);
  const std::size_t room = std::clamp<std::size_t>(kHistoryBytes / bytes, 1, kMaxStates);
  undo_.push_back(std::move(before));
  while (undo_.size() > room) undo_.pop_front();
}

void PuzzleHistory::LeaveBoxSize(PuzzleState before) {
  redo_.clear();
  const auto empty = [](const std::vector<std::uint16_t>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](std::uint16_t v) { return v == 0; });
  };
  if (!empty(before.grid) || !empty(before.givens)) Record(std::move(before));
}

std::optional<PuzzleState> PuzzleHistory::Move(std::deque<PuzzleState>& from, std::deque<PuzzleState>& to,
                                               PuzzleState current) {
  if (!Fits(from, current.boxRows, current.boxCols)) return std::nullopt;
  PuzzleState target = std::move(from.back());
  from.pop_back();
  to.push_back(std::move(current));
  return target;
}

std::optional<PuzzleState> PuzzleHistory::Undo(PuzzleState current) { return Move(undo_, redo_, std::move(current)); }

std::optional<PuzzleState> PuzzleHistory::Redo(PuzzleState current) { return Move(redo_, undo_, std::move(current)); }

}  // namespace quillion
