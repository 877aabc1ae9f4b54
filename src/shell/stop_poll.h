// The stop poll of one session's long loops: polled once a unit of work, it
// lets the session's events run when they are due and tells whether a stop
// was requested. Events are due at the first poll after the bell rang
// (stop_bell.h) and, without a bell or between its rings, when a poll every
// 4096 finds that 100 ms have passed since they last ran.
//
// The poll is inline, since the deduction techniques call it once per
// combination tried: while no events are due it costs one relaxed load of
// the bell's count, an increment and the load of the stop flag. Only
// running the events goes through a virtual call. The workbench holds one
// (Workbench::Poller) and hands it to the techniques in their context.
#pragma once

#include <chrono>

#include "shell/stop_bell.h"

namespace quillion {

class StopPoll {
 public:
  // stopRequested: the session's stop flag, read at every poll.
  explicit StopPoll(const bool& stopRequested) : stopRequested_(stopRequested) {}
  virtual ~StopPoll() = default;
  StopPoll(const StopPoll&) = delete;
  StopPoll& operator=(const StopPoll&) = delete;

  // Lets events run when they are due; whether a stop was requested.
  bool Poll() {
    if ((bell_ != nullptr && bell_->Rings() != heard_) || ((++polls_ & 4095u) == 0 && Overdue())) RunEvents();
    return stopRequested_;
  }
  // Whether a stop was requested, without letting events run.
  bool Requested() const { return stopRequested_; }

  // The bell listened to; none by default.
  void ListenTo(const StopBell* bell) { bell_ = bell; }
  const StopBell* Bell() const { return bell_; }

  // Bracket every run of the session's events, whoever starts it: the rings
  // until the start are heard (a ring during the events is heard at the next
  // poll), and the 100 ms count from the end.
  void EventsStart() {
    if (bell_ != nullptr) heard_ = bell_->Rings();
  }
  void EventsEnded() { lastEvents_ = std::chrono::steady_clock::now(); }

 protected:
  // Runs the session's events, between EventsStart and EventsEnded.
  virtual void RunEvents() = 0;

 private:
  bool Overdue() const { return std::chrono::steady_clock::now() - lastEvents_ >= std::chrono::milliseconds(100); }

  const bool& stopRequested_;
  const StopBell* bell_ = nullptr;
  unsigned heard_ = 0;  // the rings of the bell when events last ran
  unsigned polls_ = 0;
  std::chrono::steady_clock::time_point lastEvents_ = std::chrono::steady_clock::now();
};

}  // namespace quillion
