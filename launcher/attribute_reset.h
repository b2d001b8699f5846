#pragma once

#include <string_view>

namespace launcher {

// From now on a hang-up, interrupt, quit or termination signal writes `sequence` (which
// must outlive the program) to standard output and then ends the program by that same
// signal. A signal that was ignored at start stays ignored. On Windows the same holds for
// Ctrl-C, Ctrl-Break and the closing of the console window.
void resetAttributesOnSignals(std::string_view sequence);

}  // namespace launcher
