#pragma once

#include <string_view>

#include "environment.h"
#include "start_request.h"

namespace launcher {

// How a runCommand ended.
enum class RunOutcome {
    Started,         // a candidate or the interpreter was started and has ended
    DriveOnly,       // the program name was a drive letter and a colon: nothing to start
    NothingStarted,  // every candidate and the interpreter failed, or there is no interpreter
};

// How the platform writes a list of directories and a path.
struct PathSyntax {
    char listSeparator;       // between the directories of PATH
    char directorySeparator;  // between a directory and a name in it
};

// Paths as Linux writes them.
inline constexpr PathSyntax posixPaths{':', '/'};

// Finds and starts the program: the name as given (relative to the current directory), then
// the name in each directory of PATH in order, then the interpreter named by COMSPEC (its
// value up to the first blank) with "-c" and the whole command: the name, a blank and the
// tail. The program's own arguments are the tail's blank-separated words. A name that is a
// drive letter and a colon starts nothing; the platform makes that drive the current one.
RunOutcome runCommand(std::string_view programName, std::string_view tail,
                      const Environment& environment, const PathSyntax& paths,
                      const StartFunction& start);

// Tries to start one candidate: with ".com", then ".exe" when it holds no full stop; not at
// all when its first full stop is followed by BAT in any case; else as it is. The request's
// program is set for each attempt. True when started.
bool tryStart(std::string_view candidate, StartRequest& request, const StartFunction& start);

}  // namespace launcher
