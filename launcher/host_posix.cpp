#include <unistd.h>

#include "descriptor_sink.h"
#include "host.h"

extern char** environ;

namespace launcher {

Environment processEnvironment() {
    Environment environment;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    return environment;
}

OutputSink screenOutput() { return descriptorSink(STDOUT_FILENO); }

OutputSink errorOutput() { return descriptorSink(STDERR_FILENO); }

const PathSyntax hostPaths = posixPaths;

void selectDrive(char) {
    // One tree of folders: there is no drive to select.
}

}  // namespace launcher
