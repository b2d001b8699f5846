#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "memory_channels.h"
#include "printer_channel.h"

namespace fs = std::filesystem;
using quiz::PrintOutcome;
using quiz::SystemPrinter;
using quiz::PrinterChannel;
using quiz::testing::described;

namespace {

// The printer channel on the Linux printer, as the programs print.
struct LinuxCopies {
    SystemPrinter platform;
    PrinterChannel printer;
    explicit LinuxCopies(const std::string& program,
                         std::chrono::milliseconds patience = SystemPrinter::spoolerPatience)
        : platform(patience), printer(platform, program) {}
};

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A temporary working directory and PATH holding only a stand-in `lp` (or none).
class SpoolFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/spool-test-XXXXXX";
        root_ = mkdtemp(pattern);
        fs::create_directories(root_ / "bin");
        fs::create_directories(root_ / "work");
        oldPath_ = std::getenv("PATH");
        oldCwd_ = fs::current_path();
        setenv("PATH", (root_ / "bin").c_str(), 1);
        fs::current_path(root_ / "work");
    }
    void TearDown() override {
        fs::current_path(oldCwd_);
        setenv("PATH", oldPath_.c_str(), 1);
        fs::remove_all(root_);
    }
    // Installs an `lp` that runs the given shell script.
    void standInLp(const std::string& script) const {
        const fs::path lp = root_ / "bin" / "lp";
        std::ofstream(lp) << "#!/bin/sh\n" << script;
        fs::permissions(lp, fs::perms::owner_all);
    }
    // Installs an `lp` that saves its arguments and its standard input, then exits with `status`.
    void standInLp(int status) const {
        const fs::path lp = root_ / "bin" / "lp";
        std::ofstream(lp) << "#!/bin/sh\n"
                          << "echo \"$@\" >> '" << (root_ / "lp-args").string() << "'\n"
                          << "/bin/cat >> '" << (root_ / "lp-jobs").string() << "'\n"
                          << "echo 'request id is x-1 (1 file(s))'\n"
                          << "echo 'some warning' >&2\n"
                          << "exit " << status << "\n";
        fs::permissions(lp, fs::perms::owner_all);
    }
    static PrintOutcome printCopy(PrinterChannel& printer, const std::string& name) {
        printer.print(name);
        printer.advanceZone();
        printer.printLine("GOT,");
        printer.printNumberLine(20);
        return printer.finishJob();
    }
    fs::path work(const std::string& name) const { return root_ / "work" / name; }
    // Runs `body` with standard error captured; returns what it wrote there.
    template <typename Body>
    std::string stderrOf(Body body) const {
        const fs::path file = root_ / "stderr";
        fflush(stderr);
        const int saved = dup(2);
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 2);
        close(fd);
        body();
        fflush(stderr);
        dup2(saved, 2);
        close(saved);
        return slurp(file);
    }

    fs::path root_;
    std::string oldPath_;
    fs::path oldCwd_;
};

const std::string copyBytes = "Maria         GOT,\r\n 20 \r\n";

// True once the process is gone or only a zombie, within a deadline.
bool endsWithin(pid_t pid, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string pidField, command, state;
        if (!(stat >> pidField >> command >> state) || state == "Z") return true;
        poll(nullptr, 0, 10);
    }
    return false;
}

pid_t pidIn(const fs::path& file) {
    std::ifstream in(file);
    pid_t pid = 0;
    in >> pid;
    return pid;
}

TEST_F(SpoolFixture, EachCopyIsOneJobForTheSpooler) {
    standInLp(0);
    LinuxCopies copies("wardexam1");
    PrinterChannel& printer = copies.printer;
    std::string err = stderrOf([&] {
        EXPECT_EQ(printCopy(printer, "Maria").kind, PrintOutcome::Kind::Printed);
        EXPECT_EQ(printCopy(printer, "Maria").kind, PrintOutcome::Kind::Printed);
    });
    EXPECT_EQ(slurp(root_ / "lp-jobs"), copyBytes + copyBytes);
    EXPECT_EQ(slurp(root_ / "lp-args"), "-s -t wardexam1\n-s -t wardexam1\n");
    EXPECT_FALSE(fs::exists(work("wardexam1.prn")));
    EXPECT_EQ(err, "") << "the spooler's messages stay off the screen";
}

TEST_F(SpoolFixture, WithoutASpoolerTheCopyIsAppendedToTheProgramsFile) {
    LinuxCopies copies("aidexam3");
    PrinterChannel& printer = copies.printer;
    for (int i = 0; i < 2; ++i) {
        const PrintOutcome outcome = printCopy(printer, "Maria");
        EXPECT_EQ(described(outcome),
                  "Saved [" + work("aidexam3.prn").string() + "] [there is no lp program] []");
    }
    EXPECT_EQ(slurp(work("aidexam3.prn")), copyBytes + copyBytes);
}

