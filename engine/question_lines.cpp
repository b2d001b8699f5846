#include "question_lines.h"

namespace quiz {

namespace {

// Prints the line's pieces, each from its column, without ending the line.
void printPieces(LineColumn& channel, const QuestionLine& line) {
    for (const Piece& piece : line.pieces)
        if (!piece.text.empty()) channel.printAt(piece.column, piece.text);
}

// Prints on the channel every line of the question whose place is one of the given two.
void printLinesAt(LineColumn& channel, const QuestionItem& question, Place place, Place alsoPlace) {
    for (const QuestionLine& line : question.lines) {
        if (line.place != place && line.place != alsoPlace) continue;
        printPieces(channel, line);
        channel.endLine();
    }
}

}  // namespace

void showQuestion(TextScreen& screen, const QuestionItem& question) {
    printLinesAt(screen, question, Place::ScreenAndCopy, Place::Screen);
}

void showAfterAnswer(TextScreen& screen, const QuestionItem& question) {
    printLinesAt(screen, question, Place::AfterAnswer, Place::AfterAnswer);
}

void printQuestion(PrinterChannel& printer, const QuestionItem& question) {
    for (const QuestionLine& line : question.lines) {
        if (line.place == Place::ScreenAndCopy || line.place == Place::Copy) {
            printPieces(printer, line);
            printer.endLine();
        }
        if (line.place == Place::KeyLine) {
            printPieces(printer, line);
            printer.printLine(question.key);
        }
    }
}

void showDuringCopy(TextScreen& screen, const QuestionItem& question) {
    printLinesAt(screen, question, Place::ScreenAfterCopy, Place::ScreenAfterCopy);
}

}  // namespace quiz
