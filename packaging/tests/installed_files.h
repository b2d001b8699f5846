#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace packaging {

// The package's name: its documentation folder and the launcher's folder are named after it.
inline const std::string packageName = "nursing-exams";

// One program as it installs, every path relative to the installation prefix.
struct InstalledProgram {
    std::string name;          // the program's name, as `man NAME` and `--version` give it
    std::string path;          // the executable
    std::string manualPage;    // its compressed manual page
    std::string desktopEntry;  // its menu entry; empty for none
};

// The eight programs: the seven section programs as commands, the launcher in the
// package's own folder.
const std::vector<InstalledProgram>& installedPrograms();

// The teacher's report of the results logs, a command with a command line of its own.
const InstalledProgram& reportProgram();

// The example of the lab's settings for every account, for /etc/profile.d.
inline const std::string labSettingsExample = "share/doc/" + packageName + "/examples/nursing-exams-lab.sh";

// Shows a program in test listings and messages by its name.
void PrintTo(const InstalledProgram& program, std::ostream* out);
// The program's name, for the names of tests run once per program.
std::string programName(const ::testing::TestParamInfo<InstalledProgram>& info);

// The package's overview page, nursing-exams(7).
inline const std::string overviewPage = "share/man/man7/" + packageName + ".7.gz";
// The menu file that places the menu folder in the Education menu, and the folder's entry.
inline const std::string menuFile = "etc/xdg/menus/applications-merged/" + packageName + ".menu";
inline const std::string menuDirectory = "share/desktop-directories/" + packageName + ".directory";
// The icon of the menu folder and of the section programs' entries.
inline const std::string iconFile = "share/icons/hicolor/scalable/apps/" + packageName + ".svg";

// Every file (not folder) that installs, sorted: the programs and the report, their pages
// and menu entries, the overview page, the menu folder and the icon, and the package's
// documents with the example of the lab's settings.
std::vector<std::string> expectedFiles();

// The version every program and the package carry.
inline const std::string projectVersion = PROJECT_VERSION;

// Why a tool the test needs is missing (with the Debian package that has it), or nothing
// when it is on the PATH.
std::optional<std::string> missingTool(const std::string& tool, const std::string& debianPackage);

// True when a missing tool fails the test rather than skipping it (CI is "true").
bool everyToolRequired();

}  // namespace packaging

// Skips the test with the reason when the tool is missing, or fails it when every tool is
// required.
#define REQUIRE_TOOL(tool, debianPackage)                                          \
    if (const auto missing = ::packaging::missingTool(tool, debianPackage)) {      \
        if (::packaging::everyToolRequired()) FAIL() << *missing;                   \
        GTEST_SKIP() << *missing;                                                  \
    }
