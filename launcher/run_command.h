#pragma once

#include <string>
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

// Finds and starts the program: the name as given (relative to the current directory), then
// the name in each directory of PATH in order, then the interpreter named by COMSPEC with
// "-c" and the whole command. The tail text is made a command tail in place.
RunOutcome runCommand(std::string_view programName, std::string& tailText,
                      const Environment& environment, const StartFunction& start);

// Tries to start one candidate: with ".com", then ".exe" when it holds no full stop; not at
// all when its first full stop is followed by BAT in any case; else as it is. The request's
// program is set for each attempt. True when started.
bool tryStart(std::string_view candidate, StartRequest& request, const StartFunction& start);

}  // namespace launcher
