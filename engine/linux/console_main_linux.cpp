#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "console_main.h"
#include "error_lines.h"
#include "hand_back.h"
#include "lab_settings.h"
#include "linux_printer.h"
#include "program_options.h"
#include "quiz_runner.h"
#include "system_output.h"
#include "terminal_console.h"
#include "terminal_sequences.h"

namespace quiz {

int runOnConsole(const SectionBank& bank, const char* programName, int argc, char** argv) {
    // Answered before the console is touched: nothing of the screen is written.
    if (const auto answer = optionAnswer(programName, argc, argv)) {
        const bool written =
            platform::writeAll(STDOUT_FILENO, answer->output) && platform::writeAll(STDERR_FILENO, answer->error);
        return written || answer->status != 0 ? answer->status : 1;
    }
    const ConsoleOutput style =
        consoleOutputFor(::isatty(STDOUT_FILENO) == 1, std::getenv("TERM"), std::getenv("NO_COLOR"));
    if (style == ConsoleOutput::Full) platform::handBackOnSignals({STDOUT_FILENO, defaultAttributes, {}});
    const LabSettings lab = labSettings();
    std::optional<TerminalConsole> console;
    // A line said at once follows what the screen has shown so far: in a transcript of both
    // outputs (2>&1) it stands on a row of its own, not on the row of the last question.
    ErrorLines errors(
        [&console](std::string_view line) {
            if (console) console->flush();
            platform::writeAll(STDERR_FILENO, line);
        },
        ::isatty(STDERR_FILENO) == 1);
    int status = 0;
    {
        console.emplace(STDIN_FILENO, STDOUT_FILENO, style);
        LinuxPrinter printerPlatform;
        status = runWithLab(bank, *console, printerPlatform, programName, lab, errors);
        console.reset();
    }
    // The console has written its last output and handed the terminal back.
    errors.writeHeld();
    return status;
}

}  // namespace quiz
