#pragma once

#include <string_view>

#include "environment.h"
#include "start_request.h"
#include "terminal_writer.h"

namespace launcher {

// The wait message shown before the search.
inline constexpr std::string_view waitMessage = "   Loading Files please wait ...............";

// The line written after the wait message.
inline constexpr std::string_view lineEnd = "\n\r";

// The program the launcher starts.
inline constexpr std::string_view programToStart = "KESTO";

// The line on the error sink when nothing at all could be started.
inline constexpr std::string_view notStartedLine = "launcher: KESTO could not be started\n";

// The exit status when nothing at all could be started.
inline constexpr int notStartedStatus = 127;

// The whole run: the wait message and line end on the screen, then the search for and
// start of KESTO with the tail " AIDEXAM /L". Returns the exit status: 0 whatever the
// started program returned, notStartedStatus (with notStartedLine) when nothing started.
int runLauncher(const Environment& environment, const OutputSink& screen,
                const OutputSink& errors, const StartFunction& start);

}  // namespace launcher
