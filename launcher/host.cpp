/*
 * Connects the launcher's output, its choice of screen form and its child start to the platform
 * library. The sinks and the form are made before the run; startProcess is then called during the
 * search.
 */
#include "host.h"

#include "child_process.h"
#include "terminal.h"

namespace launcher {

OutputSink outputSink(platform::Output output) {
    return [output](std::string_view bytes) { platform::writeAll(output, bytes); };
}

ScreenForm screenForm() {
    switch (platform::screenOutput()) {
    case platform::ScreenOutput::PlainText:
        return {false, platform::textLineEnd};
    case platform::ScreenOutput::NoColour:
        return {false, lineEnd};
    case platform::ScreenOutput::Full:
        break;
    }
    return {true, lineEnd};
}

bool startProcess(const StartRequest& request) {
    platform::ChildProgram program;
    program.program = request.program;
    program.arguments = request.arguments;
    program.environment = request.environment;
    // Has to exist before the child starts and last until the wait is over; being local, it covers
    // both and also ends on the failed start.
    const platform::KeysToChild keys;
    const platform::ChildStart start = platform::startChild(program);
    if (!start.child) return false;
    platform::waitForChild(*start.child);
    return true;
}

}  // namespace launcher
