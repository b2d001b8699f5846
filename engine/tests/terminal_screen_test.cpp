/*
 * Drives a TerminalScreen, built straight from an input and an output descriptor, and compares the
 * bytes it writes. Text is gathered until a read, a flush() or the screen's destruction, which is
 * why several tests close an inner block before they look at the output. No style is chosen here:
 * colours and clears go out as escape sequences, and leaving writes no reset.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <thread>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "bank_text.h"
#include "terminal_screen.h"

using quiz::TerminalScreen;

namespace {

// The colour step of the programs that set colours.
const quiz::OutputStep redOnCyan = quiz::bank::colours({quiz::PcColour::Red, quiz::PcColour::Cyan});

// Two pipes: what the test types goes in, what the screen writes comes out.
struct Pipes {
    int in[2];
    int out[2];
    Pipes() {
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        // An empty pipe then makes read() return -1 instead of waiting, which is how written()
        // knows it is done.
        fcntl(out[0], F_SETFL, O_NONBLOCK);
    }
    ~Pipes() {
        for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    }
    void type(const std::string& bytes) const { EXPECT_EQ(write(in[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
    // The reader sees the end of the input once this end is closed; -1 stops the destructor from
    // closing the same number twice.
    void endInput() { close(in[1]); in[1] = -1; }
    std::string written() const {
        std::string all;
        char buffer[65536];
        ssize_t n;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0) all.append(buffer, static_cast<std::size_t>(n));
        return all;
    }
};

TEST(TerminalScreen, GathersOutputUntilTheNextRead) {
    Pipes p;
    TerminalScreen screen(p.in[0], p.out[1]);
    screen.printLine("first");
    screen.print("prompt");
    EXPECT_EQ(p.written(), "");
    p.type("answer\n");
    EXPECT_EQ(screen.readLine(), "answer");
    // readLine() sent the prompt out before it waited, but the echoed entry is newer and needs a
    // flush of its own.
    screen.flush();
    // The input is a pipe, not a terminal, so the screen echoes the entry itself.
    EXPECT_EQ(p.written(), "first\r\nprompt? answer\r\n");
}

TEST(TerminalScreen, BreaksAfterTheEightiethColumnWhateverTheTerminalsWidth) {
    Pipes p;
    {
        TerminalScreen screen(p.in[0], p.out[1]);
        screen.printLine(std::string(80, 'a') + "b");
        screen.printLine(std::string(80, 'c'));
        screen.print("Jo");
        // "Jo" ends in column 2, and 12 blanks bring the next text to column 15, the start of the
        // second zone.
        screen.advanceZone();
        screen.printLine("GOT,");
    }
    EXPECT_EQ(p.written(), std::string(80, 'a') + "\r\nb\r\n" + std::string(80, 'c') + "\r\nJo" +
                               std::string(12, ' ') + "GOT,\r\n");
}

TEST(TerminalScreen, ReadsLinesOfAnyLengthAndDropsACarriageReturnBeforeTheLineFeed) {
    Pipes p;
    const int devNull = open("/dev/null", O_WRONLY);
    TerminalScreen screen(p.in[0], devNull);
    const std::string longLine(100000, 'q');
    // 100000 characters do not fit in a pipe of the default size, so typing and reading must go on
    // at the same time.
    std::thread typist([&] {
        p.type("A\r\n\r\n" + longLine + "\nb\r");
        p.endInput();
    });
    EXPECT_EQ(screen.readLine(), "A");
    EXPECT_EQ(screen.readLine(), "");
    EXPECT_EQ(screen.readLine(), longLine);
    // The carriage return of "b\r" is dropped here too, although the input ends where its line
    // feed would be.
    EXPECT_EQ(screen.readLine(), "b") << "a last line without its line feed still counts";
    EXPECT_THROW(screen.readLine(), quiz::InputEnded);
    EXPECT_THROW(screen.readLine(), quiz::InputEnded);
    typist.join();
    close(devNull);
}

TEST(TerminalScreen, ColoursMapThePcPaletteToEcma48) {
    EXPECT_EQ(quiz::colourSequence({quiz::PcColour(4), quiz::PcColour(3)}), "\x1b[31;46m");  // red on cyan
    EXPECT_EQ(quiz::colourSequence({quiz::PcColour(7), quiz::PcColour(0)}), "\x1b[37;40m");
    EXPECT_EQ(quiz::colourSequence({quiz::PcColour(1), quiz::PcColour(6)}), "\x1b[34;43m");
    EXPECT_EQ(quiz::colourSequence({quiz::PcColour(15), quiz::PcColour(9)}), "\x1b[97;104m");
}

TEST(TerminalScreen, ClearBeforeAnyColourSetIsTheTerminalsOwnErase) {
    Pipes p;
    {
        TerminalScreen screen(p.in[0], p.out[1]);
        // No background has been set, so the cursor goes home and the terminal erases; no blanks
        // are painted.
        screen.clear();
    }
    EXPECT_EQ(p.written(), "\x1b[H\x1b[2J");
}

TEST(TerminalScreen, ClearAfterTheSetUpPaintsEveryCellOfTheTerminalInTheBackground) {
    int master = -1, slave = -1;
    winsize size{};
    size.ws_row = 3;
    size.ws_col = 90;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
    termios raw{};
    tcgetattr(slave, &raw);
    // Keeps the terminal from rewriting line feeds, so the master receives the screen's bytes
    // unchanged.
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    Pipes p;
    {
        TerminalScreen screen(p.in[0], slave);
        screen.perform(redOnCyan);
        screen.clear();
        screen.printLine("top");
        screen.perform(redOnCyan);
    }
    close(slave);
    std::string out;
    char buffer[4096];
    ssize_t n;
    // Three rows of 90 blanks are little enough to wait in the terminal's buffer until they are
    // read here, so no reader thread is needed.
    fcntl(master, F_SETFL, O_NONBLOCK);
    while ((n = read(master, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
    close(master);
    const std::string row(90, ' ');
    // The colours are set again on leaving and never reset to the terminal's defaults.
    EXPECT_EQ(out, "\x1b[31;46m\x1b[H\x1b[2J\x1b[1;1H" + row + "\x1b[2;1H" + row + "\x1b[3;1H" + row +
                       "\x1b[Htop\r\n\x1b[31;46m");
}

}  // namespace
