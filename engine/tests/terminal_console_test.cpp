/*
 * Drives the console and the text screen through real pipes and pseudo-terminals and compares the
 * exact bytes that come out. A test builds a Terminal on two descriptors, types into the far end
 * of the input, calls the screen, then collects what was written. Output is gathered inside the
 * console, so a test has to flush it, read an entry or let the Terminal go out of scope before it
 * looks. Leaving the scope also writes the closing colour reset in the Full style, which is why
 * many tests keep the Terminal in an inner block. Threads or a child process stand at the other
 * end where one side would otherwise block.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <chrono>
#include <fstream>
#include <thread>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <csignal>
#include <sys/wait.h>
#include <sys/resource.h>
#include <unistd.h>

#include "bank_text.h"
#include "console.h"
#include "printer_channel.h"
#include "text_screen.h"

using platform::ScreenOutput;
using quiz::SystemConsole;

namespace {

// The one screen on the Linux console: what the programs run.
struct Terminal {
    // The screen is built from the console, so the console has to be declared first: members are
    // built in this order and destroyed in reverse.
    SystemConsole console;
    quiz::TextScreen screen{console};
    Terminal(int input, int output, ScreenOutput style) : console(input, output, style) {}
};

// Closes the expected bytes of a Full screen once its Terminal is destroyed; a test that only
// flushes a living Terminal does not see it.
const std::string reset = "\x1b[0m";

// The colour step of the programs that set colours.
const quiz::OutputStep redOnCyan = quiz::bank::colours({quiz::PcColour::Red, quiz::PcColour::Cyan});

// Two pipes: what the test types goes in, what the screen writes comes out.
struct Pipes {
    int in[2];
    int out[2];
    // The reading end of the output is non-blocking because the writing end stays open: without
    // that, written() would wait for more bytes instead of stopping when the pipe is empty.
    Pipes() {
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        fcntl(out[0], F_SETFL, O_NONBLOCK);
    }
    ~Pipes() {
        for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    }
    // A write larger than the pipe's free room blocks until someone reads, so long input has to be
    // typed from a second thread.
    void type(const std::string& bytes) const { EXPECT_EQ(write(in[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
    // Closing the only writing end is what gives the reader its end of input. The -1 keeps the
    // destructor from closing a descriptor number that may have been reused since.
    void endInput() { close(in[1]); in[1] = -1; }
    // Takes the bytes out of the pipe, so a second call returns only what was written after the
    // first. An empty pipe gives an empty string.
    std::string written() const {
        std::string all;
        char buffer[65536];
        ssize_t n;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0) all.append(buffer, static_cast<std::size_t>(n));
        return all;
    }
};

TEST(TerminalConsole, GathersOutputUntilTheNextRead) {
    Pipes p;
    Terminal terminal(p.in[0], p.out[1], ScreenOutput::Full);
    quiz::TextScreen& screen = terminal.screen;
    screen.printLine("first");
    screen.print("prompt");
    // Neither the finished line nor the prompt has reached the pipe yet; both come out with the
    // read below.
    EXPECT_EQ(p.written(), "");
    p.type("answer\n");
    EXPECT_EQ(screen.readLine(), "answer");
    // The echo of the entry is gathered like other output, and the Terminal is still alive, so it
    // needs this flush to be seen.
    terminal.console.flush();
    // The input is a pipe, not a terminal, so the screen echoes the entry itself.
    EXPECT_EQ(p.written(), "first\r\nprompt? answer\r\n");
}

TEST(TerminalConsole, BreaksAfterTheEightiethColumnWhateverTheTerminalsWidth) {
    Pipes p;
    {
        Terminal terminal(p.in[0], p.out[1], ScreenOutput::Full);
    quiz::TextScreen& screen = terminal.screen;
        // The 81st character forces the break: 80 letters, a line end, then "b" on the next row.
        screen.printLine(std::string(80, 'a') + "b");
        // Exactly 80 characters fill the row without a break of their own, so only one line end
        // follows and no empty row appears.
        screen.printLine(std::string(80, 'c'));
        screen.print("Jo");
        // "Jo" takes columns 1 and 2, and 12 blanks bring the cursor to column 15, where "GOT,"
        // starts: 2 + 12 makes a zone of 14 columns.
        screen.advanceZone();
        screen.printLine("GOT,");
    }
    EXPECT_EQ(p.written(), std::string(80, 'a') + "\r\nb\r\n" + std::string(80, 'c') + "\r\nJo" +
                               std::string(12, ' ') + "GOT,\r\n" + reset);
}

TEST(TerminalConsole, ReadsLinesOfAnyLengthAndDropsACarriageReturnBeforeTheLineFeed) {
    Pipes p;
    const int devNull = open("/dev/null", O_WRONLY);
    Terminal terminal(p.in[0], devNull, ScreenOutput::Full);
    quiz::TextScreen& screen = terminal.screen;
    const std::string longLine(100000, 'q');
    // The long line exceeds the usual 64 KiB of a Linux pipe, so typing it on the reading thread
    // would block before the first readLine.
    std::thread typist([&] {
        p.type("A\r\n\r\n" + longLine + "\nb\r");
        p.endInput();
    });
    EXPECT_EQ(screen.readLine(), "A");
    EXPECT_EQ(screen.readLine(), "");
    EXPECT_EQ(screen.readLine(), longLine);
    EXPECT_EQ(screen.readLine(), "b") << "a last line without its line feed still counts";
    EXPECT_THROW(screen.readLine(), quiz::InputEnded);
    // The end of the input is lasting: asking again throws again rather than returning an empty
    // line.
    EXPECT_THROW(screen.readLine(), quiz::InputEnded);
    typist.join();
    close(devNull);
}

// Waits until the thread of this process sleeps, as a reader does once it waits for input,
// or a deadline passes.
void waitUntilAsleep(pid_t thread) {
    // If the deadline passes, the function returns without an error and the caller types anyway,
    // so a thread that never sleeps cannot hang the test.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        // The file is opened anew each round, because its text describes the thread at the time it
        // is read.
        std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
        std::string pid, command, state;
        // The state is the third field as split at blanks, which holds while the command name
        // contains none. "S" is a sleep that a signal can interrupt.
        if (stat >> pid >> command >> state && state == "S") return;
        // With no descriptors to watch, poll is just a pause of one millisecond between looks.
        poll(nullptr, 0, 1);
    }
}

// An endless line (/dev/zero, a file of one line of gigabytes) must not take all memory: a
// line keeps its first 64 MiB, the rest of it is read and dropped, and the next line comes
// whole. A line of 1 GiB is read here with room for 512 MiB.
TEST(TerminalConsole, ALineLongerThan64MiBKeepsItsFirst64MiBInBoundedMemoryAndTheNextLineComesWhole) {
    const std::size_t bound = 64 * 1024 * 1024;
    int typed[2], result[2];
    ASSERT_EQ(pipe(typed), 0);
    ASSERT_EQ(pipe(result), 0);
    // The reader runs in a child because the memory limit applies to a whole process and would
    // otherwise bind the test runner too.
    const pid_t pid = fork();
    if (pid == 0) {
        close(typed[1]);
        close(result[0]);
        // Limits the address space to 8 x 64 MiB = 512 MiB, half of what is sent, so a reader that
        // kept the whole line could not finish.
        const rlimit room{8 * bound, 8 * bound};
        setrlimit(RLIMIT_AS, &room);
        const int devNull = open("/dev/null", O_WRONLY);
        Terminal terminal(typed[0], devNull, ScreenOutput::PlainText);
        const std::string first = terminal.screen.readLine();
        const std::string next = terminal.screen.readLine();
        // Sums up both lines in a few bytes instead of sending 64 MiB back. The expected text is
        // "67108864 q next"; a "?" would mean that a foreign character got into the first line.
        const std::string report = std::to_string(first.size()) + (first.find_first_not_of('q') == std::string::npos ? " q " : " ? ") + next;
        // _exit ends the child at once, without running the exit handlers or flushing the stream
        // buffers it inherited from the test runner.
        _exit(write(result[1], report.data(), report.size()) == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    // With the parent's copy closed, the child holds the only reading end, so its death makes the
    // writes below fail instead of block.
    close(typed[0]);
    // The parent must not hold a writing end of the result pipe, or its read loop would never see
    // the end.
    close(result[1]);
    struct sigaction ignore {}, before {};
    // Writing to a pipe without a reader would kill the test runner by SIGPIPE. Ignored, it makes
    // write fail, which clears taken. The former handling is put back after the last write.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &before);
    const std::string piece(1 << 20, 'q');
    bool taken = true;
    // 16 x 64 MiB in pieces of 1 MiB makes 1024 writes; the first failed or short one stops the
    // loop.
    for (std::size_t sent = 0; taken && sent < 16 * bound; sent += piece.size())
        taken = write(typed[1], piece.data(), piece.size()) == static_cast<ssize_t>(piece.size());
    taken = taken && write(typed[1], "\nnext\n", 6) == 6;
    close(typed[1]);
    sigaction(SIGPIPE, &before, nullptr);
    std::string report;
    char buffer[256];
    // Ends when the child has exited and its writing end is closed, so the waitpid that follows
    // only has to collect the status.
    for (ssize_t n; (n = read(result[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
    close(result[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(taken) << "the reader ended before the line did";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(report, std::to_string(bound) + " q next");
}

// An input that an earlier program left non-blocking: a read that would have to wait says
// "try again", which is no end of the input.
TEST(TerminalConsole, WaitsForInputLeftNonBlockingOnAPipeAndOnATerminal) {
    for (const bool terminalInput : {false, true}) {
        SCOPED_TRACE(terminalInput ? "terminal" : "pipe");
        int keys = -1, input = -1;
        if (terminalInput) {
            ASSERT_EQ(openpty(&keys, &input, nullptr, nullptr, nullptr), 0);
        } else {
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            input = ends[0];
            keys = ends[1];
        }
        // The flag is added to those already set, since F_SETFL replaces them all.
        fcntl(input, F_SETFL, fcntl(input, F_GETFL) | O_NONBLOCK);
        const int devNull = open("/dev/null", O_WRONLY);
        {
            Terminal terminal(input, devNull, ScreenOutput::Full);
            // The keys come only once the reader waits for them.
            const pid_t reader = gettid();
            // The id in reader was taken on the thread that calls readLine; gettid inside this
            // lambda would name the typist instead.
            std::thread typist([&] {
                waitUntilAsleep(reader);
                EXPECT_EQ(write(keys, "late\n", 5), 5);
            });
            // Remains in place if readLine throws, so a wrong end of input shows up in the
            // comparison. The exception is caught because leaving with the typist unjoined would
            // terminate the program.
            std::string line = "(the input ended)";
            try {
                line = terminal.screen.readLine();
            } catch (const quiz::InputEnded&) {
            }
            typist.join();
            EXPECT_EQ(line, "late");
        }
        for (const int fd : {keys, input, devNull}) close(fd);
    }
}

// Ctrl-D after typed letters gives the line without its Enter: the terminal showed the
// letters but left the cursor on their row, so the screen ends that row itself, and what
// follows (the next screen, or the shell's prompt) starts on a row of its own.
TEST(TerminalConsole, ALineEndedByCtrlDOnATerminalEndsItsRow) {
    int keys = -1, input = -1;
    ASSERT_EQ(openpty(&keys, &input, nullptr, nullptr, nullptr), 0);
    Pipes p;
    {
        Terminal terminal(input, p.out[1], ScreenOutput::PlainText);
        quiz::TextScreen& screen = terminal.screen;
        // The first Ctrl-D hands over "Ann" without a line feed; the second, with nothing pending,
        // makes a read return zero bytes, which is the end of the input.
        ASSERT_EQ(write(keys, "Ann\x04\x04", 5), 5);
        screen.print("NAME");
        EXPECT_EQ(screen.readLine(), "Ann");
        EXPECT_EQ(screen.column(), 1);
        screen.printLine("next");
        // The question mark is written even for a read that finds no entry, hence the "? " at the
        // end of the expected bytes.
        EXPECT_THROW(screen.readLine(), quiz::InputEnded);
    }
    EXPECT_EQ(p.written(), "NAME? \nnext\n? ") << "the terminal itself showed \"Ann\"";
    for (const int fd : {keys, input}) close(fd);
}

TEST(TerminalConsole, ColoursMapThePcPaletteToEcma48) {
    EXPECT_EQ(quiz::colourSequence({quiz::PcColour(4), quiz::PcColour(3)}), "\x1b[31;46m");  // red on cyan
    EXPECT_EQ(quiz::colourSequence({quiz::PcColour(7), quiz::PcColour(0)}), "\x1b[37;40m");
    // Red and blue swap places between the two numberings: 1 (blue) becomes 4 in 34, and 6 (brown
    // or dark yellow) becomes 3 in 43.
    EXPECT_EQ(quiz::colourSequence({quiz::PcColour(1), quiz::PcColour(6)}), "\x1b[34;43m");
    // Numbers from 8 are the bright colours and use the bases 90 and 100: 15 is 8 + 7 and gives
    // 97, 9 is 8 + 1 and gives 104.
    EXPECT_EQ(quiz::colourSequence({quiz::PcColour(15), quiz::PcColour(9)}), "\x1b[97;104m");
}

TEST(TerminalConsole, ClearBeforeAnyColourSetIsTheTerminalsOwnErase) {
    Pipes p;
    {
        Terminal terminal(p.in[0], p.out[1], ScreenOutput::Full);
    quiz::TextScreen& screen = terminal.screen;
        // With no colours set, the cursor goes home and the screen is erased, but no blanks are
        // painted.
        screen.clear();
    }
    EXPECT_EQ(p.written(), "\x1b[H\x1b[2J" + reset);
}

TEST(TerminalConsole, ClearAfterTheSetUpPaintsEveryCellOfTheTerminalInTheBackground) {
    int master = -1, slave = -1;
    winsize size{};
    size.ws_row = 3;
    // Wider than the 80 columns at which text breaks, so the test shows that painting follows the
    // window's width.
    size.ws_col = 90;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
    termios raw{};
    tcgetattr(slave, &raw);
    // Raw mode stops the terminal driver from altering the output; otherwise it could turn each
    // line feed into a carriage return and line feed, and the bytes would differ.
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    Pipes p;
    {
        Terminal terminal(p.in[0], slave, ScreenOutput::Full);
    quiz::TextScreen& screen = terminal.screen;
        screen.perform(redOnCyan);
        screen.clear();
        screen.printLine("top");
        screen.perform(redOnCyan);
    }
    // The Terminal has to be gone before this, since its last bytes, the reset, go through this
    // descriptor.
    close(slave);
    std::string out;
    char buffer[4096];
    ssize_t n;
    fcntl(master, F_SETFL, O_NONBLOCK);
    while ((n = read(master, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
    close(master);
    const std::string row(90, ' ');
    // The colours are set again on leaving; the very last bytes hand back the defaults.
    EXPECT_EQ(out, "\x1b[31;46m\x1b[H\x1b[2J\x1b[1;1H" + row + "\x1b[2;1H" + row + "\x1b[3;1H" + row +
                       "\x1b[Htop\r\n\x1b[31;46m" + reset);
}

struct WindowCase {
    unsigned short rows;
    unsigned short columns;
    int paintedRows;     // the rows painted with blanks
    int paintedColumns;  // the blanks of each painted row
};

// The terminal erases in the background colour; blanks are painted besides for a terminal
// that erases in its own colours, but over no more than a bounded area: a window of any size
// costs at most that much, and cannot make the program run out of memory.
TEST(TerminalConsole, AColouredClearPaintsNoMoreThanABoundedAreaWhateverTheWindowsSize) {
    // Rows are capped at 150 and columns at 400, each by itself. The largest window the fields can
    // hold, 65535 by 65535, thus costs the same 150 x 400 = 60000 blanks as 1000 by 1000.
    const WindowCase cases[] = {
        {25, 80, 25, 80},
        {150, 400, 150, 400},
        {1000, 1000, 150, 400},
        {65535, 65535, 150, 400},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " by " + std::to_string(c.columns));
        int master = -1, slave = -1;
        winsize size{};
        size.ws_row = c.rows;
        size.ws_col = c.columns;
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
        termios raw{};
        tcgetattr(slave, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
        std::string out;
        // The painted area can exceed what the pseudo-terminal buffers, so it is drained while the
        // screen writes; otherwise the clear would block.
        std::thread reader([&] {
            char buffer[65536];
            ssize_t n;
            while ((n = read(master, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
        });
        Pipes p;
        {
            Terminal terminal(p.in[0], slave, ScreenOutput::Full);
            terminal.screen.perform(redOnCyan);
            terminal.screen.clear();
        }
        // Closing the last descriptor of this side makes the reader's read fail once the bytes are
        // drained, which ends its loop. It has to come before the join.
        close(slave);
        reader.join();
        close(master);
        std::string expected = "\x1b[31;46m\x1b[H\x1b[2J";
        // Each row is addressed by its own position, so painting does not depend on the cursor
        // wrapping at the right edge.
        for (int row = 1; row <= c.paintedRows; ++row)
            expected += "\x1b[" + std::to_string(row) + ";1H" + std::string(static_cast<std::size_t>(c.paintedColumns), ' ');
        expected += "\x1b[H" + reset;
        EXPECT_EQ(out.size(), expected.size());
        // Compared as a plain truth value so that a failure does not print tens of thousands of
        // blanks; the size check above gives the first hint.
        EXPECT_TRUE(out == expected);
    }
}

}  // namespace

namespace {

// A null term or noColour stands for an unset variable, which is distinct from an empty one.
struct StyleCase {
    bool isTerminal;
    const char* term;
    const char* noColour;
    ScreenOutput style;
};

TEST(TerminalConsole, WritesSequencesOnlyToATerminalThatTermNames) {
    // An empty noColour counts as unset and leaves Full. Plain text takes precedence over it: no
    // terminal, or a term that is null, empty or "dumb", gives PlainText even when noColour is
    // "1".
    const StyleCase cases[] = {
        {true, "xterm-256color", nullptr, ScreenOutput::Full},
        {true, "linux", "", ScreenOutput::Full},
        {true, "xterm", "1", ScreenOutput::NoColour},
        {true, "dumb", nullptr, ScreenOutput::PlainText},
        {true, "dumb", "1", ScreenOutput::PlainText},
        {true, nullptr, nullptr, ScreenOutput::PlainText},
        {true, "", nullptr, ScreenOutput::PlainText},
        {false, "xterm", nullptr, ScreenOutput::PlainText},
        {false, "xterm", "1", ScreenOutput::PlainText},
    };
    for (const StyleCase& c : cases) {
        EXPECT_EQ(platform::screenOutputFor(c.isTerminal, c.term, c.noColour), c.style)
            << c.isTerminal << " " << (c.term ? c.term : "(unset)") << " " << (c.noColour ? c.noColour : "(unset)");
    }
}

// The steps of a coloured program's first screens, a clear in mid-row included.
void paint(quiz::TextScreen& screen) {
    screen.perform(redOnCyan);
    screen.clear();
    screen.printLine("top");
    // Leaves the cursor in mid-row for the clear. Plain text then has to end the row before its
    // separator, while the other styles go home directly after "half".
    screen.print("half");
    screen.clear();
    screen.printLine("next");
}

TEST(TerminalConsole, PlainTextHasNoEscapeSequencesAndALineForEachClear) {
    Pipes p;
    {
        Terminal terminal(p.in[0], p.out[1], ScreenOutput::PlainText);
    quiz::TextScreen& screen = terminal.screen;
        paint(screen);
        screen.print("name");
        p.type("Ann\n");
        EXPECT_EQ(screen.readLine(), "Ann");
    }
    const std::string separator(80, '-');
    EXPECT_EQ(p.written(), separator + "\ntop\nhalf\n" + separator + "\nnext\nname? Ann\n");
}

TEST(TerminalConsole, WithoutColourClearsStayButNoColourOrResetIsWritten) {
    Pipes p;
    {
        Terminal terminal(p.in[0], p.out[1], ScreenOutput::NoColour);
    quiz::TextScreen& screen = terminal.screen;
        paint(screen);
    }
    // Only the colours are gone: the line ends remain "\r\n" as in the Full style.
    EXPECT_EQ(p.written(), "\x1b[H\x1b[2Jtop\r\nhalf\x1b[H\x1b[2Jnext\r\n");
}

TEST(TerminalConsole, EchoesAnEntryFromANonTerminalWithItsControlsMadeVisible) {
    Pipes p;
    Terminal terminal(p.in[0], p.out[1], ScreenOutput::Full);
    quiz::TextScreen& screen = terminal.screen;
    // Written raw, these bytes would be obeyed by a terminal. The echo shows a control as a caret
    // and the character 64 higher, so 0x1b becomes ^[ and 0x07 becomes ^G; the byte 0x9b appears
    // as its hexadecimal value.
    const std::string typed = "Eve\x1b]0;PWNED\x07\x1b[5;41m\x9b";
    p.type(typed + "\n");
    EXPECT_EQ(screen.readLine(), typed) << "the entry itself comes back as typed";
    terminal.console.flush();
    EXPECT_EQ(p.written(), "? Eve^[]0;PWNED^G^[[5;41m<9B>\r\n");
}

struct NoticeCase {
    const char* what;
    quiz::PrintOutcome outcome;
    std::string shown;
};

TEST(TerminalConsole, ANoticeSaysWhereTheCopyWentAndWaitsForEnter) {
    const NoticeCase cases[] = {
        {"saved",
         {quiz::PrintOutcome::Kind::Saved, "lp refused it", {{"/home/ann/aidexam2.prn", ""}}, "", ""},
         "\r\nThe printer did not take this copy: lp refused it.\r\n"
         "It was saved in the file\r\n/home/ann/aidexam2.prn\r\n"
         "Press Enter to go on? \r\n"},
        {"lost",
         {quiz::PrintOutcome::Kind::Lost, "there is no lp program", {{"/lab/aidexam2.prn", "it is a symbolic link"}}, "", ""},
         "\r\nThe printer did not take this copy: there is no lp program.\r\n"
         "Nor could it be saved in the file\r\n/lab/aidexam2.prn\r\nReason: it is a symbolic link.\r\n"
         "There is no copy of this test.\r\n"
         "Press Enter to go on? \r\n"},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Pipes p;
        Terminal terminal(p.in[0], p.out[1], ScreenOutput::Full);
    quiz::TextScreen& screen = terminal.screen;
        // The empty first line answers the notice; "next" has to be left over for the readLine at
        // the end of the loop.
        p.type("\nnext\n");
        quiz::showPrintNotice(screen, c.outcome);
        terminal.console.flush();
        EXPECT_EQ(p.written(), c.shown);
        EXPECT_EQ(screen.readLine(), "next") << "the notice reads exactly one entry";
    }
}

TEST(TerminalConsole, ANoticeStartsOnARowOfItsOwnAndEndsWithTheInput) {
    Pipes p;
    Terminal terminal(p.in[0], p.out[1], ScreenOutput::PlainText);
    quiz::TextScreen& screen = terminal.screen;
    screen.print("half a row");
    p.endInput();
    // The text is shown before the read, so the user still gets the whole notice when the input
    // has ended.
    EXPECT_THROW(quiz::showPrintNotice(screen, {quiz::PrintOutcome::Kind::Saved, "lp refused it", {{"/w/x.prn", ""}}, "", ""}),
                 quiz::InputEnded);
    terminal.console.flush();
    // The first line feed ends the half row and the second is the notice's own blank line. No line
    // end follows the last question, because no entry came to end it.
    EXPECT_EQ(p.written(), "half a row\n\nThe printer did not take this copy: lp refused it.\n"
                           "It was saved in the file\n/w/x.prn\nPress Enter to go on? ");
}

}  // namespace