TEST_F(SpoolFixture, ARefusedJobGoesToTheFileAsWellWithWhatLpSaidOnItsErrorOutput) {
    standInLp(1);
    LinuxCopies copies("aidexam3");
    PrinterChannel& printer = copies.printer;
    EXPECT_EQ(described(printCopy(printer, "Maria")),
              "Saved [" + work("aidexam3.prn").string() + "] [lp refused it] [] {some warning\n}")
        << "lp's error output, not its output";
    EXPECT_EQ(slurp(work("aidexam3.prn")), copyBytes);

    // An lp that says more than a pipe holds before it fails is not stuck on it, and what
    // it said first is kept.
    standInLp("/bin/cat > /dev/null\necho 'lp: The printer or class does not exist.' >&2\n"
              "/usr/bin/head -c 300000 /dev/zero | /usr/bin/tr '\\0' x >&2\nexit 1\n");
    const PrintOutcome outcome = printCopy(printer, "Maria");
    EXPECT_EQ(outcome.kind, PrintOutcome::Kind::Saved);
    EXPECT_TRUE(outcome.spoolerMessage.starts_with("lp: The printer or class does not exist.\nxxx"))
        << outcome.spoolerMessage.substr(0, 80);
}

TEST_F(SpoolFixture, ASpoolerThatStopsReadingDoesNotEndTheProgram) {
    standInLp("exit 3\n");
    LinuxCopies copies("wardexam5");
    PrinterChannel& printer = copies.printer;
    for (int i = 0; i < 2000; ++i)
        printer.printLine(std::string(80, 'x'));
    EXPECT_EQ(printer.finishJob().kind, PrintOutcome::Kind::Saved);
    EXPECT_EQ(fs::file_size(work("wardexam5.prn")), 2000u * 82u);
}

TEST_F(SpoolFixture, ASpoolerThatOverrunsIsEndedWithAllItStartedAndTheCopyIsKept) {
    struct Case {
        const char* what;
        std::string script;
        int lines;  // 2000 lines fill the pipe to the spooler many times over
    };
    const std::string pids = "echo $$ > '" + (root_ / "lp-pid").string() + "'\n" + "/bin/sleep 1000 &\necho $! > '" +
                             (root_ / "helper-pid").string() + "'\n";
    const Case cases[] = {
        {"reads the job, then never ends", pids + "/bin/cat > /dev/null\n/bin/sleep 1000\n", 1},
        {"never reads the job", pids + "/bin/sleep 1000\n", 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(work("aidexam4.prn"));
        standInLp(c.script);
        LinuxCopies copies("aidexam4", std::chrono::seconds(2));
    PrinterChannel& printer = copies.printer;
        for (int i = 0; i < c.lines; ++i) printer.printLine(std::string(80, 'x'));
        const PrintOutcome outcome = printer.finishJob();
        EXPECT_EQ(described(outcome),
                  "Saved [" + work("aidexam4.prn").string() + "] [lp did not finish in time] []");
        EXPECT_EQ(fs::file_size(work("aidexam4.prn")), c.lines * 82u);
        const pid_t lp = pidIn(root_ / "lp-pid");
        const pid_t helper = pidIn(root_ / "helper-pid");
        ASSERT_GT(lp, 0) << "lp ran its script";
        ASSERT_GT(helper, 0) << "lp started its helper";
        EXPECT_TRUE(endsWithin(lp, std::chrono::seconds(5)));
        EXPECT_TRUE(endsWithin(helper, std::chrono::seconds(5))) << "what lp started is ended with it";
    }
}

TEST_F(SpoolFixture, AnIgnoredChildSignalStillLetsARefusalBeSeen) {
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGCHLD, &ignore, &previous);
    standInLp(1);
    LinuxCopies copies("aidexam1");
    PrinterChannel& printer = copies.printer;
    const PrintOutcome refused = printCopy(printer, "Maria");
    standInLp(0);
    const PrintOutcome taken = printCopy(printer, "Maria");
    struct sigaction during {};
    sigaction(SIGCHLD, &previous, &during);
    EXPECT_EQ(refused.kind, PrintOutcome::Kind::Saved) << described(refused);
    EXPECT_EQ(slurp(work("aidexam1.prn")), copyBytes);
    EXPECT_EQ(taken.kind, PrintOutcome::Kind::Printed) << described(taken);
    EXPECT_EQ(during.sa_handler, SIG_IGN) << "the program's own disposition is left as it was";
}

// What stands at the copy file's name before a copy that the spooler refused.
enum class Before { Nothing, EmptyFile, FileWithLineEnd, FileWithoutLineEnd, FileEndingInCarriageReturn, Link,
                    DanglingLink, Fifo, FifoWithReader, Folder };

