// Records appended whole to a file that other processes append to as well: on a line of
// their own, after a header in a new file, only into a regular file, waiting a bounded
// while for another writer's lock, and cut back when they cannot be written whole.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <random>
#include <string>
#include <thread>

#include "child_process.h"
#include "terminal.h"
#include "whole_append.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using platform::AppendProblem;
using platform::AppendRules;
using platform::FileEnd;
using Clock = std::chrono::steady_clock;

namespace {

const std::string header = "ended,program,name\r\n";
const std::string record = "2026-03-07T14:05:09+01:00,wardexam1,\"Maria\"\r\n";
const AppendRules logRules{.header = header, .newFileMode = 0660, .lockPatience = std::chrono::milliseconds(2000)};

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

// What appendWhole said, as one text: "appended" or the problem.
std::string described(const std::optional<AppendProblem>& problem) {
    if (!problem) return "appended";
    switch (problem->kind) {
    case AppendProblem::Kind::SymbolicLink: return "a symbolic link";
    case AppendProblem::Kind::NotRegularFile: return "not a regular file";
    case AppendProblem::Kind::Locked: return "locked";
    case AppendProblem::Kind::System: break;
    }
    return problem->systemText + (problem->partLeft ? " (part left)" : "");
}

// A fresh folder of the test's own, removed afterwards.
class AppendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A number of its own, so that test runs side by side on one machine keep apart.
        folder_ = fs::temp_directory_path() /
                  ("whole-append-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(std::random_device{}()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path at(const std::string& name) const { return folder_ / name; }

    fs::path folder_;
};

TEST(AppendedBytes, PutEachRecordOnALineOfItsOwnAndTheHeaderFirstInAnEmptyFile) {
    EXPECT_EQ(platform::appendedBytes(FileEnd::Empty, header, record), header + record);
    EXPECT_EQ(platform::appendedBytes(FileEnd::Empty, "", record), record);
    EXPECT_EQ(platform::appendedBytes(FileEnd::LineEnd, header, record), record);
    EXPECT_EQ(platform::appendedBytes(FileEnd::CarriageReturn, header, record), "\n" + record);
    EXPECT_EQ(platform::appendedBytes(FileEnd::Text, header, record), "\r\n" + record);
    EXPECT_EQ(platform::appendedBytes(FileEnd::Unknown, header, record), "\r\n" + record);
}

// What stands at the file's name before a record is appended.
enum class Before { Nothing, EmptyFile, WithLineEnd, WithoutLineEnd, WithCarriageReturn, Folder };

struct FileCase {
    const char* what;
    Before before;
    std::string outcome;
    std::string content;  // of the file afterwards, for a regular file
};

TEST_F(AppendFixture, ARecordGoesOnALineOfItsOwnAfterAHeaderInANewFileAndOnlyIntoARegularFile) {
    const FileCase cases[] = {
        {"a new file", Before::Nothing, "appended", header + record},
        {"an empty file", Before::EmptyFile, "appended", header + record},
        {"a file with a last line end", Before::WithLineEnd, "appended", header + "x\r\n" + record},
        {"a file without a last line end", Before::WithoutLineEnd, "appended", header + "x\r\n" + record},
        {"a file ending in a bare carriage return", Before::WithCarriageReturn, "appended", header + "x\r\n" + record},
        {"a folder", Before::Folder, "not a regular file", ""},
    };
    const fs::path file = at("results.csv");
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file);
        switch (c.before) {
        case Before::Nothing: break;
        case Before::EmptyFile: writeFile(file, ""); break;
        case Before::WithLineEnd: writeFile(file, header + "x\r\n"); break;
        case Before::WithoutLineEnd: writeFile(file, header + "x"); break;
        case Before::WithCarriageReturn: writeFile(file, header + "x\r"); break;
        case Before::Folder: fs::create_directory(file); break;
        }
        EXPECT_EQ(described(platform::appendWhole(file.string(), record, logRules)), c.outcome);
        if (c.before != Before::Folder) {
            EXPECT_EQ(slurp(file), c.content);
        }
    }
}

