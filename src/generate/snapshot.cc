#include "generate/snapshot.h"

namespace quillion {

void SaveSnapshot(const Puzzle& p, PuzzleSnapshot& s) {
  s.candCount = p.candCount;
  s.placedCount = p.placedCount;
  s.grid = p.grid;
  s.cellCands = p.cellCands;
  s.rowCands = p.rowCands;
  s.colCands = p.colCands;
  s.boxCands = p.boxCands;
  s.posCands = p.posCands;
}

void RestoreSnapshot(Puzzle& p, const PuzzleSnapshot& s) {
  p.candCount = s.candCount;
  p.placedCount = s.placedCount;
  p.grid = s.grid;
  p.cellCands = s.cellCands;
  p.rowCands = s.rowCands;
  p.colCands = s.colCands;
  p.boxCands = s.boxCands;
  p.posCands = s.posCands;
}

}  // namespace quillion
