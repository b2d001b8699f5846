#include "console_main.h"
#include "page_calls.h"
#include "quiz_runner.h"
#include "web_printer.h"
#include "web_screen.h"

namespace quiz {

// A page has no command line: the program runs the bank at once.
int runOnConsole(const SectionBank& bank, const char* programName, int, char**) {
    int status = 0;
    {
        WebScreen screen(bank.otherEntryRule);
        WebPrinter printer(programName, screen);
        status = QuizRunner(screen, printer).run(bank);
    }
    pageEnded(status);
    return status;
}

}  // namespace quiz
