#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "memory_channels.h"
#include "printer_channel.h"
#include "printer_platform.h"

using quiz::FileProblem;
using quiz::PrintOutcome;
using quiz::testing::MemoryPrinter;
using quiz::testing::MemoryScreen;
using Texts = std::vector<std::string>;

namespace {

// The outcome as one text, so that a message shows every field.
std::string described(const PrintOutcome& outcome) {
    const char* kinds[] = {"Printed", "Saved", "Lost"};
    return std::string(kinds[static_cast<int>(outcome.kind)]) + " [" + outcome.file + "] [" +
           outcome.printerProblem + "] [" + outcome.fileProblem + "]";
}

TEST(Printer, AJobsLinesEndWithCarriageReturnAndLineFeed) {
    MemoryPrinter p("wardexam1");
    p.printLine("one");
    p.endLine();
    p.printNumberLine(17);
    EXPECT_EQ(described(p.finishJob()), "Printed [] [] []");
    EXPECT_EQ(p.jobs(), Texts{"one\r\n\r\n 17 \r\n"});
    EXPECT_EQ(p.spooler().titles(), Texts{"wardexam1"}) << "a job is titled with the program's name";
}

TEST(Printer, NameAndTextShareOneLineWhileTheScreenGoesOn) {
    MemoryScreen s;
    MemoryPrinter p;
    p.print("Maria");
    p.advanceZone();
    s.endLine();  // screen output between them leaves the printed line open
    s.endLine();
    p.printLine("     GOT,");
    p.finishJob();
    EXPECT_EQ(p.jobs(), Texts{"Maria" + std::string(9, ' ') + "     GOT,\r\n"});
    EXPECT_EQ(s.rows(), (Texts{"", "", ""}));
}

TEST(Printer, LongTextBreaksOntoTheNextPrintedLine) {
    MemoryPrinter p;
    p.printLine(std::string(80, 'a') + "bcd");
    p.printLine(std::string(80, 'e'));
    p.finishJob();
    EXPECT_EQ(p.jobs(), Texts{std::string(80, 'a') + "\r\nbcd\r\n" + std::string(80, 'e') + "\r\n"});
}

TEST(Printer, EachFinishedJobHoldsWhatWasPrintedSinceTheLastOne) {
    MemoryPrinter p;
    p.printLine("first");
    EXPECT_EQ(p.pending(), "first\r\n");
    p.finishJob();
    EXPECT_EQ(p.pending(), "");
    EXPECT_EQ(described(p.finishJob()), "Printed [] [] []") << "nothing printed";
    p.printLine("second");
    p.finishJob();
    EXPECT_EQ(p.jobs(), (Texts{"first\r\n", "second\r\n"})) << "an empty job is never handed over";
    EXPECT_TRUE(p.spooler().saved().empty());
}

struct FallbackCase {
    const char* what;
    std::optional<FileProblem> fileProblem;
    std::string outcome;
    Texts saved;
    Texts errors;
};

TEST(Printer, AJobTheSpoolerRefusesGoesToTheCopyFileAndOnlyWhenThatFailsTooALineToStandardError) {
    const std::string lost = "aidexam2: the copy could be neither printed nor saved to aidexam2.prn\n";
    const FallbackCase cases[] = {
        {"saved", std::nullopt, "Saved [/lab/aidexam2.prn] [lp refused it] []", {"aidexam2.prn: Ann\r\n"}, {}},
        {"a symbolic link", FileProblem{FileProblem::Kind::SymbolicLink, ""},
         "Lost [/lab/aidexam2.prn] [lp refused it] [it is a symbolic link]", {}, {lost}},
        {"not a regular file", FileProblem{FileProblem::Kind::NotRegularFile, ""},
         "Lost [/lab/aidexam2.prn] [lp refused it] [it is not a regular file]", {}, {lost}},
        {"the system's reason", FileProblem{FileProblem::Kind::System, "Permission denied"},
         "Lost [/lab/aidexam2.prn] [lp refused it] [Permission denied]", {}, {lost}},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPrinter p("aidexam2");
        p.spooler().refuseJobs("lp refused it");
        p.spooler().failSaves(c.fileProblem);
        p.printLine("Ann");
        EXPECT_EQ(described(p.finishJob()), c.outcome);
        EXPECT_EQ(p.jobs(), Texts{"Ann\r\n"}) << "the spooler was offered the job first";
        EXPECT_EQ(p.spooler().saved(), c.saved);
        EXPECT_EQ(p.spooler().errors(), c.errors);
    }
}

TEST(Printer, ACopyAppendedToAFileBeginsOnALineOfItsOwn) {
    const std::string job = "Ann\r\n";
    EXPECT_EQ(quiz::appendedCopy(std::nullopt, job), job) << "an empty file";
    EXPECT_EQ(quiz::appendedCopy('\n', job), job);
    EXPECT_EQ(quiz::appendedCopy('y', job), "\r\n" + job);
    EXPECT_EQ(quiz::appendedCopy('\r', job), "\r\n" + job);
}

}  // namespace
