#include "attribute_reset.h"

#include <signal.h>
#include <unistd.h>

#include "write_all.h"

namespace launcher {

namespace {

std::string_view resetSequence;

void resetAndEnd(int signal) {
    // Only async-signal-safe calls here: the write, then the default action of the signal.
    writeAll(STDOUT_FILENO, resetSequence);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

}  // namespace

void resetAttributesOnSignals(std::string_view sequence) {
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

}  // namespace launcher
