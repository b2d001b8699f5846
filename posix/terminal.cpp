#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "signals.h"
#include "terminal.h"

namespace platform {

namespace {

// Read by the handlers: set before they are installed, or with the signals blocked.
HandBack onSignal;
volatile sig_atomic_t groupToEnd = 0;
char resumeBytes[32];
volatile sig_atomic_t resumeSize = 0;

bool handlersInstalled = false;

// Only async-signal-safe calls in the handlers: kill, write, poll, sigaction, sigemptyset,
// sigprocmask, raise, tcgetpgrp, getpgrp.

void endBySignal(int signal) {
    if (groupToEnd > 0) ::kill(-static_cast<pid_t>(groupToEnd), SIGTERM);
    handBack(onSignal);
    // The default action ends the program as the signal would have; the signal stays
    // blocked until the handler returns.
    setAction(signal, SIG_DFL);
    raise(signal);
}

bool ignored(int signal) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

// Whether the terminal was handed back for a stop and has not had the program's colours
// again since.
volatile sig_atomic_t handedBackForStop = 0;

// The program's colours come back once it goes on in the foreground; continued in the
// background, where the shell still has the terminal, it waits for the next continue.
void putColoursBack() {
    if (handedBackForStop == 0 || ::tcgetpgrp(onSignal.output) != ::getpgrp()) return;
    handedBackForStop = 0;
    if (resumeSize > 0) writeAll(onSignal.output, {resumeBytes, static_cast<std::size_t>(resumeSize)});
}

void goOnAfterStop(int) {
    const int savedError = errno;
    putColoursBack();
    errno = savedError;
}

// Ctrl-Z: the shell gets its own colours while the program is stopped, and the program's
// come back when it goes on; what was painted stays as it is.
void stopAfterHandingBack(int) {
    const int savedError = errno;
    handBack(onSignal);
    handedBackForStop = 1;
    setAction(SIGTSTP, SIG_DFL);
    sigset_t stop, before;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    raise(SIGTSTP);
    // The stop happens here, once the signal is let through; the program goes on from here.
    sigprocmask(SIG_UNBLOCK, &stop, &before);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    setAction(SIGTSTP, stopAfterHandingBack);
    // The system drops a stop of a process group that no shell controls (a program started
    // directly in a terminal window): then no SIGCONT comes, and the colours come back now.
    putColoursBack();
    errno = savedError;
}

// Blocks the signals whose handlers read what the caller changes, for its lifetime.
class HandlersHeldOff {
public:
    HandlersHeldOff() {
        sigset_t held = endingSignals();
        sigaddset(&held, SIGTSTP);
        sigaddset(&held, SIGCONT);
        sigprocmask(SIG_BLOCK, &held, &before_);
    }
    ~HandlersHeldOff() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    HandlersHeldOff(const HandlersHeldOff&) = delete;
    HandlersHeldOff& operator=(const HandlersHeldOff&) = delete;

private:
    sigset_t before_;
};

}  // namespace

// A terminal's kind is told by TERM.
const bool termNamesTheTerminal = true;

void setAction(int signal, void (*handler)(int), struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, previous);
}

sigset_t endingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
                             SIGXFSZ, SIGPIPE, SIGIO, SIGSYS, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV})
        sigaddset(&signals, signal);
#ifdef SIGSTKFLT
    sigaddset(&signals, SIGSTKFLT);
#endif
#ifdef SIGPWR
    sigaddset(&signals, SIGPWR);
#endif
#ifdef SIGRTMIN
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) sigaddset(&signals, signal);
#endif
    return signals;
}

void endOnSignals() {
    if (handlersInstalled) return;
    handlersInstalled = true;
    const sigset_t ending = endingSignals();
    for (int signal = 1; signal < NSIG; ++signal)
        if (sigismember(&ending, signal) == 1 && !ignored(signal)) setAction(signal, endBySignal);
}

void setGroupToEnd(pid_t group) { groupToEnd = group; }

void forgetGroupToEnd(pid_t group) {
    if (groupToEnd == group) groupToEnd = 0;
}

void handBack(const HandBack& handBack) { writeAll(handBack.output, handBack.sequence); }

void handBackOnSignals(const HandBack& handBack) {
    {
        const HandlersHeldOff held;
        onSignal = handBack;
    }
    endOnSignals();
    if (!ignored(SIGTSTP)) {
        setAction(SIGTSTP, stopAfterHandingBack);
        setAction(SIGCONT, goOnAfterStop);
    }
}

void setResumeSequence(std::string_view sequence) {
    const HandlersHeldOff held;
    const std::size_t size = std::min(sequence.size(), sizeof resumeBytes);
    std::memcpy(resumeBytes, sequence.data(), size);
    resumeSize = static_cast<sig_atomic_t>(size);
}

}  // namespace platform
