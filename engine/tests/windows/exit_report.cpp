// Starts the program named on its command line on this console, takes Ctrl-C and Ctrl-Break
// as handled itself, and once the program has ended shows on a line of its own its exit
// code and the console's character attributes before and after it ran, all in hexadecimal:
// "ended with C000013A, attributes 07 before, 07 after".
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// A handler rather than ignoring the keys outright: ignoring would be inherited by the
// program, a handler is not.
BOOL WINAPI handled(DWORD) { return TRUE; }

WORD attributes(HANDLE console) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    return GetConsoleScreenBufferInfo(console, &info) ? info.wAttributes : WORD{0xFFFF};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: exit_report PROGRAM\n");
        return 2;
    }
    SetConsoleCtrlHandler(handled, TRUE);
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    const WORD before = attributes(console);

    std::string line = "\"" + std::string(argv[1]) + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(argv[1], line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::printf("\r\nnot started: error %lu\r\n", GetLastError());
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::printf("\r\nended with %08lX, attributes %02X before, %02X after\r\n", code, before, attributes(console));
    std::fflush(stdout);
    return 0;
}
