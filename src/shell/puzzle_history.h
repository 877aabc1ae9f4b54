// The undo history of the puzzle: the grid and its givens before every edit
// and every command that replaced them (load, paste, solve, reduce, create,
// shuffle), and the states undone since, for redo. It records only once it is
// enabled: the window enables it, the command-line companion and batch runs
// have no use for it and pay nothing.
//
// A state belongs to one box size; a move to a state of another box size is
// refused, and recording a state of a new box size forgets the older ones.
// A change of the box size starts an empty grid: the puzzle it leaves is kept
// for Undo once that box size is back.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "model/big_integer.h"

namespace quillion {

struct PuzzleState {
  int boxRows = 0;
  int boxCols = 0;
  std::vector<std::uint16_t> grid;
  std::vector<std::uint16_t> givens;
  // The candidates of the cells where they describe the grid (struck by a
  // step or by hand), so that a move back brings them back; empty where the
  // candidates were left behind, and a move rebuilds them then.
  std::vector<BigInteger> candidates = {};
  // The workbench's struckByHand and cellColours then.
  std::vector<BigInteger> struckByHand = {};
  std::vector<std::uint8_t> cellColours = {};

  friend bool operator==(const PuzzleState&, const PuzzleState&) = default;
  // The same digits and givens, whatever the candidates.
  bool SamePuzzle(const PuzzleState& other) const {
    return boxRows == other.boxRows && boxCols == other.boxCols && grid == other.grid && givens == other.givens;
  }
};

class PuzzleHistory {
 public:
  void Enable() { enabled_ = true; }
  bool Enabled() const { return enabled_; }

  // Keeps before as the state that the next Undo returns to; what was undone
  // can no longer be redone. The oldest states go when the history holds
  // more than kHistoryBytes.
  void Record(PuzzleState before);
  // The state to go back (Undo) or forward (Redo) to from current, which is
  // kept for the opposite move; nothing when there is none of current's box
  // size.
  // The box size changes and the grid starts empty: before, the puzzle of the
  // former box size, is kept for Undo (unless it is empty, which the empty
  // grid of that size brings back by itself); what was undone can no longer
  // be redone.
  void LeaveBoxSize(PuzzleState before);
  std::optional<PuzzleState> Undo(PuzzleState current);
  std::optional<PuzzleState> Redo(PuzzleState current);
  bool CanUndo(int boxRows, int boxCols) const { return Fits(undo_, boxRows, boxCols); }
  bool CanRedo(int boxRows, int boxCols) const { return Fits(redo_, boxRows, boxCols); }

  // A command starts or ends; Enter tells whether it is the outermost one
  // (a click handled inside a running command is not).
  bool EnterCommand() { return depth_++ == 0; }
  void LeaveCommand() { --depth_; }

  static constexpr std::size_t kHistoryBytes = std::size_t{64} << 20;
  static constexpr std::size_t kMaxStates = 200;

 private:
  static bool Fits(const std::deque<PuzzleState>& states, int boxRows, int boxCols) {
    return !states.empty() && states.back().boxRows == boxRows && states.back().boxCols == boxCols;
  }
  static std::optional<PuzzleState> Move(std::deque<PuzzleState>& from, std::deque<PuzzleState>& to,
                                         PuzzleState current);

  std::deque<PuzzleState> undo_;
  std::deque<PuzzleState> redo_;
  bool enabled_ = false;
  int depth_ = 0;
};

}  // namespace quillion
