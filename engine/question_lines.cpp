#include "question_lines.h"

namespace quiz {

namespace {

// Prints on the channel every line of the question whose place is one of the given two.
void printLinesAt(LineColumn& channel, const QuestionItem& question, Place place, Place alsoPlace) {
    for (const QuestionLine& line : question.lines())
        if (line.place == place || line.place == alsoPlace) channel.printLine(line.text);
}

}  // namespace

void showQuestion(TextScreen& screen, const QuestionItem& question) {
    printLinesAt(screen, question, Place::ScreenAndCopy, Place::Screen);
}

void showAfterAnswer(TextScreen& screen, const QuestionItem& question) {
    printLinesAt(screen, question, Place::AfterAnswer, Place::AfterAnswer);
}

void printQuestion(PrinterChannel& printer, const QuestionItem& question) {
    for (const QuestionLine& line : question.lines()) {
        if (line.place == Place::ScreenAndCopy || line.place == Place::Copy) printer.printLine(line.text);
        if (line.place == Place::KeyLine) {
            printer.print(line.text);
            printer.printLine(question.key());
        }
    }
}

void showDuringCopy(TextScreen& screen, const QuestionItem& question) {
    printLinesAt(screen, question, Place::ScreenAfterCopy, Place::ScreenAfterCopy);
}

}  // namespace quiz
