#include "grade/ceiling_solve.h"

#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "grade/house_steps.h"
#include "grade/rating_scale.h"

namespace quillion {

namespace {

// The log lines of the techniques: none are kept.
class NoLines final : public LineSink {
 public:
  void AppendLine(std::string_view) override {}
};

bool BoxLike(HouseKind kind) { return kind == HouseKind::Box || kind == HouseKind::Window; }

// The singles the sweeps make themselves, whatever rung of the rater takes them.
bool IsSingles(const Rung& rung) {
  return rung.run == FullHouseStep || rung.run == BoxHiddenSingleStep || rung.run == LineHiddenSingleStep ||
         rung.run == NakedSingles;
}

// The most a find of the rung is worth.
int MostOf(const Rung& rung) { return rung.worth.minNodes > 0 ? rung.worth.most : rung.worth.value; }

// The techniques that lean on a single solution (valued by their pattern):
// the thinning is what proves it, so they are never taken.
bool LeansOnUniqueness(const Rung& rung) { return rung.worth.valueOfChain != nullptr; }

// Places the last digit of every house with one empty cell; how many.
int FullHouses(Puzzle& pz, const HouseGraph& houses) {
  int placed = 0;
  for (int h = 0; h < houses.HouseCount(); ++h) {
    int empty = -1;
    int count = 0;
    for (int cell : houses.CellsOf(h)) {
      if (pz.grid[cell] != 0) continue;
      empty = cell;
      if (++count > 1) break;
    }
    if (count != 1 || BigPopCount(pz.cellCands[empty]) != 1) continue;
    pz.PlaceDigit(empty / pz.gridSize, empty % pz.gridSize, BigLowestBit(pz.cellCands[empty]));
    ++placed;
  }
  return placed;
}

// Places every digit with one place left in a house of the kinds taken; how many.
int HiddenSingles(Puzzle& pz, const HouseGraph& houses, bool boxes, bool lines) {
  int placed = 0;
  for (int h = 0; h < houses.HouseCount(); ++h) {
    if (!(BoxLike(houses.KindOf(h)) ? boxes : lines)) continue;
    for (int d = 0; d < pz.gridSize; ++d) {
      const BigInteger places = houses.Places(pz, h, d);
      if (BigPopCount(places) != 1) continue;
      const int cell = houses.CellsOf(h)[BigLowestBit(places)];
      pz.PlaceDigit(cell / pz.gridSize, cell % pz.gridSize, d);
      ++placed;
    }
  }
  return placed;
}

int NakedSinglesSweep(Puzzle& pz) {
  int placed = 0;
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (pz.grid[cell] != 0 || BigPopCount(pz.cellCands[cell]) != 1) continue;
    pz.PlaceDigit(cell / pz.gridSize, cell % pz.gridSize, BigLowestBit(pz.cellCands[cell]));
    ++placed;
  }
  return placed;
}

}  // namespace

CeilingSolver::CeilingSolver(int gridSize, int ceiling)
    : ceiling_(ceiling),
      boxSingles_(ceiling >= rating::kHiddenSingleBox),
      lineSingles_(ceiling >= rating::kHiddenSingleLine),
      nakedSingles_(ceiling >= rating::kNakedSingle) {
  for (Rung& rung : RungsFor(gridSize)) {
    if (!IsSingles(rung) && !LeansOnUniqueness(rung) && MostOf(rung) <= ceiling) others_.push_back(std::move(rung));
  }
}

CeilingVerdict CeilingSolver::Solve(Puzzle& pz, StopPoll& stop) {
  pz.RebuildCandidates();
  const HouseGraph& houses = HousesInForce(pz);
  NoLines lines;
  StepCells step;
  StepChain chain;
  DeductionContext ctx{pz, lines, stop, step, chain};
  auto solved = [&pz] {
    for (std::uint16_t digit : pz.grid) {
      if (digit == 0) return false;
    }
    return true;
  };
  for (;;) {
    // The singles first, until a sweep of all of them places nothing.
    for (;;) {
      if (stop.Poll()) return CeilingVerdict::Stopped;
      int placed = rating::kFullHouse <= ceiling_ ? FullHouses(pz, houses) : 0;
      if (boxSingles_ || lineSingles_) placed += HiddenSingles(pz, houses, boxSingles_, lineSingles_);
      if (nakedSingles_) placed += NakedSinglesSweep(pz);
      if (placed == 0) break;
    }
    if (solved()) return CeilingVerdict::Solved;
    bool changed = false;
    for (const Rung& rung : others_) {
      const int before = pz.candCount;
      rung.run(ctx, rung.size);
      if (stop.Requested()) return CeilingVerdict::Stopped;
      if (pz.candCount != before) {
        changed = true;
        break;
      }
    }
    if (!changed) return CeilingVerdict::Stuck;
  }
}

}  // namespace quillion
