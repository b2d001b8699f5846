/*
 * Tests the rules of the text screen without a terminal, on a MemoryScreen that takes its entries
 * from a list and records what it is asked to do. events() holds the colour and clear requests,
 * screens() the screens so far and rows() the rows of the current one. A console form without
 * clears or colours shows how the same steps come out as a transcript.
 */
#include <gtest/gtest.h>

#include "bank_text.h"
#include "memory_channels.h"
#include "text_screen.h"

using quiz::testing::MemoryScreen;

namespace {

TEST(ScreenSettings, ColourStepsSetTheirColoursInOrder) {
    MemoryScreen screen;
    screen.perform(quiz::bank::colours({quiz::PcColour::Red, quiz::PcColour::Cyan}));
    screen.perform(quiz::bank::clear());
    screen.perform(quiz::bank::colours({quiz::PcColour::Yellow, quiz::PcColour::Blue}));
    // The numbers are the palette values of the colours: Red is 4, Cyan 3, Yellow 14 and Blue 1.
    EXPECT_EQ(screen.events(), (std::vector<std::string>{"Colours 4 on 3", "Clear", "Colours 14 on 1"}));
}

TEST(ScreenClear, StartsAFreshScreenAtTheTopLeft) {
    MemoryScreen screen;
    screen.print("old");
    screen.perform(quiz::bank::clear());
    EXPECT_EQ(screen.column(), 1);
    screen.perform(quiz::bank::line("new"));
    EXPECT_EQ(screen.screens().size(), 2u);
    // The last, empty row is the one the cursor stands on after the line break; "old" stays behind
    // on the first screen.
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{"new", ""}));
}

TEST(ScreenRead, MarkerFollowsAPromptOnTheSameRowAndTheEntryComesBackAsTyped) {
    MemoryScreen screen({"maria", ""});
    screen.print(" HELLO, What is your NAME");
    EXPECT_EQ(screen.readLine(), "maria");
    EXPECT_EQ(screen.column(), 1);
    // With nothing printed before it, the marker stands alone at the start of the row, and an
    // empty entry is returned as it is.
    EXPECT_EQ(screen.readLine(), "");
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{" HELLO, What is your NAME? maria", "? ", ""}));
}

TEST(ScreenRead, ALineTheConsoleDidNotShowIsShownInItsVisibleForm) {
    MemoryScreen screen({"Eve\x1b[5m\x07"});
    EXPECT_EQ(screen.readLine(), "Eve\x1b[5m\x07") << "the entry itself comes back as typed";
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{"? Eve^[[5m^G", ""}));
}

// A console whose output is a transcript: line feeds, no clears, no colours.
const quiz::ConsoleForm transcript{"\n", false, false};

TEST(ScreenClear, InATranscriptEachClearedScreenFollowsALineOfHyphensOnARowOfItsOwn) {
    MemoryScreen screen(transcript, {});
    screen.perform(quiz::bank::clear());
    screen.printLine("top");
    // The second clear comes in mid-row, so "half" must be ended first. The first clear found the
    // cursor in column 1 and added no empty row.
    screen.print("half");
    screen.perform(quiz::bank::clear());
    EXPECT_EQ(screen.column(), 1);
    screen.printLine("next");
    const std::string hyphens(80, '-');
    EXPECT_EQ(screen.screens().size(), 1u) << "the console itself never clears";
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{hyphens, "top", "half", hyphens, "next", ""}));
}

TEST(ScreenSettings, AConsoleWithoutColoursIsNeverAskedToSetThem) {
    MemoryScreen screen(transcript, {});
    screen.perform(quiz::bank::colours({quiz::PcColour::Red, quiz::PcColour::Cyan}));
    screen.perform(quiz::bank::clear());
    // The clear is missing as well: this form has none, so the hyphens are written as ordinary
    // text.
    EXPECT_EQ(screen.events(), std::vector<std::string>{});
}

TEST(ScreenRead, AnEndedInputIsReported) {
    // No entries are given, so the very first read finds the input at its end.
    MemoryScreen screen;
    EXPECT_THROW(screen.readLine(), quiz::InputEnded);
}

TEST(DateAndTime, MonthDayYearAndTwentyFourHourTime) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so month 0 must print as "01". Single
    // digits are filled up to two.
    t.tm_year = 2027 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 21;
    t.tm_min = 4;
    t.tm_sec = 3;
    EXPECT_EQ(quiz::dateText(t), "01-05-2027");
    EXPECT_EQ(quiz::timeText(t), "21:04:03");

    MemoryScreen screen;
    screen.perform(quiz::bank::dateLine());
    screen.perform(quiz::bank::timeLine());
    // These steps take no time argument: the values expected here come from the MemoryScreen and
    // have nothing to do with t above.
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{"03-07-2026", "14:05:09", ""}));
}

}  // namespace
