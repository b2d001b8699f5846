// Prints a section's questions as the student sees them, one screen after another, for
// reading the bank without running the program. With --keys it adds each question's key,
// its after-answer lines and its printed copy.
#include <cstdio>
#include <cstring>
#include <string>

#include "bank.h"
#include "memory_channels.h"

int main(int argc, char** argv) {
    using quiz::Place;
    const bool withKeys = argc > 1 && std::strcmp(argv[1], "--keys") == 0;
    const quiz::SectionBank& bank = SECTION::bank();
    for (const quiz::QuestionItem& question : bank.questions) {
        quiz::testing::MemoryScreen screen;
        quiz::testing::MemoryPrinter printer;
        int afterAnswer = 0, screenBlanks = 0;
        for (const quiz::QuestionLine& line : question.lines()) {
            switch (line.place) {
            case Place::ScreenAndCopy:
                screen.printLine(line.text);
                printer.printLine(line.text);
                break;
            case Place::Screen:
                screen.printLine(line.text);
                break;
            case Place::Copy:
                printer.printLine(line.text);
                break;
            case Place::KeyLine:
                printer.print(line.text);
                printer.printLine(question.key());
                break;
            case Place::AfterAnswer:
                ++afterAnswer;
                break;
            case Place::ScreenAfterCopy:
                ++screenBlanks;
                break;
            }
        }
        std::printf("==== question %d %s\n", question.number(), std::string(64, '=').c_str());
        for (const std::string& row : screen.rows()) std::printf("%s\n", row.c_str());
        if (!withKeys) continue;
        std::printf("---- key \"%.*s\", %d line(s) after the answer; copy:\n", static_cast<int>(question.key().size()),
                    question.key().data(), afterAnswer);
        for (const std::string& line : quiz::testing::MemoryPrinter::linesOf(printer.pending()))
            std::printf("|%s\n", line.c_str());
        std::printf("---- %d blank screen line(s) after the copy\n", screenBlanks);
    }
    return 0;
}
