/*
 * Chooses how much a program may write to its screen; screenOutput feeds the process's own state
 * to the rule in screenOutputFor.
 */
#include "terminal.h"

#include <cstdlib>
#include <cstring>

namespace platform {

ScreenOutput screenOutputFor(bool isTerminal, const char* term, const char* noColour) {
    const bool termNamesNone = term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0;
    if (!isTerminal || (termNamesTheTerminal && termNamesNone)) return ScreenOutput::PlainText;
    // Only emptiness counts: NO_COLOR=0 also turns colours off.
    return noColour != nullptr && *noColour != '\0' ? ScreenOutput::NoColour : ScreenOutput::Full;
}

ScreenOutput screenOutput() {
    return screenOutputFor(isTerminal(standardOutput()), std::getenv("TERM"), std::getenv("NO_COLOR"));
}

}  // namespace platform
