#include <windows.h>

#include "child_process.h"

namespace platform {

namespace {

// The command line: the name in quotes, then each argument after one blank, as it stands
// (an interpreter's command keeps its own blanks).
std::string commandLine(const ChildProgram& program) {
    std::string line = "\"" + program.program + "\"";
    for (const std::string& argument : program.arguments) line += " " + argument;
    return line;
}

// The environment block: each NAME=value with its zero byte, then one more zero byte.
std::vector<char> environmentBlock(const std::vector<std::string>& environment) {
    std::vector<char> block;
    for (const std::string& entry : environment) {
        block.insert(block.end(), entry.begin(), entry.end());
        block.push_back('\0');
    }
    if (environment.empty()) block.push_back('\0');
    block.push_back('\0');
    return block;
}

// While the child runs, a Ctrl-C or Ctrl-Break at the console is the child's: this process
// takes it as handled. A handler, unlike ignoring the keys outright, is not inherited, so
// the child keeps the default handling.
BOOL WINAPI leaveToChild(DWORD) { return TRUE; }

}  // namespace

ChildStart startChild(const ChildProgram& program) {
    std::string line = commandLine(program);
    std::vector<char> block;
    if (program.environment != nullptr) block = environmentBlock(*program.environment);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE nowhere = INVALID_HANDLE_VALUE;
    if (program.input != nullptr || program.quiet) {
        if (program.quiet)
            nowhere = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                  OPEN_EXISTING, 0, nullptr);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = program.input != nullptr ? program.input : GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = program.quiet ? nowhere : GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = program.quiet ? nowhere : GetStdHandle(STD_ERROR_HANDLE);
    }
    PROCESS_INFORMATION process{};
    // Given the application name, CreateProcess adds no extension and searches nowhere.
    const BOOL created =
        CreateProcessA(program.searchPath ? nullptr : program.program.c_str(), line.data(), nullptr, nullptr, TRUE,
                       program.ownGroup ? CREATE_NEW_PROCESS_GROUP : 0, block.empty() ? nullptr : block.data(),
                       nullptr, &startup, &process);
    const DWORD error = GetLastError();
    if (nowhere != INVALID_HANDLE_VALUE) CloseHandle(nowhere);

    ChildStart start;
    if (created) {
        CloseHandle(process.hThread);
        start.child = Child{process.hProcess};
    } else {
        start.notFound = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    return start;
}

ChildEnd waitForChild(const Child& child, std::optional<std::chrono::steady_clock::time_point> deadline) {
    DWORD timeout = INFINITE;
    if (deadline) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
        timeout = left.count() > 0 ? static_cast<DWORD>(left.count()) : 0;
    }
    const DWORD waited = WaitForSingleObject(child.process, timeout);
    if (waited == WAIT_TIMEOUT) return ChildEnd::Overran;
    DWORD status = 1;
    const bool ended = waited == WAIT_OBJECT_0 && GetExitCodeProcess(child.process, &status);
    CloseHandle(child.process);
    if (!ended) return ChildEnd::Lost;
    return status == 0 ? ChildEnd::Succeeded : ChildEnd::Failed;
}

void endChild(const Child& child) {
    TerminateProcess(child.process, 1);
    WaitForSingleObject(child.process, INFINITE);
    CloseHandle(child.process);
}

KeysToChild::KeysToChild() { SetConsoleCtrlHandler(leaveToChild, TRUE); }

KeysToChild::~KeysToChild() { SetConsoleCtrlHandler(leaveToChild, FALSE); }

}  // namespace platform
