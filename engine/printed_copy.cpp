/*
 * Builds the copy by sending its lines to the printer channel in their printed order, with the
 * screen written in between. The channel gathers the lines, and the closing finishJob hands them
 * over as one job and yields the outcome.
 */
#include "printed_copy.h"

#include "question_lines.h"

namespace quiz {

PrintOutcome printCopy(TextScreen& screen, PrinterChannel& printer, const SectionBank& bank, const ScoreTally& tally,
               std::string_view studentName) {
    auto screenBlanks = [&screen](int count) {
        for (int i = 0; i < count; ++i) screen.endLine();
    };

    // With nothing wrong the heading is left out, but the blank screen lines around the list are
    // written either way.
    if (tally.wrong() > 0) printer.printLine(bank.missedHeading);
    screenBlanks(bank.screenBlanksBeforeMissedList);
    for (int n = bank.firstNumber; n <= bank.lastNumber; ++n)
        if (tally.missed(n)) printer.printNumberLine(n);
    screenBlanks(bank.screenBlanksAfterMissedList);
    // The name and the "got" text share one printed line, the text from the next zone on.
    printer.print(studentName);
    printer.advanceZone();
    printer.printLine(bank.copyGotText);
    printer.printNumberLine(tally.right());
    printer.printLine(bank.copyCorrectText);
    printer.printNumberLine(tally.wrong());
    printer.printLine(bank.copyWrongText);
    for (const QuestionItem& question : bank.questions) {
        printQuestion(printer, question);
        showDuringCopy(screen, question);
    }
    return printer.finishJob();
}

}  // namespace quiz
