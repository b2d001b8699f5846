#include <gtest/gtest.h>

#include "memory_channels.h"
#include "score_tally.h"
#include "test_bank.h"

using quiz::CopyChoice;
using quiz::ScoreTally;
using quiz::testing::MemoryScreen;
using quiz::testing::testBank;

namespace {

ScoreTally tallyWithWrong(int wrong) {
    ScoreTally tally;
    tally.reset(81, 100);
    for (int n = 81; n <= 100; ++n) {
        if (n - 81 < wrong)
            tally.recordWrong(n);
        else
            tally.recordRight(n);
    }
    return tally;
}

TEST(ResultScreen, ShowsNameCountsVerdictAndCopyQuestionRowByRow) {
    MemoryScreen screen({"N"});
    const CopyChoice choice = showResultScreen(screen, testBank(), tallyWithWrong(6), "Maria");
    EXPECT_EQ(choice, CopyChoice::Restart);
    EXPECT_EQ(screen.screens().size(), 2u);
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{"Maria         got", " 14 ", "right", " 6 ", "wrong", "",
                                                        "printer", "", "pass", "", "", "copy?", "Y or N", "? N",
                                                        ""}));
}

TEST(ResultScreen, SevenWrongFail) {
    MemoryScreen screen({"Y"});
    showResultScreen(screen, testBank(), tallyWithWrong(7), "");
    EXPECT_EQ(screen.rows()[0], std::string(14, ' ') + "got");
    EXPECT_EQ(screen.rows()[8], "fail");
}

TEST(ResultScreen, ALongVerdictRunsOntoTheNextRow) {
    quiz::SectionBank bank = testBank();
    const std::string verdict(81, 'p');
    bank.passText = verdict;
    MemoryScreen screen({""});
    showResultScreen(screen, bank, tallyWithWrong(0), "Maria");
    EXPECT_EQ(screen.rows()[1], " 20 ");
    EXPECT_EQ(screen.rows()[3], " 0 ");
    EXPECT_EQ(screen.rows()[8], std::string(80, 'p'));
    EXPECT_EQ(screen.rows()[9], "p");
    EXPECT_EQ(screen.rows()[10], "");
}

TEST(CopyChoice, OnlyACapitalNSkipsTheCopy) {
    EXPECT_EQ(quiz::copyChoiceFor("N"), CopyChoice::Restart);
    for (const char* entry : {"Y", "y", "n", "", "YES", "NO", " N", "N "})
        EXPECT_EQ(quiz::copyChoiceFor(entry), CopyChoice::Copy) << '"' << entry << '"';
}

}  // namespace
