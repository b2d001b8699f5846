#pragma once

#include <functional>
#include <string_view>

#include "run_command.h"

namespace launcher {

// Receives one piece of output: the bytes of one write.
using OutputSink = std::function<void(std::string_view bytes)>;

// What the launcher's help says it does, after its usage line.
inline constexpr std::string_view about =
    "Shows a wait message, then starts KESTO with the arguments AIDEXAM /L, found in\n"
    "the current directory, on the PATH or through the interpreter named in COMSPEC.\n"
    "See launcher(1).\n";

// The wait message shown before the search.
inline constexpr std::string_view waitMessage = "   Loading Files please wait ...............";

// The line written after the wait message: line feed before carriage return, kept as the
// launcher has always written it.
inline constexpr std::string_view lineEnd = "\n\r";

// How the screen shows the wait message.
struct ScreenForm {
    bool colours = true;                // light grey on black, and the default attributes last
    std::string_view lineEnd = launcher::lineEnd;  // what follows the message
};

// The attributes of the wait message: all attributes off, then light grey on black, so that
// nothing left on by an earlier program shows.
inline constexpr std::string_view greyOnBlack = "\x1b[0;37;40m";

// The program the launcher starts.
inline constexpr std::string_view programToStart = "KESTO";

// What follows the program's name on its command line.
inline constexpr std::string_view commandTail = " AIDEXAM /L";

// The line on the error sink when nothing at all could be started.
inline constexpr std::string_view notStartedLine = "launcher: KESTO could not be started\n";

// The exit status when nothing at all could be started.
inline constexpr int notStartedStatus = 127;

// The whole run: the wait message and its line end (in light grey on black on a screen
// with colours), written to the screen in one piece; the search for and start of KESTO with
// the tail; the terminal's default attributes on a screen with colours. Returns the exit status: 0
// whatever the started program returned, notStartedStatus (with notStartedLine) when
// nothing started. Only a name that `look` finds is started. `selectDrive` carries out a
// drive name on platforms that have drives.
int runLauncher(const Environment& environment, const OutputSink& screen, const ScreenForm& form,
                const OutputSink& errors, const PathSyntax& paths, const LookFunction& look,
                const StartFunction& start, const DriveFunction& selectDrive = {});

}  // namespace launcher
