#pragma once

#include <signal.h>
#include <sys/types.h>

namespace platform {

// The signals that end the program and, at their end, the program's own handling of them:
// the terminal handed back, a child's process group ended. Shared by the hand-back and the
// start of children.

// Every signal whose default action ends the program and that a handler can catch: the
// hang-up, interrupt, quit and termination signals, the user, timer, limit and broken-pipe
// signals, the faults and the real-time signals.
sigset_t endingSignals();

// Installs the handler of the ending signals, once; a signal that is ignored then stays
// ignored.
void endOnSignals();

// The process group that a terminating signal ends (with SIGTERM) before the program ends,
// one at a time: a child in a group of its own, which the terminal's signals do not reach.
void setGroupToEnd(pid_t group);
// No group is ended any more, if `group` was the one set.
void forgetGroupToEnd(pid_t group);

}  // namespace platform
