#pragma once

#include <string>

namespace launcher {

// True when the file of that full name is there and may be started by this process: on
// Linux a regular file it may execute, on Windows a file that is not a directory. Nothing
// is started to find out.
bool mayStartFile(const std::string& program);

}  // namespace launcher
