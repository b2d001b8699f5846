#pragma once

#include "start_request.h"

namespace launcher {

// Starts the requested program as a child process from exactly its full name (no search),
// with its name and the request's arguments, the request's environment and the current
// directory, and waits for it to end. While it runs, the interrupt and quit signals are
// ignored here and left at their default in the child, so the terminal's keys reach the
// child alone. False when the program could not be executed; its exit status is not used.
bool startProcess(const StartRequest& request);

}  // namespace launcher
