#include "quiz_runner.h"
#include "page_calls.h"
#include "printer_channel.h"
#include "text_screen.h"
#include "web_console.h"
#include "web_printer.h"

namespace quiz {

// A page has no command line: the program runs the bank at once.
int runOnConsole(const SectionBank& bank, const char* programName, int, char**) {
    int status = 0;
    {
        WebConsole console(bank.otherEntryRule);
        WebPrinter printerPlatform(console);
        TextScreen screen(console);
        PrinterChannel printer(printerPlatform, programName);
        status = QuizRunner(screen, printer).run(bank);
    }
    pageEnded(status);
    return status;
}

}  // namespace quiz
