#pragma once

#include <signal.h>
#include <sys/types.h>

namespace platform {

// How the program sets what a signal does, and the signals that end it with, at their end,
// the program's own handling of them: the terminal handed back, a child's process group
// ended. Shared by the hand-back, the start of children and the printer.

// Makes the handler (a function, SIG_DFL or SIG_IGN) the signal's action, with no other
// signal blocked while it runs and the system calls it interrupts going on afterwards; the
// action it had is kept in `previous` when one is given. Safe in a signal handler.
void setAction(int signal, void (*handler)(int), struct sigaction* previous = nullptr);

// One signal's action, changed for the life of the object.
class SignalAction {
public:
    SignalAction(int signal, void (*handler)(int)) : signal_(signal) { setAction(signal, handler, &previous_); }
    ~SignalAction() { sigaction(signal_, &previous_, nullptr); }
    SignalAction(const SignalAction&) = delete;
    SignalAction& operator=(const SignalAction&) = delete;

private:
    int signal_;
    struct sigaction previous_ {};
};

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
