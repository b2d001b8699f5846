// The Windows copy file, under wine: a copy goes on a line of its own, only into a regular
// file, and a name that stands for something else says what that is. Links and a file the
// user may append to but not read are checked on Linux only: wine shows a Linux link as
// what it points to, and runs here as root, where permissions do not bite.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "printer_channel.h"

namespace fs = std::filesystem;
using quiz::FileProblem;

namespace {

const std::string job = "Maria         GOT,\r\n 20 \r\n";

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What save said, as one text: "saved" or the problem.
std::string described(const std::optional<FileProblem>& problem) {
    if (!problem) return "saved";
    switch (problem->kind) {
    case FileProblem::Kind::SymbolicLink: return "a symbolic link";
    case FileProblem::Kind::NotRegularFile: return "not a regular file";
    case FileProblem::Kind::Locked: return "locked";
    case FileProblem::Kind::System: break;
    }
    return "the system's reason: " + problem->systemText;
}

// What stands at the copy file's name before the copy.
enum class Before { Nothing, EmptyFile, FileWithLineEnd, FileWithoutLineEnd, FileEndingInCarriageReturn, Folder };

struct FileCase {
    const char* what;
    Before before;
    std::string outcome;
    std::string content;  // of the copy file afterwards, for a regular file
};

TEST(WindowsCopyFile, TakesCopiesOnlyAsARegularFileAndOnALineOfTheirOwn) {
    const FileCase cases[] = {
        {"no file", Before::Nothing, "saved", job},
        {"an empty file", Before::EmptyFile, "saved", job},
        {"a file ending in a line end", Before::FileWithLineEnd, "saved", "old copy\r\n" + job},
        {"a file ending without a line end", Before::FileWithoutLineEnd, "saved", "old copy\r\n" + job},
        {"a file ending in a bare carriage return", Before::FileEndingInCarriageReturn, "saved", "old copy\r\n" + job},
        {"a folder", Before::Folder, "not a regular file", ""},
    };
    const fs::path folder = fs::temp_directory_path() / "windows-copy-file-test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "aidexam5.prn";
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file);
        switch (c.before) {
        case Before::Nothing: break;
        case Before::EmptyFile: std::ofstream(file, std::ios::binary).flush(); break;
        case Before::FileWithLineEnd: std::ofstream(file, std::ios::binary) << "old copy\r\n"; break;
        case Before::FileWithoutLineEnd: std::ofstream(file, std::ios::binary) << "old copy"; break;
        case Before::FileEndingInCarriageReturn: std::ofstream(file, std::ios::binary) << "old copy\r"; break;
        case Before::Folder: fs::create_directory(file); break;
        }
        quiz::SystemPrinter printer;
        EXPECT_EQ(described(printer.save(file.string(), job)), c.outcome);
        if (c.before != Before::Folder) {
            EXPECT_EQ(slurp(file), c.content);
        }
    }
    fs::remove_all(folder);
}

}  // namespace
