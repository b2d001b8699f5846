// The menu folder of the seven tests: a valid directory entry, a well-formed menu file
// that places the folder in the Education menu and holds exactly the installed entries,
// and the icon they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "command_run.h"
#include "installed_files.h"
#include "installed_prefix.h"
#include "temp_folder.h"

namespace packaging {
namespace {

// The text of each node the XPath expression selects in the installed menu file, one a line.
std::vector<std::string> menuValues(const std::string& expression) {
    const CommandRun run = runCommand({"xmllint", "--nonet", "--xpath", expression, installed(menuFile)});
    EXPECT_EQ(run.status, 0) << expression << ": " << run.err;
    std::vector<std::string> values;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) values.push_back(line);
    return values;
}

const std::string folderMenu = "/Menu[Name='Applications']/Menu[Name='Education']/Menu[Name='Nursing exams']";

TEST(MenuFolderTest, TheDirectoryEntryIsValid) {
    REQUIRE_TOOL("desktop-file-validate", "desktop-file-utils");
    const CommandRun run = runCommand({"desktop-file-validate", installed(menuDirectory)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out + run.err, "");
    const std::string entry = e2e::fileContent(installed(menuDirectory));
    EXPECT_NE(entry.find("\nType=Directory\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=" + packageName + "\n"), std::string::npos) << entry;
}

TEST(MenuFolderTest, TheMenuFileAndTheIconAreWellFormed) {
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    for (const std::string& file : {menuFile, iconFile}) {
        const CommandRun run = runCommand({"xmllint", "--nonet", "--noout", installed(file)});
        EXPECT_EQ(run.status, 0) << file;
        EXPECT_EQ(run.err, "") << file;
    }
}

TEST(MenuFolderTest, TheFolderInTheEducationMenuHoldsEveryInstalledEntryAndNothingElse) {
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    const std::vector<std::string> directory = menuValues(folderMenu + "/Directory/text()");
    ASSERT_EQ(directory.size(), 1u);
    // The menu finds the folder's entry by its file name in a desktop-directories folder.
    EXPECT_EQ("share/desktop-directories/" + directory[0], menuDirectory);
    // A desktop entry's id is its file name below an applications folder.
    std::vector<std::string> entries;
    for (const InstalledProgram& program : installedPrograms())
        if (!program.desktopEntry.empty()) entries.push_back(program.desktopEntry.substr(program.desktopEntry.rfind('/') + 1));
    std::vector<std::string> included = menuValues(folderMenu + "/Include/Filename/text()");
    std::sort(entries.begin(), entries.end());
    std::sort(included.begin(), included.end());
    EXPECT_EQ(included, entries);
    // The folder holds only what it includes by name: nothing else is taken in or left out.
    EXPECT_EQ(menuValues("count(//Include/*[not(self::Filename)] | //Exclude)"), std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace packaging
