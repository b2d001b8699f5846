#include <gtest/gtest.h>

#include "memory_channels.h"

using quiz::testing::MemoryPrinter;
using quiz::testing::MemoryScreen;

namespace {

TEST(Printer, LinesEndWithCarriageReturnAndLineFeed) {
    MemoryPrinter p;
    p.printLine("one");
    p.endLine();
    p.printNumberLine(17);
    EXPECT_EQ(p.pending(), "one\r\n\r\n 17 \r\n");
}

TEST(Printer, NameAndTextShareOneLineWhileTheScreenGoesOn) {
    MemoryScreen s;
    MemoryPrinter p;
    p.print("Maria");
    p.advanceZone();
    s.endLine();  // screen output between them leaves the printed line open
    s.endLine();
    p.printLine("     GOT,");
    EXPECT_EQ(p.pending(), "Maria" + std::string(9, ' ') + "     GOT,\r\n");
    EXPECT_EQ(s.rows(), (std::vector<std::string>{"", "", ""}));
}

TEST(Printer, LongTextBreaksOntoTheNextPrintedLine) {
    MemoryPrinter p;
    p.printLine(std::string(80, 'a') + "bcd");
    p.printLine(std::string(80, 'e'));
    EXPECT_EQ(p.pending(), std::string(80, 'a') + "\r\nbcd\r\n" + std::string(80, 'e') + "\r\n");
}

TEST(Printer, AFinishedJobHoldsWhatWasPrintedSinceTheLastOne) {
    MemoryPrinter p;
    p.printLine("first");
    p.finishJob();
    p.printLine("second");
    p.finishJob();
    EXPECT_EQ(p.jobs(), (std::vector<std::string>{"first\r\n", "second\r\n"}));
    EXPECT_EQ(p.pending(), "");
}

}  // namespace
