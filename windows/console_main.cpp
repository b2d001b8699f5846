#include <windows.h>

#include "console_main.h"
#include "error_lines.h"
#include "lab_settings.h"
#include "program_options.h"
#include "quiz_runner.h"
#include "terminal.h"
#include "windows_console.h"
#include "windows_printer.h"

namespace quiz {

int runOnConsole(const SectionBank& bank, const char* programName, int argc, char** argv) {
    // Answered before the console is touched: nothing of the screen is written.
    if (const auto answer = platform::optionAnswer(programName, aboutSectionProgram(programName), argc, argv))
        return platform::giveAnswer(*answer);
    const LabSettings lab = labSettings();
    ErrorLines errors;
    int status = 0;
    {
        WindowsConsole console(GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE),
                               platform::screenOutput());
        WindowsPrinter printerPlatform;
        status = runWithLab(bank, console, printerPlatform, programName, lab, errors);
    }
    // The console has written its last output and has its attributes of the start back.
    errors.writeHeld();
    return status;
}

}  // namespace quiz
