#pragma once

#include "section_bank.h"

namespace quiz {

// Runs the bank on the Linux console and printer; returns the program's exit status.
int runOnConsole(const SectionBank& bank, const char* programName);

}  // namespace quiz
