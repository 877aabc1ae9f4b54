// The uniqueness question of a removal asked cell by cell, logic first: the
// SAT reduction's questions on grids the oracle does not search (25x25 and
// above), where most of them are settled without the SAT solver and the
// rest come to it as small formulas.
//
// The accepted puzzle is known to have one solution, so the puzzle with an
// orbit emptied has another exactly when some solution differs from the
// known one in an emptied cell. The cells are taken in turn: the first
// emptied cell whose known digit is ruled out, the ones before it given back
// as they are in the known solution. Each such case goes to the singles and
// box-line techniques (sound, and cheap at any size): a contradiction closes
// it, a grid they fill without breaking a rule is a second solution, and a
// case they leave open goes to the oracle as the formula of the candidates
// they left (UniquenessOracle::AskRuledOut). A removal is unique when every
// case is closed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/puzzle.h"
#include "search/uniqueness_oracle.h"
#include "shell/stop_poll.h"

namespace quillion {

struct RemovalAnswer {
  UniquenessOracle::Verdict verdict = UniquenessOracle::Verdict::Unique;
  std::int64_t clauses = 0;  // of the largest formula the SAT solver was asked; 0: logic settled every case
  std::string message;       // with Failed: why
};

// Whether removing the cells that puzzle (its grid) lacks of accepted (a
// puzzle with one solution, known) leaves the solution unique. The oracle
// answers the cases logic leaves open (started on a puzzle of this shape);
// stop is polled once a technique call, and the oracle asks it while its
// solver runs.
RemovalAnswer AskRemoval(const Puzzle& puzzle, const std::vector<std::uint16_t>& accepted,
                         const std::vector<std::uint16_t>& known, UniquenessOracle& oracle, StopPoll& stop,
                         const std::function<bool()>& solverStop);

}  // namespace quillion
