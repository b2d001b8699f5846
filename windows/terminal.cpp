#include <windows.h>

#include "terminal.h"

namespace platform {

namespace {

HandBack onEvent;

BOOL WINAPI handBackAndEnd(DWORD event) { return onConsoleEvent(event); }

}  // namespace

// A console needs no TERM to be told what it is.
const bool termNamesTheTerminal = false;

// Ctrl-C and Ctrl-Break end the program with the status that Windows' own handling gives it
// (wine's ends it with 0); the closing of the window and the end of the session are left to
// the system, which ends the program once this returns.
int onConsoleEvent(unsigned long event) {
    handBack(onEvent);
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) ExitProcess(STATUS_CONTROL_C_EXIT);
    return FALSE;
}

void handBack(const HandBack& handBack) {
    if (!handBack.sequence.empty()) writeAll(handBack.output, handBack.sequence);
    if (handBack.consoleAttributes) SetConsoleTextAttribute(handBack.output, *handBack.consoleAttributes);
}

void handBackOnSignals(const HandBack& handBack) {
    onEvent = handBack;
    SetConsoleCtrlHandler(handBackAndEnd, TRUE);
}

}  // namespace platform