struct FileCase {
    const char* what;
    Before before;
    PrintOutcome::Kind kind;
    std::string fileProblem;
    std::string content;  // of the copy file afterwards, for a regular file
};

TEST_F(SpoolFixture, TheCopyFileTakesCopiesOnlyAsARegularFileAndOnALineOfTheirOwn) {
    const FileCase cases[] = {
        {"no file", Before::Nothing, PrintOutcome::Kind::Saved, "", copyBytes},
        {"an empty file", Before::EmptyFile, PrintOutcome::Kind::Saved, "", copyBytes},
        {"a file ending in a line end", Before::FileWithLineEnd, PrintOutcome::Kind::Saved, "",
         "old copy\r\n" + copyBytes},
        {"a file ending without a line end", Before::FileWithoutLineEnd, PrintOutcome::Kind::Saved, "",
         "old copy\r\n" + copyBytes},
        {"a file ending in a bare carriage return", Before::FileEndingInCarriageReturn, PrintOutcome::Kind::Saved, "",
         "old copy\r\n" + copyBytes},
        {"a symbolic link to a file", Before::Link, PrintOutcome::Kind::Lost, "it is a symbolic link", ""},
        {"a symbolic link to nothing", Before::DanglingLink, PrintOutcome::Kind::Lost, "it is a symbolic link", ""},
        {"a FIFO nobody reads", Before::Fifo, PrintOutcome::Kind::Lost, "it is not a regular file", ""},
        {"a FIFO with a reader", Before::FifoWithReader, PrintOutcome::Kind::Lost, "it is not a regular file", ""},
        {"a folder", Before::Folder, PrintOutcome::Kind::Lost, "it is not a regular file", ""},
    };
    standInLp(1);
    const fs::path file = work("aidexam5.prn");
    const fs::path elsewhere = root_ / "elsewhere";
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file);
        fs::remove_all(elsewhere);
        int reader = -1;
        switch (c.before) {
        case Before::Nothing: break;
        case Before::EmptyFile: std::ofstream(file).flush(); break;
        case Before::FileWithLineEnd: std::ofstream(file) << "old copy\r\n"; break;
        case Before::FileWithoutLineEnd: std::ofstream(file) << "old copy"; break;
        case Before::FileEndingInCarriageReturn: std::ofstream(file) << "old copy\r"; break;
        case Before::Link:
            std::ofstream(elsewhere) << "someone else's file\n";
            fs::create_symlink(elsewhere, file);
            break;
        case Before::DanglingLink: fs::create_symlink(elsewhere, file); break;
        case Before::Fifo: ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); break;
        case Before::FifoWithReader:
            ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
            reader = open(file.c_str(), O_RDONLY | O_NONBLOCK);
            ASSERT_GE(reader, 0);
            break;
        case Before::Folder: fs::create_directory(file); break;
        }
        LinuxCopies copies("aidexam5");
    PrinterChannel& printer = copies.printer;
        const PrintOutcome outcome = printCopy(printer, "Maria");
        EXPECT_EQ(described(outcome), std::string(c.kind == PrintOutcome::Kind::Saved ? "Saved" : "Lost") + " [" +
                                          file.string() + "] [lp refused it] [" + c.fileProblem +
                                          "] {some warning\n}");
        if (c.kind == PrintOutcome::Kind::Saved) {
            EXPECT_EQ(slurp(file), c.content);
            EXPECT_EQ(outcome.errorLine, "");
        } else {
            EXPECT_EQ(outcome.errorLine, "aidexam5: the copy could be neither printed nor saved to aidexam5.prn\n");
        }
        if (c.before == Before::Link) {
            EXPECT_EQ(slurp(elsewhere), "someone else's file\n");
        }
        if (c.before == Before::DanglingLink) {
            EXPECT_FALSE(fs::exists(elsewhere));
        }
        if (reader >= 0) {
            char byte;
            EXPECT_LE(read(reader, &byte, 1), 0) << "nothing went into the FIFO";
            close(reader);
        }
    }
}

TEST_F(SpoolFixture, TheCopyFilesFullPathIsWrittenAsTheUserWouldTypeItFromTheRootToo) {
    SystemPrinter platform;
    EXPECT_EQ(platform.fullPath("wardexam1.prn"), work("wardexam1.prn").string());
    fs::current_path("/");
    EXPECT_EQ(platform.fullPath("wardexam1.prn"), "/wardexam1.prn");
}

