// A long call from Python: the work runs on a thread of its own while the
// calling thread waits without the GIL, so that other Python threads go on.
// Every tick the waiting thread takes the GIL and lets Python's signal
// handlers run (PyErr_CheckSignals); when one raises (KeyboardInterrupt on
// Ctrl+C) it rings the call's stop, which the work's sessions click as Stop
// Reduce, waits for the work to end, and raises that exception.
#pragma once

#include <pybind11/pybind11.h>

#include <atomic>
#include <functional>

#include "shell/stop_bell.h"

namespace quillion::python {

// The stop of one call: its sessions listen to the bell (a ticker rings it
// every 100 ms while the call runs, as quillion-cli's does) and click Stop
// whenever they let events run once it was requested.
class CallStop {
 public:
  StopBell& Bell() { return bell_; }
  bool Requested() const { return requested_.load(); }
  void Request() {
    requested_.store(true);
    bell_.Ring();
  }

 private:
  StopBell bell_;
  std::atomic<bool> requested_{false};
};

// Runs work as above; must be called with the GIL held. An exception of the
// work is thrown again on the calling thread; a Python exception of a signal
// handler is raised after the work has ended, whatever the work gave.
void RunStoppable(CallStop& stop, const std::function<void()>& work);

}  // namespace quillion::python