TEST_F(AppendFixture, AFileBegunInTheEarlierFormKeepsGettingRecordsOfThatForm) {
    const std::string earlierHeader = "ended,program\r\n";
    const std::string earlierRecord = "2026-03-07T14:05:09+01:00,wardexam1\r\n";
    const platform::EarlierForm earlier{earlierHeader, earlierRecord};
    struct Case {
        const char* what;
        std::optional<std::string> before;  // nothing: no file
        std::string content;
    };
    const Case cases[] = {
        {"a new file", std::nullopt, header + record},
        {"an empty file", "", header + record},
        {"a file begun with the earlier header", earlierHeader + "x\r\n", earlierHeader + "x\r\n" + earlierRecord},
        {"a file of the earlier header alone, without its line end", "ended,program",
         "ended,program\r\n" + record},
        {"a file begun with the present header", header, header + record},
        {"a file shorter than the earlier header", "x", "x\r\n" + record},
    };
    const fs::path file = at("results.csv");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file);
        if (c.before) writeFile(file, *c.before);
        EXPECT_EQ(described(platform::appendWhole(file.string(), record, logRules, earlier)), "appended");
        EXPECT_EQ(slurp(file), c.content);
    }
}

// Starts the lock holder on the file and waits until it holds the lock.
std::optional<platform::Child> holdLock(const fs::path& file, const fs::path& marker, int milliseconds) {
    platform::ChildProgram holder;
    holder.program = LOCK_HOLDER;
    holder.arguments = {file.string(), marker.string(), std::to_string(milliseconds)};
    const platform::ChildStart start = platform::startChild(holder);
    if (!start.child) return std::nullopt;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!fs::exists(marker) && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!fs::exists(marker)) {
        platform::endChild(*start.child);
        return std::nullopt;
    }
    return start.child;
}

TEST_F(AppendFixture, AWriterWaitsForAnotherWritersLockAtMostTheRulesWhile) {
    const fs::path file = at("results.csv");
    writeFile(file, header);

    // Held past the patience: the record is given up after it, and the file is as it was.
    std::optional<platform::Child> holder = holdLock(file, at("held-long"), 3000);
    ASSERT_TRUE(holder) << "the lock holder did not take the lock";
    auto started = Clock::now();
    EXPECT_EQ(described(platform::appendWhole(file.string(), record, logRules)), "locked");
    const auto waited = Clock::now() - started;
    EXPECT_GE(waited, std::chrono::milliseconds(1900));
    EXPECT_LT(waited, std::chrono::milliseconds(3500));
    EXPECT_EQ(slurp(file), header);
    platform::waitForChild(*holder);

    // Held for a moment: the writer waits and then appends.
    holder = holdLock(file, at("held-short"), 500);
    ASSERT_TRUE(holder) << "the lock holder did not take the lock";
    EXPECT_EQ(described(platform::appendWhole(file.string(), record, logRules)), "appended");
    EXPECT_EQ(slurp(file), header + record);
    platform::waitForChild(*holder);
}

// The paths are UTF-8 on every platform: a folder named beyond ASCII (on Windows, beyond the
// ANSI code page) takes its records, and its full path keeps its letters.
TEST_F(AppendFixture, AFileInAFolderNamedBeyondAsciiTakesTheRecordAndKeepsItsName) {
    for (const std::u8string name : {u8"Jos\u00e9", u8"\u5b66\u751f"}) {
        const fs::path folder = folder_ / fs::path(name);
        fs::create_directory(folder);
        const std::u8string spelled = (folder / "results.csv").u8string();
        const std::string file(spelled.begin(), spelled.end());
        SCOPED_TRACE(file);
        EXPECT_EQ(described(platform::appendWhole(file, record, logRules)), "appended");
        EXPECT_EQ(slurp(folder / "results.csv"), header + record);
        EXPECT_EQ(platform::fullPath(file), file);
        EXPECT_TRUE(platform::sameFile(file, file));
    }
}

