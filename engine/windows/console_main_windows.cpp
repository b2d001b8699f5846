#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "console_main.h"
#include "printer_channel.h"
#include "program_options.h"
#include "quiz_runner.h"
#include "text_screen.h"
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
    WindowsConsole console(GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE),
                           noColour == nullptr || *noColour == '\0');
    WindowsPrinter printerPlatform;
    TextScreen screen(console);
    PrinterChannel printer(printerPlatform, programName);
    return QuizRunner(screen, printer).run(bank);
}

}  // namespace quiz
