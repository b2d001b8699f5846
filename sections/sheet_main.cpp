// Prints a section's questions as the student sees them, one screen after another, for
// reading the bank without running the program. With --keys it adds each question's key,
// its after-answer lines and its printed copy.
#include <cstdio>
#include <cstring>
#include <string>

#include "bank.h"
#include "memory_channels.h"
#include "question_lines.h"

namespace {

// The number of rows the lines leave on a screen of their own.
int rowsOf(const quiz::testing::MemoryScreen& screen) { return static_cast<int>(screen.rows().size()) - 1; }

}  // namespace

int main(int argc, char** argv) {
    const bool withKeys = argc > 1 && std::strcmp(argv[1], "--keys") == 0;
    const quiz::SectionBank& bank = SECTION::bank();
    for (const quiz::QuestionItem& question : bank.questions) {
        quiz::testing::MemoryScreen screen, afterAnswer, duringCopy;
        quiz::testing::MemoryPrinter printer;
        quiz::showQuestion(screen, question);
        std::printf("==== question %d %s\n", question.number, std::string(64, '=').c_str());
        for (const std::string& row : screen.rows()) std::printf("%s\n", row.c_str());
        if (!withKeys) continue;
        quiz::showAfterAnswer(afterAnswer, question);
        quiz::printQuestion(printer, question);
        quiz::showDuringCopy(duringCopy, question);
        std::printf("---- key \"%.*s\", %d line(s) after the answer; copy:\n", static_cast<int>(question.key.size()),
                    question.key.data(), rowsOf(afterAnswer));
        for (const std::string& line : quiz::testing::MemoryPrinter::linesOf(printer.pending()))
            std::printf("|%s\n", line.c_str());
        std::printf("---- %d blank screen line(s) after the copy\n", rowsOf(duringCopy));
    }
    return 0;
}