TEST_F(AppendFixture, OneFolderIsKnownWhateverItsSpelling) {
    fs::create_directories(at("copies") / "inner");
    fs::create_directory(at("other"));
    const std::string copies = at("copies").string();
    const std::string separator(1, fs::path::preferred_separator);
    EXPECT_TRUE(platform::sameFile(copies, copies));
    EXPECT_TRUE(platform::sameFile(copies, copies + separator + "."));
    EXPECT_TRUE(platform::sameFile(copies, copies + separator + "inner" + separator + ".."));
    EXPECT_FALSE(platform::sameFile(copies, at("other").string()));
    EXPECT_FALSE(platform::sameFile(copies, (at("copies") / "inner").string()));
    EXPECT_FALSE(platform::sameFile(at("missing").string(), at("missing").string())) << "a folder that is not there";
    const fs::path here = fs::current_path();
    fs::current_path(at("copies"));
    EXPECT_TRUE(platform::sameFile(".", copies));
    EXPECT_TRUE(platform::sameFile(".." + separator + "copies", "."));
    fs::current_path(here);
}

#ifdef _WIN32

TEST(CopyPaths, AreWrittenAsTheUserWouldTypeThem) {
    EXPECT_EQ(platform::pathIn("", "wardexam1.prn"), "wardexam1.prn");
    EXPECT_EQ(platform::pathIn("C:\\lab\\copies", "wardexam1.prn"), "C:\\lab\\copies\\wardexam1.prn");
    EXPECT_EQ(platform::pathIn("C:\\lab\\copies\\", "wardexam1.prn"), "C:\\lab\\copies\\wardexam1.prn");
    EXPECT_EQ(platform::pathIn("C:/lab//copies/", "wardexam1.prn"), "C:\\lab\\copies\\wardexam1.prn");
    EXPECT_EQ(platform::pathIn("\\\\server\\share", "wardexam1.prn"), "\\\\server\\share\\wardexam1.prn");
    EXPECT_EQ(platform::fullPath("C:\\lab\\\\copies\\wardexam1.prn"), "C:\\lab\\copies\\wardexam1.prn");
    const fs::path here = fs::current_path();
    fs::current_path("C:\\");
    EXPECT_EQ(platform::fullPath("wardexam1.prn"), "C:\\wardexam1.prn");
    fs::current_path(here);
}

#else

TEST(CopyPaths, AreWrittenAsTheUserWouldTypeThem) {
    EXPECT_EQ(platform::pathIn("", "wardexam1.prn"), "wardexam1.prn");
    EXPECT_EQ(platform::pathIn("/lab/copies", "wardexam1.prn"), "/lab/copies/wardexam1.prn");
    EXPECT_EQ(platform::pathIn("/lab/copies/", "wardexam1.prn"), "/lab/copies/wardexam1.prn");
    EXPECT_EQ(platform::pathIn("/lab//copies//", "wardexam1.prn"), "/lab/copies/wardexam1.prn");
    EXPECT_EQ(platform::pathIn("copies", "wardexam1.prn"), "copies/wardexam1.prn");
    EXPECT_EQ(platform::fullPath("/lab//copies/wardexam1.prn"), "/lab/copies/wardexam1.prn");
    const fs::path here = fs::current_path();
    fs::current_path("/");
    EXPECT_EQ(platform::fullPath("wardexam1.prn"), "/wardexam1.prn");
    EXPECT_EQ(platform::fullPath("copies/wardexam1.prn"), "/copies/wardexam1.prn");
    fs::current_path(here);
}

