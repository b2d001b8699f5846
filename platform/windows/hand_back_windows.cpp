#include <windows.h>

#include "hand_back.h"

namespace platform {

namespace {

HandBack onEvent;

// Called on a thread of its own; returning FALSE lets the default handling end the program.
BOOL WINAPI handBackAndEnd(DWORD) {
    handBack(onEvent);
    return FALSE;
}

}  // namespace

void handBack(const HandBack& handBack) {
    if (!handBack.sequence.empty()) writeAll(handBack.output, handBack.sequence);
    if (handBack.consoleAttributes) SetConsoleTextAttribute(handBack.output, *handBack.consoleAttributes);
}

void handBackOnSignals(const HandBack& handBack) {
    onEvent = handBack;
    SetConsoleCtrlHandler(handBackAndEnd, TRUE);
}

}  // namespace platform
