#include "generate/random_fill.h"

#include <bit>

#include "model/houses.h"

namespace quillion {

namespace {

// The Luby sequence 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, ... (i from 1).
std::uint64_t Luby(std::uint64_t i) {
  for (;;) {
    std::uint64_t size = 1;  // 2^k - 1, the first at least i
    while (size < i) size = size * 2 + 1;
    if (size == i) return (size + 1) / 2;
    i -= size / 2;  // the position in the repeated first half
  }
}

}  // namespace

RandomFill::RandomFill(int boxRows, int boxCols, RuleSet asked, const RegionLayout& regions,
                       const ExtraRegions& extra) {
  Geometry g;
  g.SetBoxSize(boxRows, boxCols);
  g.SetRegions(regions);
  g.SetExtraRegions(extra);
  n_ = g.gridSize;
  cells_ = g.cellCount;
  words_ = (n_ + 63) / 64;
  const RuleSet rules = InEffect(asked, boxRows, boxCols, g.HasRegions());

  std::vector<CellRef> members;
  std::vector<int> houseCount(static_cast<std::size_t>(cells_), 0);
  cellHouses_.assign(static_cast<std::size_t>(cells_) * kMaxHouses, -1);
  int house = 0;
  for (HouseKind kind : HouseKindsInForce(g, rules)) {
    for (int i = 0; i < HouseCount(g, kind); ++i, ++house) {
      HouseCells(g, kind, i, members);
      for (const CellRef& m : members) {
        const int cell = m.r * n_ + m.c;
        houseCells_.push_back(cell);
        cellHouses_[static_cast<std::size_t>(cell) * kMaxHouses + houseCount[cell]++] = house;
      }
    }
  }
  items_ = cells_ + house * n_;

  // Per cell its must-differ cells, and its neighbours under each relation.
  const OffsetList mustDiffer = MustDifferOffsets(rules);
  ForEachRule(rules, [&](const RuleSpec& rule) {
    if (rule.form == RuleForm::Relation) relations_.push_back(&rule.relation);
  });
  tiedStart_.assign(1, 0);
  for (int r = 0; r < n_; ++r) {
    for (int c = 0; c < n_; ++c) {
      int relation = 0;
      ForEachRule(rules, [&](const RuleSpec& rule) {
        if (rule.form != RuleForm::Relation) return;
        for (const CellOffset& o : rule.cells) {
          if (r + o.dr >= 0 && r + o.dr < n_ && c + o.dc >= 0 && c + o.dc < n_) {
            tied_.push_back({(r + o.dr) * n_ + c + o.dc, relation});
          }
        }
        ++relation;
      });
      for (const CellOffset& o : mustDiffer) {
        if (r + o.dr >= 0 && r + o.dr < n_ && c + o.dc >= 0 && c + o.dc < n_)
          tied_.push_back({(r + o.dr) * n_ + c + o.dc, -1});
      }
      tiedStart_.push_back(static_cast<int>(tied_.size()));
    }
  }
}

FillResult RandomFill::Fill(GridRandom& random, std::uint64_t maxWork, const std::function<bool()>& stop) {
  FillResult result;
  work_ = 0;
  for (std::uint64_t run = 1;; ++run) {
    ++result.runs;
    Reset();
    const RunEnd end = Run(random, kRunUnit * Luby(run), maxWork, result, stop);
    result.work = work_;
    switch (end) {
      case RunEnd::Filled:
        result.outcome = FillOutcome::Filled;
        result.grid.resize(static_cast<std::size_t>(cells_));
        for (int cell = 0; cell < cells_; ++cell) result.grid[cell] = static_cast<std::uint16_t>(digit_[cell] + 1);
        return result;
      case RunEnd::Exhausted:
        result.outcome = FillOutcome::NoGrid;
        return result;
      case RunEnd::Stopped:
        result.outcome = FillOutcome::Stopped;
        return result;
      case RunEnd::OutOfBudget:
        if (work_ >= maxWork) return result;  // GaveUp
        break;
    }
  }
}

void RandomFill::Reset() {
  const std::size_t cells = static_cast<std::size_t>(cells_);
  cand_.assign(cells * words_, 0);
  for (std::size_t cell = 0; cell < cells; ++cell) {
    for (int d = 0; d < n_; ++d) cand_[cell * words_ + (d >> 6)] |= std::uint64_t{1} << (d & 63);
  }
  digit_.assign(cells, -1);
  count_.assign(static_cast<std::size_t>(items_), n_);  // every house has N cells
  active_.assign(static_cast<std::size_t>(items_), 1);
  next_.assign(static_cast<std::size_t>(items_), -1);
  prev_.assign(static_cast<std::size_t>(items_), -1);
  head_.assign(static_cast<std::size_t>(n_) + 1, -1);
  for (int item = 0; item < items_; ++item) Link(item);
  trail_.clear();
  frames_.clear();
  options_.clear();
  twoLeft_.clear();
  conflict_ = false;
}

RandomFill::RunEnd RandomFill::Run(GridRandom& random, std::uint64_t budget, std::uint64_t maxWork, FillResult& totals,
                                   const std::function<bool()>& stop) {
  std::uint64_t deadEnds = 0;
  for (std::uint64_t moves = 1;; ++moves) {
    if ((moves & 4095) == 1 && stop && stop()) return RunEnd::Stopped;
    if (!conflict_) PropagateNeighbours();
    bool dead = conflict_;
    if (!dead) {
      int fewest = 0;
      while (fewest <= n_ && head_[fewest] < 0) ++fewest;
      if (fewest > n_) return RunEnd::Filled;  // every item covered
      if (fewest > 0) {
        PushFrame(head_[fewest], random);
        if (work_ >= maxWork) return RunEnd::OutOfBudget;
        continue;
      }
      dead = true;  // an item without options
    }
    ++totals.deadEnds;
    if (++deadEnds >= budget || work_ >= maxWork) return RunEnd::OutOfBudget;
    // Back to the deepest choice with an option left.
    for (;;) {
      if (frames_.empty()) return RunEnd::Exhausted;
      Frame& frame = frames_.back();
      Undo(frame.trailMark);
      conflict_ = false;
      if (frame.next < frame.optionCount) {
        const int option = options_[static_cast<std::size_t>(frame.optionStart + frame.next++)];
        Assign(option / n_, option % n_);
        break;
      }
      options_.resize(static_cast<std::size_t>(frame.optionStart));
      frames_.pop_back();
    }
  }
}

void RandomFill::PushFrame(int item, GridRandom& random) {
  const int start = static_cast<int>(options_.size());
  if (item < cells_) {
    for (int w = 0; w < words_; ++w) {
      for (std::uint64_t bits = cand_[static_cast<std::size_t>(item) * words_ + w]; bits != 0; bits &= bits - 1) {
        options_.push_back(item * n_ + w * 64 + std::countr_zero(bits));
      }
    }
  } else {
    const int house = (item - cells_) / n_;
    const int digit = (item - cells_) % n_;
    for (int k = 0; k < n_; ++k) {
      const int cell = houseCells_[static_cast<std::size_t>(house * n_ + k)];
      if (digit_[cell] < 0 && HasCandidate(cell, digit)) options_.push_back(cell * n_ + digit);
    }
  }
  const int count = static_cast<int>(options_.size()) - start;
  random.Shuffle(options_.data() + start, count);
  frames_.push_back({start, count, 1, trail_.size()});
  const int option = options_[static_cast<std::size_t>(start)];
  Assign(option / n_, option % n_);
}

void RandomFill::Assign(int cell, int digit) {
  trail_.push_back({cell, digit, true});
  ++work_;
  digit_[cell] = digit;
  Deactivate(cell);
  for (int w = 0; w < words_; ++w) {
    std::uint64_t bits = cand_[static_cast<std::size_t>(cell) * words_ + w];
    if (w == digit >> 6) bits &= ~(std::uint64_t{1} << (digit & 63));
    for (; bits != 0; bits &= bits - 1) Eliminate(cell, w * 64 + std::countr_zero(bits));
  }
  const int* houses = &cellHouses_[static_cast<std::size_t>(cell) * kMaxHouses];
  for (int k = 0; k < kMaxHouses && houses[k] >= 0; ++k) Deactivate(HouseItem(houses[k], digit));
  for (int k = 0; k < kMaxHouses && houses[k] >= 0; ++k) {
    const int* members = &houseCells_[static_cast<std::size_t>(houses[k]) * n_];
    for (int m = 0; m < n_; ++m) {
      if (members[m] != cell) Eliminate(members[m], digit);
    }
  }
  // The digits related to it beside it, then the digit itself at the cells
  // that must differ.
  for (int k = tiedStart_[cell]; k < tiedStart_[cell + 1]; ++k) {
    const Tie& tie = tied_[static_cast<std::size_t>(k)];
    if (tie.relation < 0) {
      Eliminate(tie.cell, digit);
    } else {
      ForEachRelated(*relations_[tie.relation], digit, n_, [&](int e) { Eliminate(tie.cell, e); });
    }
  }
}

void RandomFill::Eliminate(int cell, int digit) {
  std::uint64_t& word = cand_[static_cast<std::size_t>(cell) * words_ + (digit >> 6)];
  const std::uint64_t bit = std::uint64_t{1} << (digit & 63);
  if ((word & bit) == 0) return;
  word &= ~bit;
  trail_.push_back({cell, digit, false});
  ++work_;
  if (digit_[cell] == digit) conflict_ = true;  // a neighbour's digit ruled out an assigned one
  Decrement(cell);
  if (!relations_.empty() && count_[cell] == 2 && digit_[cell] < 0) twoLeft_.push_back(cell);
  const int* houses = &cellHouses_[static_cast<std::size_t>(cell) * kMaxHouses];
  for (int k = 0; k < kMaxHouses && houses[k] >= 0; ++k) Decrement(HouseItem(houses[k], digit));
}

void RandomFill::PropagateNeighbours() {
  while (!twoLeft_.empty() && !conflict_) {
    const int cell = twoLeft_.back();
    twoLeft_.pop_back();
    if (digit_[cell] >= 0 || count_[cell] != 2) continue;
    int pair[2], found = 0;
    for (int w = 0; w < words_ && found < 2; ++w) {
      for (std::uint64_t bits = cand_[static_cast<std::size_t>(cell) * words_ + w]; bits != 0 && found < 2;
           bits &= bits - 1) {
        pair[found++] = w * 64 + std::countr_zero(bits);
      }
    }
    // A digit related to both of the cell's digits cannot stand beside it.
    for (std::size_t relation = 0; relation < relations_.size(); ++relation) {
      const DigitRelation& related = *relations_[relation];
      for (int e = 0; e < n_; ++e) {
        if (RelatedCount(related, e, pair[0], n_) == 0 || RelatedCount(related, e, pair[1], n_) == 0) continue;
        for (int k = tiedStart_[cell]; k < tiedStart_[cell + 1]; ++k) {
          const Tie& tie = tied_[static_cast<std::size_t>(k)];
          if (tie.relation == static_cast<int>(relation)) Eliminate(tie.cell, e);
        }
      }
    }
  }
}

void RandomFill::Undo(std::size_t mark) {
  twoLeft_.clear();
  while (trail_.size() > mark) {
    const TrailEntry e = trail_.back();
    trail_.pop_back();
    const int* houses = &cellHouses_[static_cast<std::size_t>(e.cell) * kMaxHouses];
    if (e.assigned) {
      for (int k = 0; k < kMaxHouses && houses[k] >= 0; ++k) Activate(HouseItem(houses[k], e.digit));
      Activate(e.cell);
      digit_[e.cell] = -1;
    } else {
      cand_[static_cast<std::size_t>(e.cell) * words_ + (e.digit >> 6)] |= std::uint64_t{1} << (e.digit & 63);
      Increment(e.cell);
      for (int k = 0; k < kMaxHouses && houses[k] >= 0; ++k) Increment(HouseItem(houses[k], e.digit));
    }
  }
}

void RandomFill::Link(int item) {
  const int bucket = count_[item];
  prev_[item] = -1;
  next_[item] = head_[bucket];
  if (head_[bucket] >= 0) prev_[head_[bucket]] = item;
  head_[bucket] = item;
}

void RandomFill::Unlink(int item) {
  if (prev_[item] >= 0) {
    next_[prev_[item]] = next_[item];
  } else {
    head_[count_[item]] = next_[item];
  }
  if (next_[item] >= 0) prev_[next_[item]] = prev_[item];
}

void RandomFill::Activate(int item) {
  active_[item] = 1;
  Link(item);
}

void RandomFill::Deactivate(int item) {
  Unlink(item);
  active_[item] = 0;
}

void RandomFill::Decrement(int item) {
  if (active_[item]) {
    Unlink(item);
    --count_[item];
    Link(item);
  } else {
    --count_[item];
  }
}

void RandomFill::Increment(int item) {
  if (active_[item]) {
    Unlink(item);
    ++count_[item];
    Link(item);
  } else {
    ++count_[item];
  }
}

}  // namespace quillion
