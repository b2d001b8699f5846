#pragma once

#include <functional>
#include <string>
#include <vector>

#include "environment.h"

namespace launcher {

// Everything one start attempt is given.
struct StartRequest {
    std::string program;                        // full name of the file to start, used as is
    std::vector<std::string> arguments;         // the program's arguments after its own name
    const Environment* environment = nullptr;   // the environment the program is given
};

// Starts the requested program and waits for its end; true when it was started, false when
// it could not be (missing, not executable, not a loadable program).
using StartFunction = std::function<bool(const StartRequest&)>;

// Tells, without starting anything, whether the file of that full name is there and may be
// started; only such a file is given to the StartFunction, so that a search through many
// folders starts no process for the names that are not there.
using LookFunction = std::function<bool(const std::string& program)>;

}  // namespace launcher
