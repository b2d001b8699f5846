#include "attribute_reset.h"

#include <signal.h>

#include "write_all.h"

namespace quiz {

namespace {

int resetFd = -1;
std::string_view resetSequence;

void resetAndEnd(int signal) {
    writeAll(resetFd, resetSequence);
    // The signal stays blocked until the handler returns, then takes its default action.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

}  // namespace

void resetAttributesOnSignals(int fd, std::string_view sequence) {
    resetFd = fd;
    resetSequence = sequence;
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        struct sigaction previous {};
        sigaction(signal, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = resetAndEnd;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace quiz
