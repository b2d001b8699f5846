#include <gtest/gtest.h>

#include <windows.h>

#include "terminal.h"

namespace {

// What the hand-back writes here: on standard error, which the death test reads.
constexpr std::string_view handedBack = "[handed back]";

// The program ends in a child of the test, whose standard error and exit code are read.
TEST(ConsoleEventDeathTest, CtrlCAndCtrlBreakHandBackThenEndWithTheStatusOfCtrlC) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const DWORD event : {DWORD{CTRL_C_EVENT}, DWORD{CTRL_BREAK_EVENT}}) {
        SCOPED_TRACE(event);
        EXPECT_EXIT(
            {
                platform::handBackOnSignals({platform::standardError(), handedBack, {}});
                platform::onConsoleEvent(event);
            },
            ::testing::ExitedWithCode(static_cast<int>(STATUS_CONTROL_C_EXIT)), "\\[handed back\\]");
    }
}

TEST(ConsoleEventDeathTest, TheClosingOfTheWindowHandsBackAndLeavesTheEndToTheSystem) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            platform::handBackOnSignals({platform::standardError(), handedBack, {}});
            const int handled = platform::onConsoleEvent(CTRL_CLOSE_EVENT);
            ExitProcess(handled ? 1u : 7u);
        },
        ::testing::ExitedWithCode(7), "\\[handed back\\]");
}

}  // namespace
