#include <unistd.h>

#include <cstdlib>

#include "console_main.h"
#include "hand_back.h"
#include "linux_printer.h"
#include "printer_channel.h"
#include "program_options.h"
#include "quiz_runner.h"
#include "system_output.h"
#include "terminal_console.h"
#include "terminal_sequences.h"
#include "text_screen.h"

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
    TerminalConsole console(STDIN_FILENO, STDOUT_FILENO, style);
    LinuxPrinter printerPlatform;
    TextScreen screen(console);
    PrinterChannel printer(printerPlatform, programName);
    return QuizRunner(screen, printer).run(bank);
}

}  // namespace quiz
