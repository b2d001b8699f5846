#include <gtest/gtest.h>

#include "memory_channels.h"
#include "printer_channel.h"
#include "test_bank.h"

using quiz::ScoreTally;
using quiz::testing::MemoryPrinter;
using quiz::testing::MemoryScreen;
using quiz::testing::testBank;

namespace {

// The copy of a pass in which the listed questions were answered wrongly.
struct Copy {
    MemoryScreen screen;
    MemoryPrinter printer;
    std::vector<std::string> lines;

    explicit Copy(std::initializer_list<int> wrong, const std::string& name = "Maria") {
        ScoreTally tally;
        tally.reset(81, 100);
        for (int n = 81; n <= 100; ++n) {
            if (std::find(wrong.begin(), wrong.end(), n) != wrong.end())
                tally.recordWrong(n);
            else
                tally.recordRight(n);
        }
        printCopy(screen, printer, testBank(), tally, name);
        if (printer.jobs().size() == 1) lines = MemoryPrinter::linesOf(printer.jobs()[0]);
    }
};

std::vector<std::string> questionCopies() {
    std::vector<std::string> lines;
    for (int n = 81; n <= 100; ++n) {
        lines.push_back(" " + std::to_string(n) + ". question");
        lines.push_back("options in copy");
        lines.push_back("KEY=" + quiz::testing::testKey(n));
    }
    return lines;
}

TEST(PrintedCopy, MissedNumbersAsTheStudentSawThemThenNameCountsAndAllQuestions) {
    Copy copy({100, 81, 90});
    std::vector<std::string> expected{"missed", " 81 ", " 90 ", " 100 ", "Maria         copy got", " 17 ",
                                      "copy right", " 3 ", "copy wrong"};
    const auto questions = questionCopies();
    expected.insert(expected.end(), questions.begin(), questions.end());
    EXPECT_EQ(copy.lines, expected);
    EXPECT_EQ(copy.printer.jobs()[0].substr(copy.printer.jobs()[0].size() - 2), "\r\n");
    EXPECT_EQ(copy.printer.pending(), "") << "the whole copy is one job";
}

TEST(PrintedCopy, NoWrongAnswerNoHeadingAndNoNumbers) {
    Copy copy({});
    ASSERT_GE(copy.lines.size(), 5u);
    EXPECT_EQ(copy.lines[0], "Maria         copy got");
    EXPECT_EQ(copy.lines[1], " 20 ");
    EXPECT_EQ(copy.lines[3], " 0 ");
}

TEST(PrintedCopy, EveryAnswerWrongListsEveryNumber) {
    Copy copy({81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100});
    ASSERT_GE(copy.lines.size(), 22u);
    EXPECT_EQ(copy.lines[0], "missed");
    for (int n = 81; n <= 100; ++n)
        EXPECT_EQ(copy.lines[static_cast<std::size_t>(n - 80)], " " + std::to_string(n) + " ");
    EXPECT_EQ(copy.lines[21], "Maria         copy got");
}

TEST(PrintedCopy, TheScreenGetsOnlyBlankLines) {
    // One blank before the list, two after it and one after each question's copy.
    Copy copy({85});
    EXPECT_EQ(copy.screen.screens().size(), 1u);
    EXPECT_EQ(copy.screen.rows(), std::vector<std::string>(1 + 2 + 20 + 1, ""));
}

TEST(PrintedCopy, ALongNameKeepsTheZoneRule) {
    Copy copy({}, std::string(14, 'n'));
    EXPECT_EQ(copy.lines[0], std::string(14, 'n') + std::string(14, ' ') + "copy got");
}

}  // namespace
