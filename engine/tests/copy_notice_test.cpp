#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_channels.h"
#include "quiz_runner.h"
#include "test_bank.h"

using quiz::PrintOutcome;

namespace {

// Start, name, continue, twenty right answers and "Y" for a copy.
std::vector<std::string> passToCopy() {
    std::vector<std::string> typed{"", "Maria", ""};
    const std::vector<std::string> answers = quiz::testing::answersMissing({});
    typed.insert(typed.end(), answers.begin(), answers.end());
    typed.push_back("Y");
    return typed;
}

struct NoticeCase {
    const char* what;
    PrintOutcome outcome;
    std::vector<std::string> then;  // typed after the copy
    int status;
    std::vector<std::string> notices;
};

TEST(CopyNotice, ACopyThePrinterDidNotTakeIsShownAndWaitsForEnterBeforeTheStartScreen) {
    const PrintOutcome saved{PrintOutcome::Kind::Saved, "/w/t.prn", "lp refused it", ""};
    const PrintOutcome lost{PrintOutcome::Kind::Lost, "/w/t.prn", "lp refused it", "it is a symbolic link"};
    // The entry after the copy is the notice's Enter; then "X" must meet the start screen.
    // After a printed copy the same empty entry starts a new pass instead, which the ended
    // input cuts short with status 1.
    const NoticeCase cases[] = {
        {"printed", PrintOutcome{}, {"", "X"}, 1, {}},
        {"saved", saved, {"", "X"}, 0, {"notice Saved /w/t.prn"}},
        {"lost", lost, {"", "X"}, 0, {"notice Lost /w/t.prn"}},
        {"saved, input ends at the notice", saved, {}, 1, {"notice Saved /w/t.prn"}},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> typed = passToCopy();
        typed.insert(typed.end(), c.then.begin(), c.then.end());
        quiz::testing::MemoryScreen screen(typed);
        quiz::testing::MemoryPrinter printer;
        printer.endJobsAs(c.outcome);
        quiz::QuizRunner runner(screen, printer);
        EXPECT_EQ(runner.run(quiz::testing::testBank()), c.status);
        std::vector<std::string> notices;
        for (const std::string& event : screen.events())
            if (event.rfind("notice", 0) == 0) notices.push_back(event);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(printer.jobs().size(), 1u);
    }
}

}  // namespace