TEST_F(AppendFixture, ANewFileGetsTheRulesModeLessTheUmaskAndNothingIsWrittenThroughALinkOrIntoAFifo) {
    const mode_t previous = ::umask(027);
    EXPECT_EQ(described(platform::appendWhole(at("new.csv").string(), record, logRules)), "appended");
    ::umask(previous);
    EXPECT_EQ(fs::status(at("new.csv")).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                          fs::perms::group_read);

    writeFile(at("elsewhere"), "someone else's file\n");
    fs::create_symlink(at("elsewhere"), at("link.csv"));
    EXPECT_EQ(described(platform::appendWhole(at("link.csv").string(), record, logRules)), "a symbolic link");
    EXPECT_EQ(slurp(at("elsewhere")), "someone else's file\n");
    fs::create_symlink(at("nowhere"), at("dangling.csv"));
    EXPECT_EQ(described(platform::appendWhole(at("dangling.csv").string(), record, logRules)), "a symbolic link");
    EXPECT_FALSE(fs::exists(at("nowhere")));

    ASSERT_EQ(::mkfifo(at("fifo.csv").c_str(), 0644), 0);
    EXPECT_EQ(described(platform::appendWhole(at("fifo.csv").string(), record, logRules)), "not a regular file");
    const int reader = ::open(at("fifo.csv").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(described(platform::appendWhole(at("fifo.csv").string(), record, logRules)), "not a regular file");
    char byte;
    EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing went into the FIFO";
    ::close(reader);
}

// Runs `body` in a child process and returns the text it gives back; the child may change
// its limits, signals and user.
template <typename Body>
std::string inChild(Body body) {
    int result[2];
    if (::pipe(result) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(result[0]);
        const std::string text = body();
        [[maybe_unused]] const ssize_t written = ::write(result[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(result[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(result[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return text;
}

TEST_F(AppendFixture, ANewFileInAGroupsSharedFolderMayBeReadAndWrittenByTheGroupWhateverTheUmask) {
    using fs::perms;
    const fs::path shared = at("shared");
    const fs::path plain = at("plain");
    fs::create_directory(shared);
    fs::create_directory(plain);
    ASSERT_EQ(::chmod(shared.c_str(), 02770), 0);
    const AppendRules copyRules{.header = "", .newFileMode = 0666, .lockPatience = std::chrono::milliseconds(2000)};
    const perms ownerRw = perms::owner_read | perms::owner_write;
    const perms groupRw = perms::group_read | perms::group_write;
    struct Case {
        const char* what;
        fs::path folder;
        const AppendRules* rules;
        mode_t umask;
        perms mode;
    };
    const Case cases[] = {
        {"a copy file in the shared folder, umask 022", shared, &copyRules, 022, ownerRw | groupRw | perms::others_read},
        {"a copy file in the shared folder, umask 077", shared, &copyRules, 077, ownerRw | groupRw},
        {"a log in the shared folder, umask 022", shared, &logRules, 022, ownerRw | groupRw},
        {"a log in the shared folder, umask 077", shared, &logRules, 077, ownerRw | groupRw},
        {"a copy file elsewhere, umask 022", plain, &copyRules, 022, ownerRw | perms::group_read | perms::others_read},
        {"a copy file elsewhere, umask 002", plain, &copyRules, 002, ownerRw | groupRw | perms::others_read},
        {"a log elsewhere, umask 022", plain, &logRules, 022, ownerRw | perms::group_read},
        {"a log elsewhere, umask 077", plain, &logRules, 077, ownerRw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = c.folder / "new.csv";
        fs::remove(file);
        const mode_t previous = ::umask(c.umask);
        EXPECT_EQ(described(platform::appendWhole(file.string(), record, *c.rules)), "appended");
        const mode_t after = ::umask(previous);
        EXPECT_EQ(after, c.umask) << "the umask is as it was";
        EXPECT_EQ(fs::status(file).permissions(), c.mode);
    }

    // A file that is there keeps its mode, in the shared folder too.
    const fs::path kept = shared / "kept.csv";
    writeFile(kept, header);
    fs::permissions(kept, ownerRw);
    const mode_t previous = ::umask(022);
    EXPECT_EQ(described(platform::appendWhole(kept.string(), record, logRules)), "appended");
    ::umask(previous);
    EXPECT_EQ(fs::status(kept).permissions(), ownerRw);
}

// A file size limit (as limits.conf or a quota sets) makes the write fail part-way, as a full
// disk does; the system then also sends SIGXFSZ, whose default action, like the hand-back's
// handler, would end the program in the middle of the record.
TEST_F(AppendFixture, ARecordThatCannotBeWrittenWholeLeavesTheFileAtTheLengthItHad) {
    const fs::path file = at("results.csv");
    const std::string big(10000, 'x');
    for (const bool handingBack : {false, true}) {
        SCOPED_TRACE(handingBack ? "handing the terminal back on signals" : "SIGXFSZ at its default");
        writeFile(file, header);
        const std::string outcome = inChild([&] {
            if (handingBack) platform::handBackOnSignals({STDERR_FILENO, "", {}});
            const rlimit limit{header.size() + 4000, header.size() + 4000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::string said = described(platform::appendWhole(file.string(), big, logRules));
            // Afterwards the limit's signal ends the program as before.
            struct sigaction now {};
            ::sigaction(SIGXFSZ, nullptr, &now);
            if (now.sa_handler == SIG_IGN) said += " (SIGXFSZ left ignored)";
            return said;
        });
        EXPECT_EQ(outcome, "File too large");
        EXPECT_EQ(slurp(file), header);
    }
}

TEST_F(AppendFixture, PermissionsDecideForAnUnprivilegedUser) {
    // As root the permissions would not bite: the records are appended by nobody.
    const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
    const gid_t group = ::geteuid() == 0 ? 65534 : ::getegid();
    struct Case {
        const char* what;
        const char* name;
        fs::perms filePermissions;  // none: no file
        fs::perms folderPermissions;
        std::string outcome;
        std::string content;
    };
    const fs::perms all = fs::perms::owner_all;
    const fs::perms writeOnly = fs::perms::owner_write;
    const fs::perms readOnly = fs::perms::owner_read;
    const Case cases[] = {
        {"a folder the user may not write to", "new.csv", fs::perms::none, fs::perms::owner_read | fs::perms::owner_exec,
         "Permission denied", ""},
        {"a file the user may only read", "read-only.csv", readOnly, all, "Permission denied", header},
        {"a file the user may append to but not read", "write-only.csv", writeOnly, all, "appended",
         header + "\r\n" + record},
    };
    // A file whose beginning cannot be read may have been begun in the earlier form, which
    // every reader of either form can read: it takes the earlier form.
    const platform::EarlierForm earlier{"ended,program,name\r\n", "earlier\r\n"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path place = at(c.what);
        fs::create_directory(place);
        const fs::path file = place / c.name;
        if (c.filePermissions != fs::perms::none) {
            writeFile(file, header);
            ASSERT_EQ(::chown(file.c_str(), user, group), 0);
            fs::permissions(file, c.filePermissions);
        }
        ASSERT_EQ(::chown(place.c_str(), user, group), 0);
        fs::permissions(place, c.folderPermissions);
        const std::string outcome = inChild([&] {
            if (::setgid(group) != 0 || ::setuid(user) != 0) return std::string("could not become the user");
            return described(platform::appendWhole(file.string(), record, logRules));
        });
        EXPECT_EQ(outcome, c.outcome);
        fs::permissions(place, all);
        if (c.filePermissions != fs::perms::none) {
            EXPECT_EQ(slurp(file), c.content);
        }
        if (c.filePermissions == writeOnly) {
            EXPECT_EQ(inChild([&] {
                          if (::setgid(group) != 0 || ::setuid(user) != 0) return std::string("could not become the user");
                          return described(platform::appendWhole(file.string(), record, logRules, earlier));
                      }),
                      "appended");
            EXPECT_EQ(slurp(file), c.content + "\r\nearlier\r\n");
        }
    }
}

#endif

}  // namespace
