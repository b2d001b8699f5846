#include <gtest/gtest.h>

#include "channels.h"
#include "memory_channels.h"

using quiz::Channel;
using quiz::OutputStep;
using quiz::StepKind;
using quiz::testing::MemoryPrinter;
using quiz::testing::MemoryScreen;

namespace {

OutputStep printer(StepKind kind, std::string text = {}) {
    return {Channel::Printer, kind, std::move(text), quiz::Source::Literal, 0.0f};
}

TEST(Printer, LinesEndWithCarriageReturnAndLineFeed) {
    MemoryPrinter p;
    p.perform(printer(StepKind::Line, "one"));
    p.perform(printer(StepKind::Line));
    p.perform({Channel::Printer, StepKind::NumberLine, {}, quiz::Source::Literal, 17});
    EXPECT_EQ(p.pending(), "one\r\n\r\n 17 \r\n");
}

TEST(Printer, NameAndTextShareOneLineAcrossStatements) {
    MemoryScreen s;
    MemoryPrinter p;
    quiz::Channels channels{s, p};
    channels.perform(printer(StepKind::Zone, "Maria"));
    channels.perform(printer(StepKind::EndStatement));
    channels.perform(quiz::screenLine());  // screen output between them leaves the printed line open
    channels.perform(quiz::screenLine());
    channels.perform(printer(StepKind::Line, "     GOT,"));
    EXPECT_EQ(p.pending(), "Maria" + std::string(9, ' ') + "     GOT,\r\n");
    EXPECT_EQ(s.rows(), (std::vector<std::string>{"", "", ""}));
}

TEST(Printer, LongTextBreaksOntoTheNextPrintedLine) {
    MemoryPrinter p;
    p.perform(printer(StepKind::Line, std::string(80, 'a') + "bcd"));
    p.perform(printer(StepKind::Line, std::string(80, 'e')));
    EXPECT_EQ(p.pending(), std::string(80, 'a') + "\r\nbcd\r\n" + std::string(80, 'e') + "\r\n");
}

TEST(Printer, SendsNothingButTextAndLineEnds) {
    MemoryPrinter p;
    for (StepKind kind : {StepKind::EndStatement, StepKind::Clear, StepKind::DateLine, StepKind::ColourSetup})
        p.perform(printer(kind));
    EXPECT_EQ(p.pending(), "");
    p.finishJob();
    EXPECT_EQ(p.jobs(), (std::vector<std::string>{""}));
}

}  // namespace
