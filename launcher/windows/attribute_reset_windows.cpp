#include "attribute_reset.h"

#include <windows.h>

namespace launcher {

namespace {

std::string_view resetSequence;

// Called on a thread of its own; returning FALSE lets the default handling end the program.
BOOL WINAPI resetAndEnd(DWORD) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), resetSequence.data(),
              static_cast<DWORD>(resetSequence.size()), &written, nullptr);
    return FALSE;
}

}  // namespace

void resetAttributesOnSignals(std::string_view sequence) {
    resetSequence = sequence;
    SetConsoleCtrlHandler(resetAndEnd, TRUE);
}

}  // namespace launcher
