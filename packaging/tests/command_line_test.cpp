// The installed programs given each command line of the table: help, the version, and the
// refusal of what they do not know.
#include <gtest/gtest.h>

#include "command_line_cases.h"
#include "installed_files.h"
#include "installed_prefix.h"

namespace packaging {
namespace {

using ProgramAndCase = std::tuple<InstalledProgram, CommandLineCase>;

class CommandLineTest : public ::testing::TestWithParam<ProgramAndCase> {};

TEST_P(CommandLineTest, AnswersTheCommandLine) {
    const auto& [program, commandLine] = GetParam();
    expectCommandLineOutcome({program.name, {installed(program.path)}}, commandLine, "\n");
}

std::string testName(const ::testing::TestParamInfo<ProgramAndCase>& info) {
    return std::get<0>(info.param).name + "_" + caseName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Programs, CommandLineTest,
                         ::testing::Combine(::testing::ValuesIn(installedPrograms()),
                                            ::testing::ValuesIn(commandLineCases())),
                         testName);

}  // namespace
}  // namespace packaging
