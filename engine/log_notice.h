#pragma once

#include "results_log.h"
#include "text_screen.h"

namespace quiz {

// Shows on the screen, under what is there, that the class's results log did not take the
// pass's line and why, and where the line was kept instead (the student's own log) or that
// it was kept nowhere; then waits for Enter. Throws InputEnded when the input has ended.
void showLogNotice(TextScreen& screen, const LogOutcome& outcome);

}  // namespace quiz
