#pragma once

#include "section_bank.h"

namespace quiz {

// Answers the command line (help, the version, or the refusal of an unknown option or
// argument), or else runs the bank on the console and printer of the platform (linux/ or
// windows/); returns the program's exit status. Escape sequences go out only when standard
// output is a terminal that TERM names (and is not "dumb"), colours only without a
// non-empty NO_COLOR; with colours, the terminal gets its default attributes back on
// leaving and on a terminating signal.
int runOnConsole(const SectionBank& bank, const char* programName, int argc, char** argv);

}  // namespace quiz
