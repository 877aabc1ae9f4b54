// Singles propagation: what follows from a position by singles alone, the
// run that forcing chains and the rater's search measure make from an
// assumption.
//
// Each scan finds the naked singles (a cell with one candidate) and the
// hidden singles (a digit with one place in a house of the rules in force)
// of the moment, and places those that are still candidates when their turn
// comes; the scans go on until none is left or a contradiction shows up: an
// empty cell without candidates, or a house where some digit has no place
// left. Placing goes through Puzzle::PlaceDigit, so NC+ takes the digits
// next to a placed one from its neighbours.
#pragma once

#include <climits>
#include <functional>

#include "deduce/house_graph.h"
#include "model/puzzle.h"

namespace quillion {

struct SinglesRun {
  bool contradiction = false;
  bool capped = false;  // stopped at maxPlaced, with singles maybe left
  int placed = 0;       // digits placed
};

// Places singles on the puzzle until none is left, a contradiction shows up
// or maxPlaced digits are placed. beforePlacing, when given, is called with
// the cell and digit index of each placement just before it is made. The
// first k placements are the same whatever the cap, so a run capped at k is
// the beginning of the full run. allow, when given, says which singles may
// be placed: the others stay, and the run ends when a scan places nothing.
SinglesRun PropagateSingles(Puzzle& pz, const HouseGraph& houses,
                            const std::function<void(int cell, int d)>& beforePlacing = {}, int maxPlaced = INT_MAX,
                            const std::function<bool(int cell, int d)>& allow = {});

}  // namespace quillion
