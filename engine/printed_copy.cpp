#include "printed_copy.h"

namespace quiz {

PrintOutcome printCopy(TextScreen& screen, PrinterChannel& printer, const SectionBank& bank, const ScoreTally& tally,
               std::string_view studentName) {
    auto screenBlanks = [&screen](int count) {
        for (int i = 0; i < count; ++i) screen.endLine();
    };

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
        for (const QuestionLine& line : question.lines()) {
            switch (line.place) {
            case Place::ScreenAndCopy:
            case Place::Copy:
                printer.printLine(line.text);
                break;
            case Place::KeyLine:
                printer.print(line.text);
                printer.printLine(question.key());
                break;
            case Place::ScreenAfterCopy:
            case Place::Screen:
            case Place::AfterAnswer:
                break;
            }
        }
        // The screen's own lines of the copy follow the question's printed lines.
        for (const QuestionLine& line : question.lines())
            if (line.place == Place::ScreenAfterCopy) screen.printLine(line.text);
    }
    return printer.finishJob();
}

}  // namespace quiz
