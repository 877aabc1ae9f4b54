// The signals that end a run of quillion-cli early, and the stop that a
// failed write asks for. Ctrl+C (SIGINT), SIGTERM, SIGHUP and SIGPIPE are
// caught for the whole program: the handler only counts them, and the
// sessions act on them at their next processing of events, as on a click on
// Stop Reduce (the solver's process group ended, private folders removed on
// the way out). While the input is read no session runs and nothing needs
// cleaning up: a signal then ends the program at once.
#pragma once

#include "shell/stop_bell.h"

namespace quillion::cli {

// Installs the handlers; once, before any session starts.
void CatchStopSignals();

// The first signal that came (SIGINT, SIGTERM, SIGHUP, SIGPIPE), 0 if none.
int StopSignal();

// Whether a stop has come: a signal, or RequestStop.
bool StopRequested();

// How many stops have come so far.
int StopCount();

// A stop from inside the program (standard output cannot be written).
void RequestStop();

// The bell that every stop rings, and a ticker while the sessions run
// (RunSession): the sessions' workbenches listen to it, so that their long
// loops let events run, and click the stop, as soon as one comes.
StopBell& SessionBell();

// The exit status after the signal: 128 + its number.
inline int SignalStatus(int signal) { return 128 + signal; }

// While one is alive, a stop signal ends the program at once with
// SignalStatus (its only use: reading and parsing the input, before any
// solver or private folder exists).
class InputPhase {
 public:
  InputPhase();
  ~InputPhase();
  InputPhase(const InputPhase&) = delete;
  InputPhase& operator=(const InputPhase&) = delete;
};

}  // namespace quillion::cli
