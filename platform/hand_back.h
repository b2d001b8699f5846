#pragma once

#include <optional>
#include <string_view>

#include "system_output.h"

namespace platform {

// What gives a terminal or console back the attributes the shell expects.
struct HandBack {
    Output output{};                // the terminal or console
    std::string_view sequence;      // written to it: the default attributes; must outlive the program
    std::optional<unsigned short> consoleAttributes;  // Windows: the console's character attributes to set
};

// Hands the terminal back now, as the program's own way out does.
void handBack(const HandBack& handBack);

// From now on a hang-up, interrupt, quit or termination signal (on Windows: Ctrl-C,
// Ctrl-Break or the closing of the console window) first hands the terminal back and then
// ends the program as that signal would have. A signal that was ignored at the start stays
// ignored.
void handBackOnSignals(const HandBack& handBack);

}  // namespace platform
