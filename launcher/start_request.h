#pragma once

#include <functional>
#include <string>
#include <vector>

#include "environment.h"
#include "name_fields.h"

namespace launcher {

// Everything one start attempt is given.
struct StartRequest {
    std::string program;                        // full name of the file to start, used as is
    std::vector<std::string> arguments;         // the program's arguments after its own name
    std::string commandTail;                    // count byte, text, carriage return
    NameFields nameFields{};                    // the two name fields made from the tail text
    const Environment* environment = nullptr;   // the environment the program is given
};

// Starts the requested program and waits for its end; true when it was started, false when
// it could not be (missing, not executable, not a loadable program).
using StartFunction = std::function<bool(const StartRequest&)>;

}  // namespace launcher
