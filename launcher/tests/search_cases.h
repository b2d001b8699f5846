#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace launcher::testing {

// What a file in a search case is.
enum class FileKind {
    Program,        // a stand-in for KESTO that records how it was started
    NotExecutable,  // that stand-in without permission to run (Linux only)
    NotLoadable,    // a text file under a program's name
};

// One case of the search order, the same on Linux and Windows. Names are written as on
// Linux: folders joined by '/', PATH entries by ':', and {T} for the test's folder; each
// platform's test spells them its own way (see spelled).
struct SearchCase {
    std::string name;
    std::vector<std::pair<std::string, FileKind>> files;  // relative to the test's folder
    std::string path;       // the PATH value
    std::string started;    // the file that must have run, relative to the test's folder
    std::string startedAs;  // the name it must have been started by
};
void PrintTo(const SearchCase& search, std::ostream* os);

// The cases: which candidate starts for a given set of files and PATH.
const std::vector<SearchCase>& searchCases();

// The case's name, for the names of the parameterised tests.
std::string searchCaseName(const ::testing::TestParamInfo<SearchCase>& info);

// The text with the Linux spelling of a case in another one: each ':' becomes
// `listSeparator` and each '/' becomes `directorySeparator`.
std::string spelled(std::string text, char listSeparator, char directorySeparator);

}  // namespace launcher::testing
