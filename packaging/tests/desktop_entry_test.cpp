// The installed menu entries: valid, run in a terminal, starting the installed command,
// found by a search for "nursing", with the package's icon, and in no category of their
// own (the menu folder holds them; see menu_folder_test.cpp).
#include <gtest/gtest.h>

#include <sstream>

#include "command_run.h"
#include "installed_files.h"
#include "installed_prefix.h"
#include "temp_folder.h"

namespace packaging {
namespace {

std::vector<InstalledProgram> programsWithEntries() {
    std::vector<InstalledProgram> programs;
    for (const InstalledProgram& program : installedPrograms())
        if (!program.desktopEntry.empty()) programs.push_back(program);
    return programs;
}

// The value of a key in the entry's main group; empty when it is missing.
std::string valueOf(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return {};
}

class DesktopEntryTest : public ::testing::TestWithParam<InstalledProgram> {};

TEST_P(DesktopEntryTest, IsValid) {
    REQUIRE_TOOL("desktop-file-validate", "desktop-file-utils");
    const CommandRun run = runCommand({"desktop-file-validate", installed(GetParam().desktopEntry)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out + run.err, "");
}

TEST_P(DesktopEntryTest, StartsTheInstalledCommandInATerminal) {
    const std::string entry = e2e::fileContent(installed(GetParam().desktopEntry));
    EXPECT_EQ(valueOf(entry, "Type"), "Application");
    EXPECT_EQ(valueOf(entry, "Exec"), GetParam().name);
    EXPECT_TRUE(e2e::exists(installed("bin/" + valueOf(entry, "Exec")))) << entry;
    EXPECT_EQ(valueOf(entry, "Terminal"), "true");
    EXPECT_NE(valueOf(entry, "Name"), "");
}

TEST_P(DesktopEntryTest, IsFoundByASearchForNursingAndShowsThePackagesIcon) {
    const std::string entry = e2e::fileContent(installed(GetParam().desktopEntry));
    EXPECT_NE(valueOf(entry, "Comment").find("nursing"), std::string::npos) << entry;
    // An icon theme finds a scalable icon of that name in the hicolor theme.
    EXPECT_TRUE(e2e::exists(installed("share/icons/hicolor/scalable/apps/" + valueOf(entry, "Icon") + ".svg")))
        << entry;
}

TEST_P(DesktopEntryTest, NamesNoCategorySoThatItStandsOnlyInTheMenuFolder) {
    const std::string entry = e2e::fileContent(installed(GetParam().desktopEntry));
    EXPECT_EQ(entry.find("\nCategories="), std::string::npos) << entry;
}

INSTANTIATE_TEST_SUITE_P(Programs, DesktopEntryTest, ::testing::ValuesIn(programsWithEntries()), programName);

}  // namespace
}  // namespace packaging
