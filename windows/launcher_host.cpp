#include <windows.h>

#include "host.h"

namespace launcher {

namespace {

OutputSink handleSink(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    // The console shows the colour sequences as colours once it is asked to.
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        SetConsoleMode(handle, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    }
    return outputSink(handle);
}

}  // namespace

Environment processEnvironment() {
    Environment environment;
    char* block = GetEnvironmentStringsA();
    if (block == nullptr) return environment;
    for (const char* entry = block; *entry != '\0'; entry += environment.back().size() + 1) {
        environment.emplace_back(entry);
    }
    FreeEnvironmentStringsA(block);
    return environment;
}

OutputSink screenOutput() { return handleSink(STD_OUTPUT_HANDLE); }

OutputSink errorOutput() { return handleSink(STD_ERROR_HANDLE); }

const PathSyntax hostPaths = windowsPaths;

void selectDrive(char letter) {
    const char drive[] = {letter, ':', '\0'};
    SetCurrentDirectoryA(drive);
}

bool mayStartFile(const std::string& program) {
    const DWORD attributes = GetFileAttributesA(program.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace launcher
