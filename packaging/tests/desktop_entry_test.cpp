// The installed menu entries: valid, in the Education category, run in a terminal, and
// starting the installed command.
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

TEST_P(DesktopEntryTest, StartsTheInstalledCommandInATerminalFromTheEducationMenu) {
    const std::string entry = e2e::fileContent(installed(GetParam().desktopEntry));
    EXPECT_EQ(valueOf(entry, "Type"), "Application");
    EXPECT_EQ(valueOf(entry, "Exec"), GetParam().name);
    EXPECT_TRUE(e2e::exists(installed("bin/" + valueOf(entry, "Exec")))) << entry;
    EXPECT_EQ(valueOf(entry, "Terminal"), "true");
    EXPECT_NE((";" + valueOf(entry, "Categories")).find(";Education;"), std::string::npos) << entry;
    EXPECT_NE(valueOf(entry, "Name"), "");
}

INSTANTIATE_TEST_SUITE_P(Programs, DesktopEntryTest, ::testing::ValuesIn(programsWithEntries()), programName);

}  // namespace
}  // namespace packaging
