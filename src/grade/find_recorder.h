// Every find of one technique call at a position, none of them applied, for
// All steps here. The technique runs on a copy of the position with
// stopAtFirst off and its lines on; each time it logs a find (a technique
// logs a find once it has made the find's change: deduce/technique.h), the
// recorder takes the change from the position to the copy, with the find's
// line, cells and chain, and puts the copy back to the position. So every
// find is one of the position itself, and none leans on another's change.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "deduce/deduction_context.h"
#include "grade/step_change.h"

namespace quillion {

struct Find {
  std::string line;
  StepCells cells;
  StepChain chain;
  StepChange change;
};

class FindRecorder final : public LineSink {
 public:
  // take receives each find that changes something and answers whether more
  // are wanted; once it says no, stop is raised, so that the technique ends
  // at its next poll as at a stop request, and later finds are passed over.
  FindRecorder(const Puzzle& position, Puzzle& copy, StepCells& lastStep, StepChain& lastChain, bool& stop,
               std::function<bool(Find)> take)
      : position_(position),
        copy_(copy),
        lastStep_(lastStep),
        lastChain_(lastChain),
        stop_(stop),
        take_(std::move(take)) {}

  void AppendLine(std::string_view line) override {
    Find find{std::string(line), std::move(lastStep_), lastChain_, ChangeBetween(position_, copy_)};
    copy_ = position_;
    lastStep_ = {};
    lastChain_ = {};
    if (full_ || find.change.Empty()) return;
    if (!take_(std::move(find))) full_ = stop_ = true;
  }

  // Whether take said that it wanted no more.
  bool Full() const { return full_; }

 private:
  const Puzzle& position_;
  Puzzle& copy_;
  StepCells& lastStep_;
  StepChain& lastChain_;
  bool& stop_;
  std::function<bool(Find)> take_;
  bool full_ = false;
};

}  // namespace quillion
