#include <gtest/gtest.h>

#include <string>

#include "bank_text.h"

using namespace quiz::bank;
using quiz::Place;

namespace {

TEST(ComposedText, PartsAcrossRowsAreFilledToTheRowButTheLast) {
    EXPECT_EQ((acrossRows<"  A. one", "  B. two">), "  A. one" + std::string(72, ' ') + "  B. two");
    EXPECT_EQ((acrossRows<"a", "b", "c">), "a" + std::string(79, ' ') + "b" + std::string(79, ' ') + "c");
    EXPECT_EQ(acrossRows<"only">, "only");
}

TEST(ComposedText, APartAlreadyAsWideAsTheRowIsNotFilled) {
    constexpr Text full = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
    EXPECT_EQ((acrossRows<full, "b">), std::string(full) + "b");
}

TEST(ComposedText, IndentedAndJoined) {
    EXPECT_EQ((indented<3, "C. text">), "   C. text");
    EXPECT_EQ((indented<0, "C. text">), "C. text");
    constexpr Text answer = "ANSWER=";
    EXPECT_EQ((joined<" ", answer, " ">), " ANSWER= ");
}

TEST(StepLists, StepsBlanksAndLinesJoinInOrder) {
    constexpr quiz::StepList list = steps(clear(), lines("one", "two"), blanks(2), dateLine());
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].kind, quiz::StepKind::Clear);
    EXPECT_EQ(list[1].text, "one");
    EXPECT_EQ(list[2].text, "two");
    EXPECT_EQ(list[3].kind, quiz::StepKind::Line);
    EXPECT_EQ(list[4].text, "");
    EXPECT_EQ(list[5].kind, quiz::StepKind::DateLine);
    EXPECT_TRUE(blanks(0).empty());
}

TEST(StepLists, AListPastItsCapacityIsRefused) {
    EXPECT_THROW(blanks(static_cast<int>(quiz::StepList::capacity) + 1), std::length_error);
}

TEST(Questions, KeepNumberKeyAndLinesInTheOrderWritten) {
    constexpr quiz::QuestionItem q =
        question(7, "C", {both(" 7. stem"), shown(), printed("copy only"), keyLine(" ANSWER="), blankAfterAnswer(),
                          screenBlankInCopy()});
    EXPECT_EQ(q.number(), 7);
    EXPECT_EQ(q.key(), "C");
    ASSERT_EQ(q.lines().size(), 6u);
    const Place places[] = {Place::ScreenAndCopy, Place::Screen,      Place::Copy,
                            Place::KeyLine,       Place::AfterAnswer, Place::ScreenAfterCopy};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(q.lines()[i].place, places[i]) << i;
    EXPECT_EQ(q.lines()[0].text, " 7. stem");
    EXPECT_EQ(q.lines()[3].text, " ANSWER=");
}

}  // namespace
