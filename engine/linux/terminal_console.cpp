#include "terminal_console.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "hand_back.h"
#include "system_output.h"
#include "terminal_sequences.h"

namespace quiz {

ConsoleOutput consoleOutputFor(bool isTerminal, const char* term, const char* noColour) {
    if (!isTerminal || term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) {
        return ConsoleOutput::PlainText;
    }
    return noColour != nullptr && *noColour != '\0' ? ConsoleOutput::NoColour : ConsoleOutput::Full;
}

TerminalConsole::TerminalConsole(int input, int output, ConsoleOutput style)
    : input_(input), output_(output), style_(style), terminalInput_(::isatty(input) == 1) {}

TerminalConsole::~TerminalConsole() {
    if (style_ == ConsoleOutput::Full) gathered_ += defaultAttributes;
    flush();
}

void TerminalConsole::flush() {
    platform::writeAll(output_, gathered_);
    gathered_.clear();
}

ConsoleForm TerminalConsole::form() const {
    // Plain text goes to files and pipes, where a bare line feed is the line end.
    if (style_ == ConsoleOutput::PlainText) return {"\n", false, false};
    return {"\r\n", true, style_ == ConsoleOutput::Full};
}

void TerminalConsole::write(std::string_view bytes) { gathered_ += bytes; }

void TerminalConsole::clear() {
    gathered_ += eraseDisplay;
    if (!coloured_) return;
    winsize size{};
    int rows = 25, columns = 80;
    if (::ioctl(output_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        rows = size.ws_row;
        columns = size.ws_col;
    }
    gathered_ += paintedBlanks(rows, columns);
}

void TerminalConsole::setColours(ScreenColours colours) {
    const std::string sequence = colourSequence(colours);
    gathered_ += sequence;
    coloured_ = true;
    // After a stop (Ctrl-Z), which hands the terminal back, the colours come back with the program.
    if (style_ == ConsoleOutput::Full) platform::setResumeSequence(sequence);
}

std::optional<TypedLine> TerminalConsole::readLine() {
    flush();
    while (!typed_.ready()) {
        char buffer[4096];
        const ssize_t n = ::read(input_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // An input left non-blocking (by an earlier program on the same terminal) has
            // nothing yet: wait until it has, as a blocking read would.
            pollfd readable{input_, POLLIN, 0};
            ::poll(&readable, 1, -1);
            continue;
        }
        if (n <= 0)
            typed_.end();
        else
            typed_.add(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    std::optional<TypedInput::Line> taken = typed_.take();
    if (!taken) return std::nullopt;
    TypedLine line{std::move(taken->text), Echo::None, taken->cut};
    // A terminal shows what is typed, and the Enter when there was one.
    if (terminalInput_) line.echo = taken->ended ? Echo::TextAndLine : Echo::Text;
    return line;
}

}  // namespace quiz
