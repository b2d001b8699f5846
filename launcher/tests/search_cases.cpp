#include "search_cases.h"

namespace launcher::testing {

void PrintTo(const SearchCase& search, std::ostream* os) { *os << search.name; }

const std::vector<SearchCase>& searchCases() {
    static const std::vector<SearchCase> cases{
        SearchCase{"ComBeforeExe",
                   {{"cwd/KESTO.exe", FileKind::Program}, {"cwd/KESTO.com", FileKind::Program}},
                   "",
                   "cwd/KESTO.com",
                   "KESTO.com"},
        SearchCase{"CurrentFolderFirst",
                   {{"a/KESTO.com", FileKind::Program}, {"cwd/KESTO.exe", FileKind::Program}},
                   "{T}/a",
                   "cwd/KESTO.exe",
                   "KESTO.exe"},
        SearchCase{"PathEntriesInOrder",
                   {{"b/KESTO.exe", FileKind::Program}, {"c/KESTO.com", FileKind::Program}},
                   "{T}/a:{T}/b:{T}/c",
                   "b/KESTO.exe",
                   "{T}/b/KESTO.exe"},
        SearchCase{"TrailingSlashAddsNoSecond",
                   {{"a/KESTO.com", FileKind::Program}},
                   "{T}/a/",
                   "a/KESTO.com",
                   "{T}/a/KESTO.com"},
        SearchCase{"EmptyEntriesMoveOn",
                   {{"b/KESTO.com", FileKind::Program}},
                   "::{T}/b",
                   "b/KESTO.com",
                   "{T}/b/KESTO.com"},
        // Only a full stop in the file's own name is an extension: a folder such as
        // ~/.local/bin or /opt/tool-1.2/bin is searched like any other.
        SearchCase{"FullStopInAFolderNameGetsTheExtensions",
                   {{"app.v2/KESTO.com", FileKind::Program}, {"b/KESTO.exe", FileKind::Program}},
                   "{T}/app.v2:{T}/b",
                   "app.v2/KESTO.com",
                   "{T}/app.v2/KESTO.com"},
        SearchCase{"FullStopInAFolderNameStartsNoPlainName",
                   {{"app.v2/KESTO", FileKind::Program}, {"app.v2/KESTO.exe", FileKind::Program}},
                   "{T}/app.v2",
                   "app.v2/KESTO.exe",
                   "{T}/app.v2/KESTO.exe"},
        SearchCase{"BatInAFolderNameIsNoBatchFile",
                   {{"tools.Bat/KESTO", FileKind::Program},
                    {"tools.Bat/KESTO.com", FileKind::Program},
                    {"b/KESTO.exe", FileKind::Program}},
                   "{T}/tools.Bat:{T}/b",
                   "tools.Bat/KESTO.com",
                   "{T}/tools.Bat/KESTO.com"},
        SearchCase{"NotExecutableMovesOn",
                   {{"cwd/KESTO.com", FileKind::NotExecutable}, {"cwd/KESTO.exe", FileKind::Program}},
                   "",
                   "cwd/KESTO.exe",
                   "KESTO.exe"},
        SearchCase{"NotLoadableMovesOn",
                   {{"cwd/KESTO.com", FileKind::NotLoadable}, {"a/KESTO.com", FileKind::Program}},
                   "{T}/a",
                   "a/KESTO.com",
                   "{T}/a/KESTO.com"}
    };
    return cases;
}

std::string searchCaseName(const ::testing::TestParamInfo<SearchCase>& info) { return info.param.name; }

std::string spelled(std::string text, char listSeparator, char directorySeparator) {
    for (char& c : text) {
        if (c == ':') c = listSeparator;
        else if (c == '/') c = directorySeparator;
    }
    return text;
}

}  // namespace launcher::testing
