#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "memory_channels.h"
#include "printer_channel.h"

using quiz::FileProblem;
using quiz::PrintOutcome;
using quiz::testing::MemoryPrinter;
using quiz::testing::MemoryScreen;
using quiz::testing::described;
using Texts = std::vector<std::string>;

namespace {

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

// A copy file's name (as it is opened) and why it does not take the copy.
struct Refusal {
    std::string file;
    FileProblem problem;
};

struct FallbackCase {
    const char* what;
    std::string copyFolder;
    std::vector<Refusal> refusals;
    std::string outcome;
    Texts saved;
    std::string errorLine;
};

TEST(Printer, AJobTheSpoolerRefusesGoesToTheCopyFolderThenTheCurrentFolderAndIsLostOnlyWhenNeitherTakesIt) {
    using Kind = FileProblem::Kind;
    const std::string lostHere = "aidexam2: the copy could be neither printed nor saved to aidexam2.prn\n";
    const FallbackCase cases[] = {
        {"saved", "", {}, "Saved [/lab/aidexam2.prn] [lp refused it] []", {"aidexam2.prn: Ann\r\n"}, ""},
        {"a symbolic link", "", {{"aidexam2.prn", {Kind::SymbolicLink, ""}}},
         "Lost [/lab/aidexam2.prn] [lp refused it] [it is a symbolic link]", {}, lostHere},
        {"not a regular file", "", {{"aidexam2.prn", {Kind::NotRegularFile, ""}}},
         "Lost [/lab/aidexam2.prn] [lp refused it] [it is not a regular file]", {}, lostHere},
        {"the system's reason", "", {{"aidexam2.prn", {Kind::System, "Permission denied"}}},
         "Lost [/lab/aidexam2.prn] [lp refused it] [Permission denied]", {}, lostHere},
        {"a lock held too long", "", {{"aidexam2.prn", {Kind::Locked, ""}}},
         "Lost [/lab/aidexam2.prn] [lp refused it] [another program kept it locked]", {}, lostHere},
        {"a part that could not be cut back", "", {{"aidexam2.prn", {Kind::System, "No space left on device", true}}},
         "Lost [/lab/aidexam2.prn] [lp refused it] [No space left on device; part of it stays at the end of the "
         "file]",
         {}, lostHere},
        {"the copy folder takes it", "/srv/copies", {},
         "Saved [/srv/copies/aidexam2.prn] [lp refused it] []", {"/srv/copies/aidexam2.prn: Ann\r\n"}, ""},
        {"a copy folder named from the current folder", "copies", {},
         "Saved [/lab/copies/aidexam2.prn] [lp refused it] []", {"copies/aidexam2.prn: Ann\r\n"}, ""},
        {"a missing copy folder: the current folder", "/srv/copies",
         {{"/srv/copies/aidexam2.prn", {Kind::System, "No such file or directory"}}},
         "Saved [/srv/copies/aidexam2.prn] [lp refused it] [No such file or directory] [/lab/aidexam2.prn] []",
         {"aidexam2.prn: Ann\r\n"}, ""},
        {"neither folder", "/srv/copies",
         {{"/srv/copies/aidexam2.prn", {Kind::System, "Permission denied"}},
          {"aidexam2.prn", {Kind::System, "Read-only file system"}}},
         "Lost [/srv/copies/aidexam2.prn] [lp refused it] [Permission denied] [/lab/aidexam2.prn] "
         "[Read-only file system]",
         {}, "aidexam2: the copy could be neither printed nor saved to /srv/copies/aidexam2.prn or aidexam2.prn\n"},
        {"a copy folder that is the current folder is tried once", "/lab",
         {{"/lab/aidexam2.prn", {Kind::System, "Permission denied"}}},
         "Lost [/lab/aidexam2.prn] [lp refused it] [Permission denied]", {},
         "aidexam2: the copy could be neither printed nor saved to /lab/aidexam2.prn\n"},
        {"controls in the copy folder's name", "/srv/\x1b]0;owned\x07",
         {{"/srv/\x1b]0;owned\x07/aidexam2.prn", {Kind::System, "No such file or directory"}},
          {"aidexam2.prn", {Kind::SymbolicLink, ""}}},
         "Lost [/srv/\x1b]0;owned\x07/aidexam2.prn] [lp refused it] [No such file or directory] [/lab/aidexam2.prn] "
         "[it is a symbolic link]",
         {}, "aidexam2: the copy could be neither printed nor saved to /srv/^[]0;owned^G/aidexam2.prn or aidexam2.prn\n"},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.what);
        quiz::testing::MemorySpooler spooler;
        quiz::PrinterChannel p(spooler, "aidexam2", c.copyFolder);
        spooler.refuseJobs("lp refused it");
        for (const Refusal& refusal : c.refusals) spooler.failSavesTo(refusal.file, refusal.problem);
        p.printLine("Ann");
        const PrintOutcome outcome = p.finishJob();
        EXPECT_EQ(described(outcome), c.outcome);
        EXPECT_EQ(spooler.jobs(), Texts{"Ann\r\n"}) << "the spooler was offered the job first";
        EXPECT_EQ(spooler.saved(), c.saved);
        EXPECT_EQ(outcome.errorLine, c.errorLine);
    }
}

}  // namespace
