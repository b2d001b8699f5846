#include <gtest/gtest.h>

#include "run_command.h"

namespace launcher {
namespace {

TEST(FindEnvironmentValue, MatchesNamesWithoutRegardToCase) {
    const Environment environment{"HOME=/root", "path=/a:/b", "ComSpec=/bin/sh -e"};
    EXPECT_EQ(findEnvironmentValue(environment, "PATH"), "/a:/b");
    EXPECT_EQ(findEnvironmentValue(environment, "COMSPEC"), "/bin/sh -e");
    EXPECT_EQ(findEnvironmentValue(environment, "home"), "/root");
}

TEST(FindEnvironmentValue, NeedsTheWholeNameFollowedByEquals) {
    const Environment environment{"PATHX=/x", "PAT=/p", "PATH", "XPATH=/y"};
    EXPECT_EQ(findEnvironmentValue(environment, "PATH"), "");
}

TEST(FindEnvironmentValue, TakesTheFirstMatchAndTheWholeRestOfTheEntry) {
    const Environment environment{"PATH=a=b;c", "Path=/second"};
    EXPECT_EQ(findEnvironmentValue(environment, "PATH"), "a=b;c");
}

TEST(FindEnvironmentValue, GivesEmptyTextForMissingOrEmptyValues) {
    EXPECT_EQ(findEnvironmentValue({}, "PATH"), "");
    EXPECT_EQ(findEnvironmentValue({"PATH="}, "PATH"), "");
}

}  // namespace
}  // namespace launcher
