#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "console_main.h"
#include "console_text.h"
#include "error_lines.h"
#include "lab_settings.h"
#include "program_options.h"
#include "quiz_runner.h"
#include "system_output.h"
#include "windows_console.h"
#include "wide_text.h"
#include "windows_printer.h"

namespace quiz {

namespace {

// A variable as the environment holds it, in wide characters, as UTF-8: through getenv, a
// folder named beyond the ANSI code page would lose its letters.
std::string utf8Variable(const char* name) {
    const std::wstring wideName = wideFromUtf8(name);
    const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
    value.resize(length < size ? length : 0);
    return utf8FromWide(value);
}

}  // namespace

int runOnConsole(const SectionBank& bank, const char* programName, int argc, char** argv) {
    // Answered before the console is touched: nothing of the screen is written.
    if (const auto answer = optionAnswer(programName, argc, argv)) {
        const bool written = std::fputs(answer->output.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 &&
                             std::fputs(answer->error.c_str(), stderr) >= 0;
        return written || answer->status != 0 ? answer->status : 1;
    }
    const char* noColour = std::getenv("NO_COLOR");
    const LabSettings lab = labSettings(utf8Variable);
    DWORD mode = 0;
    std::optional<WindowsConsole> console;
    // A line said at once follows what the screen has shown so far: in a transcript of both
    // outputs (2>&1) it stands on a row of its own, not on the row of the last question.
    ErrorLines errors(
        [&console](std::string_view line) {
            if (console) console->flush();
            // A path beyond the console's code page shows as typed in a console's characters.
            const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
            DWORD errorMode = 0;
            if (GetConsoleMode(error, &errorMode))
                writeConsoleText(error, line);
            else
                platform::writeAll(error, line);
        },
        GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != FALSE);
    int status = 0;
    {
        console.emplace(GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE),
                        noColour == nullptr || *noColour == '\0');
        WindowsPrinter printerPlatform;
        status = runWithLab(bank, *console, printerPlatform, programName, lab, errors);
        console.reset();
    }
    // The console has written its last output and has its attributes of the start back.
    errors.writeHeld();
    return status;
}

}  // namespace quiz
