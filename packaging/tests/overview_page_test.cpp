// The overview page nursing-exams(7): it renders without a warning, `man` finds it, it
// tells a lab what it needs, and `man -k nursing` lists it with every section program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "command_run.h"
#include "installed_files.h"
#include "installed_prefix.h"
#include "temp_folder.h"

namespace packaging {
namespace {

class OverviewPageTest : public ::testing::Test {
protected:
    // The page's roff source, decompressed into a file of the test's own.
    std::string source() {
        const CommandRun unpacked = runCommand({"gzip", "-dc", installed(overviewPage)});
        if (unpacked.status != 0) throw std::runtime_error("gzip -dc failed: " + unpacked.err);
        const std::string file = folder / "overview.man";
        e2e::writeFile(file, unpacked.out);
        return file;
    }
    e2e::TempFolder folder{"overview-page"};
};

TEST_F(OverviewPageTest, RendersWithoutAWarning) {
    REQUIRE_TOOL("groff", "groff-base");
    const CommandRun run = runCommand({"groff", "-man", "-ww", "-z", source()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

TEST_F(OverviewPageTest, ManFindsItInSectionSeven) {
    REQUIRE_TOOL("man", "man-db");
    const CommandRun run = runCommand({"man", "-M", installed("share/man"), "-w", "7", packageName});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, installed(overviewPage) + "\n");
}

TEST_F(OverviewPageTest, TellsALabWhatItNeeds) {
    const std::string page = e2e::fileContent(source());
    std::vector<std::string> expected{
        ".SH NAME\n" + packageName + " \\- ", ".SH PROGRAMS\n", ".SH STARTING A TEST\n", ".SH LAB SETTINGS\n",
        ".SH FILES\n", ".SH REMOVING THE PACKAGE\n", ".SH SEE ALSO\n",
        "LPDEST", "PRINTER", "CUPS_SERVER", "NURSING_EXAMS_RESULTS", "NURSING_EXAMS_COPY_DIR", "NO_COLOR",
        "lpstat \\-d", "lpoptions \\-d", "PROGRAM.prn", "ISO 8601", "advisory lock",
        "apt remove " + packageName, "apt purge " + packageName, "MIT licence",
        "/etc/xdg/menus/applications\\-merged/" + packageName + ".menu",
        // The shared folder of a lab's group, the example of the settings, and the report.
        "install \\-d \\-m 2770 \\-g", "/usr/share/doc/" + packageName + "/examples/nursing\\-exams\\-lab.sh",
        "/etc/profile.d/", "XDG_STATE_HOME", ".BR nursing-exams-report (1)",
    };
    for (const InstalledProgram& program : installedPrograms()) {
        if (program.desktopEntry.empty()) continue;
        // Listed with its series and section, and referred to.
        expected.push_back(".TP\n.B " + program.name + "\nThe ");
        expected.push_back(".BR " + program.name + " (1),\n");
    }
    for (const std::string& text : expected)
        EXPECT_NE(page.find(text), std::string::npos) << "the page has no \"" << text << "\":\n" << page;
}

// The page names of `man -k` output lines such as "aidexam1 (1) - ...", sorted.
std::vector<std::string> pageNames(const std::string& listing) {
    std::vector<std::string> names;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) names.push_back(line.substr(0, line.find(' ')));
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(OverviewPageTest, ASearchForNursingFindsItAndEverySectionProgram) {
    REQUIRE_TOOL("mandb", "man-db");
    // The index goes to a folder of the test's own, named in a configuration file of its own,
    // so that neither the installed tree nor the machine's index is touched.
    const std::string manuals = installed("share/man");
    const std::string index = folder / "index";
    e2e::writeFile(folder / "man.conf", "MANDB_MAP " + manuals + " " + index + "\n");
    std::filesystem::create_directories(index);
    const CommandRun built = runCommand({"mandb", "-C", folder / "man.conf", "-q", manuals});
    ASSERT_EQ(built.status, 0) << built.out << built.err;
    const CommandRun search =
        runCommand({"env", "MANPATH=" + manuals, "LANG=C", "man", "-C", folder / "man.conf", "-k", "nursing"});
    EXPECT_EQ(search.status, 0) << search.err;
    std::vector<std::string> expected{packageName, reportProgram().name};
    for (const InstalledProgram& program : installedPrograms())
        if (!program.desktopEntry.empty()) expected.push_back(program.name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(pageNames(search.out), expected) << search.out;
}

}  // namespace
}  // namespace packaging
