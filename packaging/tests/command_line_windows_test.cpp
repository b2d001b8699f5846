// The Windows programs under wine given each command line of the table; their answers end
// their lines with CR LF, the Windows text convention.
#include <gtest/gtest.h>

#include "command_line_cases.h"
#include "tested_program.h"

namespace packaging {
namespace {

std::vector<CommandLineProgram> windowsPrograms() {
    std::vector<CommandLineProgram> programs;
    for (const e2e::TestedProgram* program : e2e::testedPrograms())
        programs.push_back({program->table().name, {E2E_WINE_RUN, program->path}, true});
    programs.push_back({"launcher", {E2E_WINE_RUN, WINDOWS_LAUNCHER}, true});
    return programs;
}

using ProgramAndCase = std::tuple<CommandLineProgram, CommandLineCase>;

class WindowsCommandLineTest : public ::testing::TestWithParam<ProgramAndCase> {};

TEST_P(WindowsCommandLineTest, AnswersTheCommandLine) {
    const auto& [program, commandLine] = GetParam();
    expectCommandLineOutcome(program, commandLine, "\r\n");
}

std::string testName(const ::testing::TestParamInfo<ProgramAndCase>& info) {
    return std::get<0>(info.param).name + "_" + caseName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Programs, WindowsCommandLineTest,
                         ::testing::Combine(::testing::ValuesIn(windowsPrograms()),
                                            ::testing::ValuesIn(commandLineCases())),
                         testName);

}  // namespace
}  // namespace packaging
