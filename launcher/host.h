#pragma once

#include "environment.h"
#include "launcher_flow.h"
#include "output_sink.h"
#include "run_command.h"

namespace launcher {

// What the launcher takes from the system it runs on. The POSIX layer and the Windows layer
// each implement these.

// The launcher's own environment, entries in their order.
Environment processEnvironment();

// The screen: standard output, each piece written at once.
OutputSink screenOutput();

// Standard error, each piece written at once.
OutputSink errorOutput();

// How the screen shows the wait message, as for the section programs: with colours on a
// terminal (on Windows a console) unless NO_COLOR is set and not empty; plain text with the
// system's line end when standard output is no terminal, or on POSIX when TERM is unset,
// empty or "dumb".
ScreenForm screenForm();

// How the system writes its paths and names its interpreter.
extern const PathSyntax hostPaths;

// Makes the drive of the letter the current one; a system without drives does nothing.
void selectDrive(char letter);

}  // namespace launcher
