#pragma once

#include "section_bank.h"

namespace quiz {

// Answers `--help` or `--version` from the command line, or else runs the bank on the
// Linux console and printer; returns the program's exit status.
int runOnConsole(const SectionBank& bank, const char* programName, int argc, char** argv);

}  // namespace quiz
