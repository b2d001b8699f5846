#include "program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace launcher {

bool mayStartFile(const std::string& program) {
    struct stat file {};
    // The effective user's rights, as execve checks them.
    return ::stat(program.c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
           ::faccessat(AT_FDCWD, program.c_str(), X_OK, AT_EACCESS) == 0;
}

}  // namespace launcher
