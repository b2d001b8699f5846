// The package's copyright file: Debian's machine-readable format, the MIT licence (Expat
// in Debian's list of licence names) with the same text as the source's LICENSE.
#include <gtest/gtest.h>

#include <sstream>

#include "installed_files.h"
#include "installed_prefix.h"
#include "temp_folder.h"

namespace packaging {
namespace {

const std::string copyrightFile = "share/doc/" + packageName + "/copyright";

// The licence's text in a copyright file's stand-alone License paragraph: its lines with
// the one leading blank taken off, and a line of a full stop read as an empty line.
std::string licenceText(const std::string& copyright) {
    const std::string heading = "\n\nLicense: Expat\n";
    const std::size_t start = copyright.find(heading);
    if (start == std::string::npos) return {};
    std::istringstream lines(copyright.substr(start + heading.size()));
    std::string text;
    for (std::string line; std::getline(lines, line) && line.rfind(' ', 0) == 0;)
        text += (line == " ." ? "" : line.substr(1)) + "\n";
    return text;
}

TEST(CopyrightTest, IsInDebiansMachineReadableFormat) {
    const std::string copyright = e2e::fileContent(installed(copyrightFile));
    EXPECT_EQ(copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0), 0u)
        << copyright;
    for (const char* field : {"\nUpstream-Name: nursing-exams\n", "\n\nFiles: *\nCopyright: 2026 The nursing-exams developers\nLicense: Expat\n"})
        EXPECT_NE(copyright.find(field), std::string::npos) << field << " in:\n" << copyright;
}

TEST(CopyrightTest, CarriesTheTextOfTheSourcesLicence) {
    const std::string licence = e2e::fileContent(SOURCE_LICENSE);
    ASSERT_EQ(licence.rfind("MIT License\n\nCopyright (c) 2026 The nursing-exams developers\n\n", 0), 0u) << licence;
    const std::string permission = licence.substr(licence.find("Permission is hereby granted"));
    EXPECT_EQ(licenceText(e2e::fileContent(installed(copyrightFile))), permission);
}

}  // namespace
}  // namespace packaging
