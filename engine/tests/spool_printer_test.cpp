#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "spool_printer.h"

namespace fs = std::filesystem;
using quiz::SpoolPrinter;

namespace {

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
    // Installs an `lp` that saves its arguments and its standard input, then exits with `status`.
    void standInLp(int status) const {
        const fs::path lp = root_ / "bin" / "lp";
        // The unnamed stream closes at the end of this statement, so the script is complete before
        // it is run. It names /bin/cat in full because PATH holds no cat, and it appends, so that
        // two jobs add up in one file.
        std::ofstream(lp) << "#!/bin/sh\n"
                          << "echo \"$@\" >> '" << (root_ / "lp-args").string() << "'\n"
                          << "/bin/cat >> '" << (root_ / "lp-jobs").string() << "'\n"
                          << "echo 'request id is x-1 (1 file(s))'\n"
                          << "echo 'some warning' >&2\n"
                          << "exit " << status << "\n";
        fs::permissions(lp, fs::perms::owner_all);
    }
    static void printCopy(SpoolPrinter& printer, const std::string& name) {
        printer.print(name);
        printer.advanceZone();
        printer.printLine("GOT,");
        printer.printNumberLine(20);
        printer.finishJob();
    }
    // Runs `body` with standard error captured; returns what it wrote there.
    template <typename Body>
    std::string stderrOf(Body body) const {
        const fs::path file = root_ / "stderr";
        // Flushing before each switch of descriptor 2 keeps earlier buffered text out of the file
        // and the body's text in it.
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

// "Maria" fills columns 1 to 5 and advanceZone() adds 9 blanks, so "GOT," starts in column 15. The
// number comes out with a blank on either side.
const std::string copyBytes = "Maria         GOT,\r\n 20 \r\n";

TEST_F(SpoolFixture, EachCopyIsOneJobForTheSpooler) {
    standInLp(0);
    SpoolPrinter printer("wardexam1");
    std::string err = stderrOf([&] {
        printCopy(printer, "Maria");
        printCopy(printer, "Maria");
    });
    EXPECT_EQ(slurp(root_ / "lp-jobs"), copyBytes + copyBytes);
    EXPECT_EQ(slurp(root_ / "lp-args"), "-s -t wardexam1\n-s -t wardexam1\n");
    EXPECT_FALSE(fs::exists(root_ / "work" / "wardexam1.prn"));
    EXPECT_EQ(err, "") << "the spooler's messages stay off the screen";
}

TEST_F(SpoolFixture, WithoutASpoolerTheCopyIsAppendedToTheProgramsFile) {
    SpoolPrinter printer("aidexam3");
    printCopy(printer, "Maria");
    printCopy(printer, "Maria");
    EXPECT_EQ(slurp(root_ / "work" / "aidexam3.prn"), copyBytes + copyBytes);
}

// This `lp` reads the whole job before it fails, so its exit status alone tells of the refusal.
TEST_F(SpoolFixture, ARefusedJobGoesToTheFileAsWell) {
    standInLp(1);
    SpoolPrinter printer("aidexam3");
    printCopy(printer, "Maria");
    EXPECT_EQ(slurp(root_ / "work" / "aidexam3.prn"), copyBytes);
}

TEST_F(SpoolFixture, ASpoolerThatStopsReadingDoesNotEndTheProgram) {
    const fs::path lp = root_ / "bin" / "lp";
    std::ofstream(lp) << "#!/bin/sh\nexit 3\n";
    fs::permissions(lp, fs::perms::owner_all);
    SpoolPrinter printer("wardexam5");
    // 2000 lines of 80 characters plus CR LF make 164000 bytes, more than a Linux pipe holds by
    // default (65536), so they cannot all wait unread in one.
    for (int i = 0; i < 2000; ++i)
        printer.printLine(std::string(80, 'x'));
    printer.finishJob();
    EXPECT_EQ(fs::file_size(root_ / "work" / "wardexam5.prn"), 2000u * 82u);
}

TEST_F(SpoolFixture, WhenNeitherWorksOneLineOnStandardErrorSaysSo) {
    fs::create_directory(root_ / "work" / "aidexam2.prn");  // the file cannot be opened for writing
    SpoolPrinter printer("aidexam2");
    const std::string err = stderrOf([&] { printCopy(printer, "Maria"); });
    EXPECT_EQ(err, "aidexam2: the copy could be neither printed nor saved to aidexam2.prn\n");
}

}  // namespace
