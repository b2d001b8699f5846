#include <unistd.h>

#include "console_main.h"
#include "error_lines.h"
#include "lab_settings.h"
#include "linux_printer.h"
#include "program_options.h"
#include "quiz_runner.h"
#include "terminal.h"
#include "terminal_console.h"

namespace quiz {

int runOnConsole(const SectionBank& bank, const char* programName, int argc, char** argv) {
    // Answered before the console is touched: nothing of the screen is written.
    if (const auto answer = platform::optionAnswer(programName, aboutSectionProgram(programName), argc, argv))
        return platform::giveAnswer(*answer);
    const platform::ScreenOutput style = platform::screenOutput();
    if (style == platform::ScreenOutput::Full)
        platform::handBackOnSignals({platform::standardOutput(), platform::defaultAttributes, {}});
    const LabSettings lab = labSettings();
    ErrorLines errors;
    int status = 0;
    {
        TerminalConsole console(STDIN_FILENO, STDOUT_FILENO, style);
        LinuxPrinter printerPlatform;
        status = runWithLab(bank, console, printerPlatform, programName, lab, errors);
    }
    // The console has written its last output and handed the terminal back.
    errors.writeHeld();
    return status;
}

}  // namespace quiz
