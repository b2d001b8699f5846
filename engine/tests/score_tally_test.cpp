#include <gtest/gtest.h>

#include "score_tally.h"

using quiz::ScoreTally;

namespace {

TEST(ScoreTally, EachAnswerSetsOnlyItsOwnFlag) {
    ScoreTally tally;
    tally.reset(81, 100);
    tally.recordWrong(81);
    tally.recordRight(82);
    tally.recordWrong(100);
    EXPECT_EQ(tally.right(), 1);
    EXPECT_EQ(tally.wrong(), 2);
    EXPECT_TRUE(tally.missed(81));
    EXPECT_FALSE(tally.missed(82));
    EXPECT_TRUE(tally.missed(100));
    EXPECT_FALSE(tally.missed(1));  // indexed by number, not by position
    tally.recordRight(81);
    EXPECT_FALSE(tally.missed(81));
}

TEST(ScoreTally, ResetClearsCountsAndTheRangeOnly) {
    ScoreTally tally;
    tally.reset(1, 100);
    tally.recordWrong(5);
    tally.recordWrong(30);
    tally.recordRight(6);
    tally.reset(21, 40);
    EXPECT_EQ(tally.right(), 0);
    EXPECT_EQ(tally.wrong(), 0);
    EXPECT_FALSE(tally.missed(30));
    EXPECT_TRUE(tally.missed(5));
}

TEST(ScoreTally, SixWrongPassSevenFail) {
    const struct {
        int wrong;
        bool failed;
    } cases[] = {{0, false}, {6, false}, {7, true}, {20, true}};
    for (const auto& c : cases) {
        ScoreTally tally;
        tally.reset(1, 20);
        for (int n = 1; n <= 20; ++n) {
            if (n <= c.wrong)
                tally.recordWrong(n);
            else
                tally.recordRight(n);
        }
        EXPECT_EQ(tally.failed(), c.failed) << c.wrong;
        EXPECT_EQ(tally.right() + tally.wrong(), 20);
    }
}

TEST(ScoreTally, NumbersOutsideTheTableAreRefused) {
    ScoreTally tally;
    EXPECT_THROW(tally.recordWrong(101), std::out_of_range);
    EXPECT_THROW(tally.recordRight(-1), std::out_of_range);
}

}  // namespace
