// A stand-in for KESTO in the Windows launcher tests. It appends to the file named by
// LAUNCHER_TEST_RECORD what it was started as: its own file, its command line, its current
// folder and a variable of the launcher's environment. LAUNCHER_TEST_EXIT gives its exit code;
// with LAUNCHER_TEST_CTRL_C set it first sends Ctrl-C to every process on its console.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string variable(const char* name) {
    char value[4096];
    const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

bool interrupted = false;

BOOL WINAPI noteInterrupt(DWORD event) {
    interrupted = event == CTRL_C_EVENT;
    return TRUE;
}

}  // namespace

int main() {
    if (!variable("LAUNCHER_TEST_CTRL_C").empty()) {
        SetConsoleCtrlHandler(noteInterrupt, TRUE);
        GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
        // The event arrives on a thread of its own; wait for it with a deadline.
        for (int i = 0; i < 500 && !interrupted; ++i) Sleep(10);
    }
    char module[MAX_PATH];
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    char folder[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, folder);

    std::FILE* record = std::fopen(variable("LAUNCHER_TEST_RECORD").c_str(), "ab");
    if (record == nullptr) return 99;
    std::fprintf(record, "module:%s\ncommand:%s\ncwd:%s\nenv:%s\n", module, GetCommandLineA(), folder,
                 variable("LAUNCHER_TEST_VALUE").c_str());
    if (!variable("LAUNCHER_TEST_CTRL_C").empty()) std::fprintf(record, "interrupted:%d\n", interrupted);
    std::fclose(record);
    return std::atoi(variable("LAUNCHER_TEST_EXIT").c_str());
}
