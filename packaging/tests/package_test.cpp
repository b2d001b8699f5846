// The Debian package that `cpack -G DEB` makes (built once per test run by the
// package_build test): its control fields, its files, lintian's verdict, and programs that
// run from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "command_run.h"
#include "installed_files.h"
#include "temp_folder.h"

namespace packaging {
namespace {

namespace fs = std::filesystem;

// The one package in the package folder; empty when there is none.
std::string builtPackage() {
    std::vector<std::string> found;
    if (fs::is_directory(PACKAGE_FOLDER))
        for (const auto& entry : fs::directory_iterator(PACKAGE_FOLDER))
            if (entry.path().extension() == ".deb") found.push_back(entry.path().string());
    return found.size() == 1 ? found.front() : std::string();
}

class PackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        deb = builtPackage();
        if (!deb.empty()) return;
        const std::string why = std::string("no single Debian package in ") + PACKAGE_FOLDER +
                                "; the package_build test says why";
        if (everyToolRequired()) FAIL() << why;
        GTEST_SKIP() << why;
    }
    // One control field of the package.
    std::string field(const std::string& name) const {
        const CommandRun run = runCommand({"dpkg-deb", "-f", deb, name});
        return run.out.empty() ? run.out : run.out.substr(0, run.out.size() - 1);
    }

    std::string deb;
};

TEST_F(PackageTest, LintianReportsNoError) {
    REQUIRE_TOOL("lintian", "lintian");
    const CommandRun run = runCommand({"lintian", "--tag-display-limit", "0", deb}, std::chrono::seconds(280));
    std::istringstream lines(run.out);
    std::vector<std::string> errors;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("E: ", 0) == 0) errors.push_back(line);
    EXPECT_EQ(errors, std::vector<std::string>{}) << run.out;
    // Status 2 is lintian failing to check the package at all.
    EXPECT_NE(run.status, 2) << run.out << run.err;
    // Warnings and notes are shown for the reader, not judged here.
    std::cout << run.out;
}

TEST_F(PackageTest, ControlFieldsSayWhatALabNeeds) {
    EXPECT_EQ(field("Package"), packageName);
    EXPECT_EQ(field("Version"), projectVersion);
    EXPECT_EQ(field("Section"), "education");
    EXPECT_EQ(field("Recommends"), "cups-client");
    // libstdc++ and libgcc are linked in: the C library is the only shared one left.
    EXPECT_TRUE(std::regex_match(field("Depends"), std::regex(R"(libc6 \(>= [0-9.]+\))"))) << field("Depends");
    const std::string description = field("Description");
    std::istringstream lines(description);
    std::string synopsis;
    std::getline(lines, synopsis);
    EXPECT_FALSE(synopsis.empty());
    int extendedLines = 0;
    for (std::string line; std::getline(lines, line);) ++extendedLines;
    EXPECT_GE(extendedLines, 2) << description;
}

TEST_F(PackageTest, HoldsExactlyTheFilesThatInstallOwnedByRoot) {
    const CommandRun run = runCommand({"dpkg-deb", "-c", deb});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<std::string> files;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string mode, owner, size, date, time, path;
        words >> mode >> owner >> size >> date >> time >> path;
        EXPECT_EQ(owner, "root/root") << line;
        if (mode[0] == 'd') {
            EXPECT_EQ(mode, "drwxr-xr-x") << line;
            continue;
        }
        // Below /usr as below an installation's prefix; the menu file in /etc, which an
        // installation puts in PREFIX/etc.
        if (path.rfind("./etc/xdg/", 0) == 0) {
            files.push_back(path.substr(2));
        } else {
            ASSERT_EQ(path.rfind("./usr/", 0), 0u) << line;
            files.push_back(path.substr(6));
        }
        const bool program = files.back().rfind("bin/", 0) == 0 || files.back().rfind("libexec/", 0) == 0;
        EXPECT_EQ(mode, program ? "-rwxr-xr-x" : "-rw-r--r--") << line;
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, expectedFiles());
}

TEST_F(PackageTest, TheMenuFileIsItsOneConfigurationFile) {
    const CommandRun run = runCommand({"dpkg-deb", "-I", deb, "conffiles"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "/" + menuFile + "\n");
}

TEST_F(PackageTest, EveryProgramInThePackageRunsAndCarriesThePackagesVersion) {
    const e2e::TempFolder root("package-root");
    const CommandRun unpacked = runCommand({"dpkg-deb", "-x", deb, root.path()});
    ASSERT_EQ(unpacked.status, 0) << unpacked.err;
    const std::string version = field("Version");
    std::vector<InstalledProgram> programs = installedPrograms();
    programs.push_back(reportProgram());
    for (const InstalledProgram& program : programs) {
        const CommandRun run = runCommand({root / ("usr/" + program.path), "--version"});
        EXPECT_EQ(run.status, 0) << program.name;
        EXPECT_EQ(run.out, program.name + " " + version + "\n");
    }
}

}  // namespace
}  // namespace packaging
