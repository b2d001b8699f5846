#pragma once

#include <string_view>

namespace quiz {

// From now on a hang-up, interrupt, quit or termination signal writes `sequence` (which
// must outlive the program) to the descriptor and then ends the program by that same
// signal, so that a terminal is handed back in its default attributes whichever way the
// program ends. A signal that was ignored at start stays ignored.
void resetAttributesOnSignals(int fd, std::string_view sequence);

}  // namespace quiz
