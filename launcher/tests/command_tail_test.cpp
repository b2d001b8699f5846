#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_tail.h"

namespace launcher {
namespace {

struct TailCase {
    std::string tailText;
    std::string commandTail;
    std::string tailTextAfter;
};
void PrintTo(const TailCase& tail, std::ostream* os) { *os << ::testing::PrintToString(tail.tailText); }


class MakeCommandTailTest : public ::testing::TestWithParam<TailCase> {};

TEST_P(MakeCommandTailTest, GivesCountTextAndCarriageReturn) {
    std::string tailText = GetParam().tailText;
    EXPECT_EQ(makeCommandTail(tailText), GetParam().commandTail);
    EXPECT_EQ(tailText, GetParam().tailTextAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Tails, MakeCommandTailTest,
    ::testing::Values(
        TailCase{" AIDEXAM /L \r", std::string("\x0b AIDEXAM /L\r"), " AIDEXAM /L\r\r"},
        TailCase{"ABC  ", "\x03" "ABC\r", "ABC\r\r"},
        TailCase{"A B\rC ", "\x03" "A B\r", "A B\rC "},
        TailCase{"  \r", std::string("\x00\r", 2), "\r\r\r"},
        TailCase{"", std::string("\x00\r", 2), ""}));

TEST(CommandTail, CountsUpToTheFirstCarriageReturnWithoutTrimming) {
    EXPECT_EQ(commandTail("/C KESTO  AIDEXAM /L\r\r"), "\x14/C KESTO  AIDEXAM /L\r");
    EXPECT_EQ(commandTailText("\x14/C KESTO  AIDEXAM /L\r"), "/C KESTO  AIDEXAM /L");
}

TEST(SplitAtBlanks, DropsEmptyWords) {
    EXPECT_EQ(splitAtBlanks(" AIDEXAM /L"), (std::vector<std::string>{"AIDEXAM", "/L"}));
    EXPECT_EQ(splitAtBlanks("a  b\tc "), (std::vector<std::string>{"a", "b\tc"}));
    EXPECT_TRUE(splitAtBlanks("   ").empty());
}

}  // namespace
}  // namespace launcher
