#include <gtest/gtest.h>

#include "memory_channels.h"
#include "text_screen.h"

using quiz::StepKind;
using quiz::testing::MemoryScreen;

namespace {

TEST(ScreenSettings, ColourSetupAndExitCallTheSettingsInOrder) {
    MemoryScreen screen;
    screen.perform(quiz::screenStep(StepKind::ColourSetup));
    screen.perform(quiz::screenStep(StepKind::Clear));
    screen.perform(quiz::screenStep(StepKind::ColourExit));
    EXPECT_EQ(screen.events(),
              (std::vector<std::string>{"setStartOption 0", "setWidth 80", "setDisplayMode 0 0 0",
                                        "setColours 4 3 5", "Clear", "setDisplayMode 0 1",
                                        "setColours 4 3 5"}));
}

TEST(ScreenClear, StartsAFreshScreenAtTheTopLeft) {
    MemoryScreen screen;
    screen.perform(quiz::screenStep(StepKind::NoBreak, "old"));
    screen.perform(quiz::screenStep(StepKind::Clear));
    EXPECT_EQ(screen.column(), 1);
    screen.perform(quiz::screenStep(StepKind::Line, "new"));
    EXPECT_EQ(screen.screens().size(), 2u);
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{"new", ""}));
}

TEST(ScreenRead, MarkerFollowsAPromptOnTheSameRowAndTheEntryComesBackAsTyped) {
    MemoryScreen screen({"maria", ""});
    screen.perform(quiz::screenStep(StepKind::NoBreak, " HELLO, What is your NAME"));
    EXPECT_EQ(screen.readLine(), "maria");
    EXPECT_EQ(screen.column(), 1);
    EXPECT_EQ(screen.readLine(), "");
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{" HELLO, What is your NAME? maria", "? ", ""}));
}

TEST(ScreenRead, AnEndedInputIsReported) {
    MemoryScreen screen;
    EXPECT_THROW(screen.readLine(), quiz::InputEnded);
}

TEST(DateAndTime, MonthDayYearAndTwentyFourHourTime) {
    std::tm t{};
    t.tm_year = 2027 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 21;
    t.tm_min = 4;
    t.tm_sec = 3;
    EXPECT_EQ(quiz::dateText(t), "01-05-2027");
    EXPECT_EQ(quiz::timeText(t), "21:04:03");

    MemoryScreen screen;
    screen.perform(quiz::screenStep(StepKind::DateLine));
    screen.perform(quiz::screenStep(StepKind::TimeLine));
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{"03-07-2026", "14:05:09", ""}));
}

}  // namespace
