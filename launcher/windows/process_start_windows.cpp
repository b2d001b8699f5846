#include "process_start.h"

#include <windows.h>

#include <string>
#include <vector>

namespace launcher {

namespace {

// While the child runs, a Ctrl-C or Ctrl-Break at the console is the child's: the launcher
// takes it as handled and goes on waiting. A handler, unlike ignoring the keys outright, is
// not inherited, so the child keeps the default handling.
BOOL WINAPI leaveToChild(DWORD) { return TRUE; }

// The command line: the full name in quotes, then each argument after one blank, as typed
// (the interpreter's command keeps its own blanks).
std::string commandLine(const StartRequest& request) {
    std::string line = "\"" + request.program + "\"";
    for (const std::string& argument : request.arguments) line += " " + argument;
    return line;
}

// The environment block: each NAME=value with its zero byte, then one more zero byte.
std::vector<char> environmentBlock(const Environment& environment) {
    std::vector<char> block;
    for (const std::string& entry : environment) {
        block.insert(block.end(), entry.begin(), entry.end());
        block.push_back('\0');
    }
    if (environment.empty()) block.push_back('\0');
    block.push_back('\0');
    return block;
}

}  // namespace

bool startProcess(const StartRequest& request) {
    std::string line = commandLine(request);
    std::vector<char> block;
    if (request.environment != nullptr) block = environmentBlock(*request.environment);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    SetConsoleCtrlHandler(leaveToChild, TRUE);
    // Given the application name, CreateProcess adds no extension and searches nowhere.
    const BOOL created = CreateProcessA(request.program.c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                        block.empty() ? nullptr : block.data(), nullptr, &startup,
                                        &process);
    if (created) {
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    SetConsoleCtrlHandler(leaveToChild, FALSE);
    return created != FALSE;
}

}  // namespace launcher
