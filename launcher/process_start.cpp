#include "process_start.h"

#include "child_process.h"

namespace launcher {

bool startProcess(const StartRequest& request) {
    platform::ChildProgram program;
    program.program = request.program;
    program.arguments = request.arguments;
    program.environment = request.environment;
    const platform::KeysToChild keys;
    const platform::ChildStart start = platform::startChild(program);
    if (!start.child) return false;
    platform::waitForChild(*start.child);
    return true;
}

}  // namespace launcher
