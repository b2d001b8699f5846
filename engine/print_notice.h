#pragma once

#include "print_outcome.h"
#include "text_screen.h"

namespace quiz {

// Shows on the screen, under what is there, why the printer did not take the copy (and the
// first line of what the spooler itself said, cut to the row) and each copy file it was
// offered to: the file's full path and, when that file did not take it, why; then waits for
// Enter. Throws InputEnded when the input has ended.
void showPrintNotice(TextScreen& screen, const PrintOutcome& outcome);

}  // namespace quiz
