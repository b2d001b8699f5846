// Prints a section's questions as the student sees them, one screen after another, for
// reading the bank without running the program. With --keys it adds each question's key,
// its after-answer lines and its printed copy.
#include <cstdio>
#include <cstring>
#include <string>

#include "bank.h"
#include "channels.h"
#include "memory_channels.h"

int main(int argc, char** argv) {
    const bool withKeys = argc > 1 && std::strcmp(argv[1], "--keys") == 0;
    const quiz::SectionBank& bank = SECTION::bank();
    for (const quiz::QuestionItem& question : bank.questions) {
        quiz::testing::MemoryScreen screen;
        quiz::testing::MemoryPrinter printer;
        quiz::Channels channels{screen, printer};
        channels.perform(question.askSteps);
        std::printf("==== question %d ", static_cast<int>(question.number));
        std::printf("%s\n", std::string(64, '=').c_str());
        for (const std::string& row : screen.rows()) std::printf("%s\n", row.c_str());
        if (!withKeys) continue;
        std::printf("---- key \"%s\", %zu line(s) after the answer; copy:\n", question.key.c_str(),
                    question.afterAnswerSteps.size());
        int screenBlanks = 0;
        for (const quiz::OutputStep& step : question.copySteps) {
            if (step.channel == quiz::Channel::Screen) {
                ++screenBlanks;
                continue;
            }
            channels.perform(step);
        }
        for (const std::string& line : quiz::testing::MemoryPrinter::linesOf(printer.pending()))
            std::printf("|%s\n", line.c_str());
        std::printf("---- %d blank screen line(s) after the copy\n", screenBlanks);
    }
    return 0;
}
