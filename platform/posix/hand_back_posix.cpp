#include <signal.h>

#include "hand_back.h"

namespace platform {

namespace {

HandBack onSignal;

void handBackAndEnd(int signal) {
    // Only async-signal-safe calls here: the write, then the default action of the signal,
    // which stays blocked until the handler returns.
    handBack(onSignal);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

}  // namespace

void handBack(const HandBack& handBack) { writeAll(handBack.output, handBack.sequence); }

void handBackOnSignals(const HandBack& handBack) {
    onSignal = handBack;
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        struct sigaction previous {};
        sigaction(signal, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = handBackAndEnd;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace platform
