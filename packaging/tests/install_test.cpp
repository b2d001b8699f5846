// `cmake --install` into a temporary prefix: exactly the package's files, and installed
// programs that run from there as a student starts them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <utility>

#include "command_run.h"
#include "expected_output.h"
#include "installed_files.h"
#include "installed_prefix.h"
#include "program_tables.h"
#include "program_test.h"
#include "screen_expectations.h"

namespace packaging {
namespace {

namespace fs = std::filesystem;

// Every file (not folder) below the prefix, relative to it, sorted.
std::vector<std::string> filesBelow(const std::string& prefix) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(prefix))
        if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), prefix).string());
    std::sort(files.begin(), files.end());
    return files;
}

unsigned modeOf(const std::string& path) {
    struct stat status{};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

TEST(InstallTest, InstallsThePackagesFilesAndNothingElseOfTheBuild) {
    const std::vector<std::string> expected = expectedFiles();
    EXPECT_EQ(filesBelow(installedPrefix()), expected);
    for (const InstalledProgram& program : installedPrograms())
        EXPECT_EQ(modeOf(installed(program.path)), 0755u) << program.path;
    EXPECT_EQ(modeOf(installed(reportProgram().path)), 0755u);
    for (const std::string& file : expected) {
        const bool program = file.rfind("bin/", 0) == 0 || file.rfind("libexec/", 0) == 0;
        if (!program) {
            EXPECT_EQ(modeOf(installed(file)), 0644u) << file;
        }
    }
}

// An installed program in the end-to-end tests' pseudo-terminal, in a fresh folder of its
// own with an empty tool folder as its PATH. What the program must find in its folder is put
// there before start() starts it.
class InstalledProgramRun {
public:
    e2e::StudentTerminal& start(const std::string& relativePath, std::vector<std::string> arguments) {
        e2e::Launch launch;
        launch.program = installed(relativePath);
        launch.arguments = std::move(arguments);
        launch.workingFolder = work.path();
        launch.environment = {"PATH=" + tools.path(), "HOME=" + work.path(), "TERM=xterm-256color", "LANG=C"};
        terminal = std::make_unique<e2e::StudentTerminal>(launch);
        return *terminal;
    }
    // A KESTO.com in the program's folder, where the launcher looks first: it runs `script`.
    void placeKesto(const std::string& script) { e2e::writeFile(work / "KESTO.com", "#!/bin/sh\n" + script, 0755); }

    e2e::TempFolder work{"install-work"};    // the program's current folder and HOME
    e2e::TempFolder tools{"install-tools"};  // its PATH
    std::unique_ptr<e2e::StudentTerminal> terminal;
};

TEST(InstallTest, AnInstalledProgramTakesAWholePass) {
    const program_table::ProgramTable& table = program_table::aidexam1Table();
    InstalledProgramRun run;
    e2e::StudentTerminal& terminal = run.start("bin/aidexam1", {});
    const std::vector<int> wrong{3, 14};
    e2e::takeTest(terminal, e2e::answersMissing(table, wrong));
    EXPECT_TRUE(e2e::showsOnly(terminal.screen(), 1, e2e::resultScreen(table, e2e::studentName, 18, 2)));
    EXPECT_TRUE(e2e::showsColours(terminal.screen(), e2e::layout::coloursOf(table)));

    terminal.enter("N");
    terminal.waitForEntry();
    EXPECT_TRUE(e2e::showsRows(terminal.screen(), e2e::layout::startRow(table),
                               {table.startLines[0], table.startLines[1], "? "}));
    terminal.enter("X");
    EXPECT_EQ(terminal.waitForExit(), 0);
}

// The rows of the screen down to its last row with text.
std::vector<std::string> rowsWithText(const e2e::EmulatedScreen& screen) {
    std::vector<std::string> rows = screen.rowTexts();
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

class OptionTest : public ::testing::TestWithParam<InstalledProgram> {};

TEST_P(OptionTest, HelpPrintsAUsageAndEndsBeforeAnythingStarts) {
    const InstalledProgram& program = GetParam();
    InstalledProgramRun run;
    // The launcher would start this KESTO from its current folder, were --help ignored.
    run.placeKesto("touch started\n");
    run.start(program.path, {"--help"});
    // Ending by itself, with no key typed, shows that no screen of the program was reached.
    EXPECT_EQ(run.terminal->waitForExit(), 0);
    const std::vector<std::string> rows = rowsWithText(run.terminal->screen());
    ASSERT_GE(rows.size(), 3u) << run.terminal->screen().dump();
    EXPECT_EQ(rows[0], "Usage: " + program.name + " [--help | --version]");
    const auto mentions = [&rows](const std::string& text) {
        return std::any_of(rows.begin(), rows.end(), [&text](const std::string& row) {
            return row.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(mentions("  -h, --help ")) << run.terminal->screen().dump();
    EXPECT_TRUE(mentions("  --version ")) << run.terminal->screen().dump();
    EXPECT_TRUE(mentions("See " + program.name + "(1).")) << run.terminal->screen().dump();
    EXPECT_TRUE(e2e::showsColours(run.terminal->screen(), e2e::Colours::TerminalDefault));
    EXPECT_FALSE(e2e::exists(run.work / "started"));
}

TEST_P(OptionTest, VersionPrintsTheNameAndTheProjectsVersion) {
    const InstalledProgram& program = GetParam();
    InstalledProgramRun run;
    run.placeKesto("touch started\n");
    run.start(program.path, {"--version"});
    EXPECT_EQ(run.terminal->waitForExit(), 0);
    EXPECT_TRUE(e2e::showsOnly(run.terminal->screen(), 1, {program.name + " " + projectVersion}));
    EXPECT_FALSE(e2e::exists(run.work / "started"));
}

INSTANTIATE_TEST_SUITE_P(Programs, OptionTest, ::testing::ValuesIn(installedPrograms()), programName);

// Which of the two options a command line asks for, in a section program and in the
// launcher (each has its own reading of the command line).
struct OptionCase {
    std::string name;                    // names the case
    std::string program;                 // path relative to the prefix
    std::vector<std::string> arguments;  // the command line after the program's name
    std::string firstRow;                // what the screen's first row shows
};

const std::vector<OptionCase> optionCases{
    {"SectionVersionFirst", "bin/wardexam1", {"--version", "--help"}, "wardexam1 " + projectVersion},
    {"SectionHelpFirst", "bin/wardexam1", {"--help", "--version"}, "Usage: wardexam1 [--help | --version]"},
    {"LauncherVersionFirst", "libexec/nursing-exams/launcher", {"--version", "--help"}, "launcher " + projectVersion},
    {"LauncherHelpFirst", "libexec/nursing-exams/launcher", {"--help", "--version"}, "Usage: launcher [--help | --version]"},
};

void PrintTo(const OptionCase& optionCase, std::ostream* out) { *out << optionCase.name; }

class FirstOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(FirstOptionTest, TheFirstOfTheTwoOptionsDecides) {
    InstalledProgramRun run;
    run.start(GetParam().program, GetParam().arguments);
    EXPECT_EQ(run.terminal->waitForExit(), 0);
    EXPECT_EQ(run.terminal->screen().row(1), GetParam().firstRow);
}

std::string caseName(const ::testing::TestParamInfo<OptionCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(CommandLines, FirstOptionTest, ::testing::ValuesIn(optionCases), caseName);

TEST(InstallTest, TheInstalledReportAnswersItsCommandLineAndReadsALog) {
    const std::string report = installed(reportProgram().path);
    const CommandRun version = runCommand({report, "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, reportProgram().name + " " + projectVersion + "\n");
    const CommandRun help = runCommand({report, "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: nursing-exams-report [OPTION]... [LOG]...\n")) << help.out;
    EXPECT_NE(help.out.find("See nursing-exams-report(1)."), std::string::npos) << help.out;

    const e2e::TempFolder folder("install-report");
    e2e::writeFile(folder / "results.csv", "ended,program,name,right,wrong,result,missed\r\n"
                                           "2026-03-09T09:20:00+01:00,aidexam1,\"Ann\",18,2,PASSED,3 14\r\n");
    const CommandRun read = runCommand({report, folder / "results.csv"});
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_TRUE(read.out.starts_with("Class report: 1 pass in 1 log, from 2026-03-09 09:20 to 2026-03-09 09:20.\n"))
        << read.out;
}

TEST(InstallTest, TheInstalledLauncherStartsKesto) {
    InstalledProgramRun run;
    run.placeKesto("echo \"$@\" > started\n");
    run.start("libexec/nursing-exams/launcher", {});
    EXPECT_EQ(run.terminal->waitForExit(), 0);
    EXPECT_EQ(run.terminal->screen().row(1), "   Loading Files please wait ...............");
    EXPECT_EQ(e2e::fileContent(run.work / "started"), "AIDEXAM /L\n");
}

}  // namespace
}  // namespace packaging