// Runs `body` in a child process and returns the text it gives back. The child may change
// what only a process of its own should: its limits, its signals, its user.
template <typename Body>
std::string inChild(Body body) {
    int result[2];
    if (pipe(result) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(result[0]);
        const std::string text = body();
        [[maybe_unused]] const ssize_t written = write(result[1], text.data(), text.size());
        _exit(0);
    }
    close(result[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(result[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(result[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return text;
}

// A copy of 8,200 bytes: a hundred lines of 80 characters.
std::string longCopy(PrinterChannel& printer) {
    for (int i = 0; i < 100; ++i) printer.printLine(std::string(80, 'x'));
    return printer.pendingJob();
}

TEST_F(SpoolFixture, ACopyThatDoesNotFitLeavesTheFileAsItWasAndTheNoticeSaysThereIsNone) {
    // A file size limit makes a write fail part-way, as a full disk does; its signal, at its
    // default action, must not end the program in the middle of the copy.
    const std::string before = "old copy\r\n";
    std::ofstream(work("wardexam1.prn")) << before;
    const std::string outcome = inChild([&] {
        const rlimit limit{before.size() + 4000, before.size() + 4000};
        setrlimit(RLIMIT_FSIZE, &limit);
        LinuxCopies copies("wardexam1");
        longCopy(copies.printer);
        return described(copies.printer.finishJob());
    });
    EXPECT_EQ(outcome, "Lost [" + work("wardexam1.prn").string() + "] [there is no lp program] [File too large]");
    EXPECT_EQ(fs::file_size(work("wardexam1.prn")), before.size()) << "no part of the copy stays in the file";
    EXPECT_EQ(slurp(work("wardexam1.prn")).substr(0, before.size()), before);
}

TEST_F(SpoolFixture, AFileTheUserMayAppendToButNotReadTakesTheCopyOnALineOfItsOwn) {
    // As root the permission would not bite: the copy is saved by an unprivileged user.
    const uid_t user = geteuid() == 0 ? 65534 : geteuid();
    const gid_t group = geteuid() == 0 ? 65534 : getegid();
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    ASSERT_EQ(chown(work("").c_str(), user, group), 0);
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"an empty file", "", copyBytes},
        {"a file ending in a line end", "old copy\r\n", "old copy\r\n\r\n" + copyBytes},
        {"a file ending without one", "old copy", "old copy\r\n" + copyBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = work("aidexam2.prn");
        fs::remove(file);
        std::ofstream(file) << c.before;
        ASSERT_EQ(chown(file.c_str(), user, group), 0);
        fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
        const std::string outcome = inChild([&] {
            if (setgid(group) != 0 || setuid(user) != 0) return std::string("could not become the user");
            LinuxCopies copies("aidexam2");
            return described(printCopy(copies.printer, "Maria"));
        });
        EXPECT_EQ(outcome, "Saved [" + file.string() + "] [there is no lp program] []");
        EXPECT_EQ(slurp(file), c.after);
    }
}

// A copy folder that is the current folder, however it is spelled, is the one file to try:
// it is named once in the notice, and a locked file is waited for once.
TEST_F(SpoolFixture, ACopyFolderThatIsTheCurrentFolderIsTriedOnceHoweverItIsSpelled) {
    fs::create_directory(work("wardexam1.prn"));
    fs::create_directory_symlink(work(""), root_ / "link-to-work");
    for (const std::string& folder :
         {std::string("."), std::string("./"), work("").string() + "/.", std::string("../work"),
          (root_ / "link-to-work").string(), root_.string() + "//work/"}) {
        SCOPED_TRACE(folder);
        SystemPrinter platform;
        PrinterChannel printer(platform, "wardexam1", folder);
        const std::string outcome = described(printCopy(printer, "Maria"));
        EXPECT_TRUE(outcome.starts_with("Lost [") && outcome.ends_with("/wardexam1.prn] [there is no lp program] [it is not a regular file]"))
            << outcome;
        EXPECT_EQ(std::count(outcome.begin(), outcome.end(), '['), 3) << "one file tried: " << outcome;
    }
}

TEST_F(SpoolFixture, ACopyFolderTheUserMayNotWriteToLeavesTheCopyToTheCurrentFolder) {
    // As root the permission would not bite: the copy is saved by an unprivileged user.
    const uid_t user = geteuid() == 0 ? 65534 : geteuid();
    const gid_t group = geteuid() == 0 ? 65534 : getegid();
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    ASSERT_EQ(chown(work("").c_str(), user, group), 0);
    const fs::path copies = root_ / "copies";
    fs::create_directory(copies);
    fs::permissions(copies, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const std::string outcome = inChild([&] {
        if (setgid(group) != 0 || setuid(user) != 0) return std::string("could not become the user");
        SystemPrinter platform;
        PrinterChannel printer(platform, "aidexam3", copies.string() + "/");
        return described(printCopy(printer, "Maria"));
    });
    EXPECT_EQ(outcome, "Saved [" + (copies / "aidexam3.prn").string() + "] [there is no lp program] [Permission denied] [" +
                           work("aidexam3.prn").string() + "] []");
    EXPECT_EQ(slurp(work("aidexam3.prn")), copyBytes);
}

}  // namespace
