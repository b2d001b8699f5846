#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

OutputSink screenOutput() { return outputSink(platform::standardOutput()); }

OutputSink errorOutput() { return outputSink(platform::standardError()); }

const PathSyntax hostPaths = posixPaths;

void selectDrive(char) {
    // One tree of folders: there is no drive to select.
}

bool mayStartFile(const std::string& program) {
    struct stat file {};
    // The effective user's rights, as execve checks them.
    return ::stat(program.c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
           ::faccessat(AT_FDCWD, program.c_str(), X_OK, AT_EACCESS) == 0;
}

}  // namespace launcher
