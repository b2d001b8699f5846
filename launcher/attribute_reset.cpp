#include "attribute_reset.h"

#include <signal.h>
#include <unistd.h>

namespace launcher {

namespace {

std::string_view resetSequence;

void resetAndEnd(int signal) {
    // Only async-signal-safe calls here: one write, then the default action of the signal.
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, resetSequence.data(), resetSequence.size());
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
