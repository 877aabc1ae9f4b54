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

#include <functional>

#include "deduce/house_graph.h"
#include "model/puzzle.h"

namespace quillion {

struct SinglesRun {
  bool contradiction = false;
  int placed = 0;  // digits placed
};

// Places singles on the puzzle until none is left or a contradiction shows
// up. beforePlacing, when given, is called with the cell and digit index of
// each placement just before it is made.
SinglesRun PropagateSingles(Puzzle& pz, const HouseGraph& houses,
                            const std::function<void(int cell, int d)>& beforePlacing = {});

}  // namespace quillion
