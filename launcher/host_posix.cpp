#include "host.h"
#include "output_sinks.h"

extern char** environ;

namespace launcher {

Environment processEnvironment() {
    Environment environment;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    return environment;
}

OutputSink screenOutput() { return outputSink(platform::standardOutput()); }

OutputSink errorOutput() { return outputSink(platform::standardError()); }

const PathSyntax hostPaths = posixPaths;

void selectDrive(char) {
    // One tree of folders: there is no drive to select.
}

}  // namespace launcher
