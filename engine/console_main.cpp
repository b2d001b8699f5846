#include "console_main.h"

#include <unistd.h>

#include <cstdlib>

#include "attribute_reset.h"
#include "program_options.h"
#include "quiz_runner.h"
#include "spool_printer.h"
#include "terminal_screen.h"
#include "write_all.h"

namespace quiz {

int runOnConsole(const SectionBank& bank, const char* programName, int argc, char** argv) {
    // Answered before the console is touched: nothing of the screen is written.
    if (const auto answer = optionAnswer(programName, argc, argv)) {
        const bool written = writeAll(STDOUT_FILENO, answer->output) && writeAll(STDERR_FILENO, answer->error);
        return written || answer->status != 0 ? answer->status : 1;
    }
    const ConsoleOutput style =
        consoleOutputFor(::isatty(STDOUT_FILENO) == 1, std::getenv("TERM"), std::getenv("NO_COLOR"));
    if (style == ConsoleOutput::Full) resetAttributesOnSignals(STDOUT_FILENO, defaultAttributes);
    TerminalScreen screen(STDIN_FILENO, STDOUT_FILENO, style);
    SpoolPrinter printer(programName);
    return QuizRunner(screen, printer).run(bank);
}

}  // namespace quiz
