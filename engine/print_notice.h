#pragma once

#include "print_outcome.h"
#include "text_screen.h"

namespace quiz {

// Shows on the screen, under what is there, why the printer did not take the copy and
// where it went (the file's full path, or why it could not be kept), then waits for Enter.
// Every console shows the notice with these texts. Throws InputEnded when the input has
// ended.
void showPrintNoticeOn(TextScreen& screen, const PrintOutcome& outcome);

}  // namespace quiz
