#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "console_main.h"
#include "error_lines.h"
#include "lab_settings.h"
#include "program_options.h"
#include "quiz_runner.h"
#include "system_output.h"
#include "windows_console.h"
#include "windows_printer.h"

namespace quiz {

int runOnConsole(const SectionBank& bank, const char* programName, int argc, char** argv) {
    // Answered before the console is touched: nothing of the screen is written.
    if (const auto answer = optionAnswer(programName, argc, argv)) {
        const bool written = std::fputs(answer->output.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 &&
                             std::fputs(answer->error.c_str(), stderr) >= 0;
        return written || answer->status != 0 ? answer->status : 1;
    }
    const char* noColour = std::getenv("NO_COLOR");
    const LabSettings lab = labSettings();
    DWORD mode = 0;
    std::optional<WindowsConsole> console;
    // A line said at once follows what the screen has shown so far: in a transcript of both
    // outputs (2>&1) it stands on a row of its own, not on the row of the last question.
    ErrorLines errors(
        [&console](std::string_view line) {
            if (console) console->flush();
            platform::writeAll(platform::standardError(), line);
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
