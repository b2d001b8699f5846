#include <gtest/gtest.h>

#include <string>

#include "print_text.h"

namespace launcher {
namespace {

const std::string grey = "\x1b[0;37;40m";
const std::string clear = "\x1b[2J\x1b[H";

struct PrintCase {
    std::string text;
    std::string bytes;
};
void PrintTo(const PrintCase& print, std::ostream* os) { *os << ::testing::PrintToString(print.text); }


class PrintTextTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintTextTest, WritesTheseBytes) {
    std::string written;
    TerminalWriter terminal([&](std::string_view bytes) { written += bytes; });
    printText(GetParam().text, terminal);
    EXPECT_EQ(written, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    EscapeForms, PrintTextTest,
    ::testing::Values(
        PrintCase{"Ab c", grey + "Ab c"},
        PrintCase{"\x1b[5;10H", "\x1b[5;10H"},
        PrintCase{"\x1b[H", "\x1b[1;1H"},
        PrintCase{"\x1b[7H", "\x1b[7;1H"},
        PrintCase{"\x1b[1;2;3H", "\x1b[1;2H"},
        PrintCase{"\x1b[2J", clear},
        PrintCase{"\x1b[2;J", clear},
        PrintCase{"\\#[2J", clear},
        PrintCase{"\\#[3;4H", "\x1b[3;4H"},
        PrintCase{"\x1b[J", grey + "J"},
        PrintCase{"\x1b[0J", grey + "J"},
        PrintCase{"\x1b[1m", grey + "m"},
        PrintCase{"\x1b[;5H", grey + ";5H"},
        PrintCase{"\x1b[3;4", ""},
        PrintCase{"\x1b[\x1b[H", "\x1b[1;1H"},
        PrintCase{"\\\\65", grey + "A"},
        PrintCase{"\\\\321B", grey + "AB"},
        PrintCase{"\\\\7", "\x07"},
        PrintCase{"\\", grey + "\\"},
        PrintCase{"\\A", grey + "\\A"},
        PrintCase{"\\#x", grey + "\\#x"},
        PrintCase{"\\\\A", grey + "\\\\A"},
        PrintCase{"\\\\\\65", grey + "\\A"},
        PrintCase{"\x1b" "x", "\x1b" + grey + "x"},
        PrintCase{"\n\r\b\a", "\n\r\b\a"},
        PrintCase{"\xe9", grey + "\xe9"},
        PrintCase{std::string("A\0B", 3), grey + "A"}));

TEST(PrintText, SetsTheAttributeOnceForTheWholeRun) {
    std::string written;
    TerminalWriter terminal([&](std::string_view bytes) { written += bytes; });
    printText("\r", terminal);
    printText("Wait", terminal);
    printText("\n\r", terminal);
    printText("\x1b[2JNext", terminal);
    EXPECT_EQ(written, "\r" + grey + "Wait\n\r" + clear + "Next");
}

}  // namespace
}  // namespace launcher
