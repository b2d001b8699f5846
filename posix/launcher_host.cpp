#include <unistd.h>

#include <cstdlib>
#include <cstring>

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

ScreenForm screenForm() {
    const char* term = std::getenv("TERM");
    if (::isatty(STDOUT_FILENO) != 1 || term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0)
        return {false, "\n"};
    const char* noColour = std::getenv("NO_COLOR");
    return {noColour == nullptr || *noColour == '\0', lineEnd};
}

const PathSyntax hostPaths = posixPaths;

void selectDrive(char) {
    // One tree of folders: there is no drive to select.
}

}  // namespace launcher
