#include "console_main.h"

#include <unistd.h>

#include "quiz_runner.h"
#include "spool_printer.h"
#include "terminal_screen.h"

namespace quiz {

int runOnConsole(const SectionBank& bank, const char* programName) {
    TerminalScreen screen(STDIN_FILENO, STDOUT_FILENO);
    SpoolPrinter printer(programName);
    return QuizRunner(screen, printer).run(bank);
}

}  // namespace quiz
