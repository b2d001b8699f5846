#include "program_file.h"

#include <windows.h>

namespace launcher {

bool mayStartFile(const std::string& program) {
    const DWORD attributes = GetFileAttributesA(program.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace launcher
