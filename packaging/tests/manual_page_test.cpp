// The installed manual pages: `man NAME` finds each program's page, and every page renders
// without a warning and holds the sections a reader looks for.
#include <gtest/gtest.h>

#include "command_run.h"
#include "installed_files.h"
#include "installed_prefix.h"
#include "temp_folder.h"

namespace packaging {
namespace {

class ManualPageTest : public ::testing::TestWithParam<InstalledProgram> {
protected:
    // The page's roff source, decompressed into a file of the test's own.
    std::string source() {
        // With -c gzip writes to standard output, so the installed page stays as it is and its
        // text arrives in unpacked.out.
        const CommandRun unpacked = runCommand({"gzip", "-dc", installed(GetParam().manualPage)});
        // A helper that returns a value cannot use the ASSERT macros; the exception makes
        // GoogleTest fail the test instead.
        if (unpacked.status != 0) throw std::runtime_error("gzip -dc failed: " + unpacked.err);
        const std::string file = folder / (GetParam().name + ".man");
        e2e::writeFile(file, unpacked.out);
        return file;
    }
    // A member rather than a local of source(), so that the unpacked file still exists when groff
    // or the test reads it.
    e2e::TempFolder folder{"manual-page"};
};

TEST_P(ManualPageTest, RendersWithoutAWarning) {
    REQUIRE_TOOL("groff", "groff-base");
    // With -z groff formats the page but prints nothing, and -ww turns on all its warnings, so
    // whatever reaches standard error is a complaint about the page.
    const CommandRun run = runCommand({"groff", "-man", "-ww", "-z", source()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

TEST_P(ManualPageTest, ManFindsThePageByTheProgramsName) {
    REQUIRE_TOOL("man", "man-db");
    // -M replaces the manual search path, so a page installed on the system cannot stand in for
    // this one; -w prints the page's path instead of showing it.
    const CommandRun run = runCommand({"man", "-M", installed("share/man"), "-w", GetParam().name});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, installed(GetParam().manualPage) + "\n");
}

TEST_P(ManualPageTest, HoldsTheSectionsAReaderLooksFor) {
    const std::string page = e2e::fileContent(source());
    // Only section programs have a menu entry. The launcher and the report both lack one, so the
    // report is told apart by its name and the launcher is what remains.
    const bool sectionProgram = !GetParam().desktopEntry.empty();
    const bool report = GetParam().name == reportProgram().name;
    // Each text: a heading, the name line, or words the page must hold.
    std::vector<std::string> expected{
        ".SH NAME\n" + GetParam().name + " \\- ", ".SH SYNOPSIS\n", ".SH DESCRIPTION\n", ".SH OPTIONS\n",
        ".SH ENVIRONMENT\n", ".SH FILES\n", ".SH EXIT STATUS\n", ".SH SEE ALSO\n", "\\-\\-help", "\\-\\-version",
    };
    if (sectionProgram) {
        for (const char* word : {"PATH", "CUPS_SERVER", "LPDEST", "PRINTER", "NO_COLOR", "TERM", ".BR lp (1)", "six wrong",
                                 "NURSING_EXAMS_COPY_DIR", "NURSING_EXAMS_RESULTS"})
            expected.push_back(word);
        expected.push_back(GetParam().name + ".prn");
        for (const char* word : {"XDG_STATE_HOME", "nursing-exams/results.csv", "%25", "%20", "account", "answers"})
            expected.push_back(word);
    } else if (report) {
        for (const char* word : {"NURSING_EXAMS_RESULTS", "\\-\\-html", "\\-\\-csv", "\\-\\-since", "\\-\\-program",
                                 ".BR nursing-exams (7)", "%25"})
            expected.push_back(word);
    } else {
        for (const char* word : {"PATH", "COMSPEC", "KESTO", "/usr/libexec/nursing-exams/launcher"})
            expected.push_back(word);
    }
    // EXPECT rather than ASSERT, so one run names every text the page lacks.
    for (const std::string& text : expected)
        EXPECT_NE(page.find(text), std::string::npos) << "the page has no \"" << text << "\":\n" << page;
}

INSTANTIATE_TEST_SUITE_P(Programs, ManualPageTest, ::testing::ValuesIn(installedPrograms()), programName);
// Test names take no hyphen.
INSTANTIATE_TEST_SUITE_P(Report, ManualPageTest, ::testing::Values(reportProgram()),
                         [](const ::testing::TestParamInfo<InstalledProgram>&) { return std::string("report"); });

}  // namespace
}  // namespace packaging
