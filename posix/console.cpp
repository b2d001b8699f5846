#include "console.h"

#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace quiz {

SystemConsole::SystemConsole(platform::Input input, platform::Output output, platform::ScreenOutput style)
    : input_(input), output_(output), style_(style), terminalInput_(platform::isTerminal(input)) {
    if (style_ == platform::ScreenOutput::Full)
        platform::handBackOnSignals({output_, platform::defaultAttributes, {}});
}

SystemConsole::~SystemConsole() {
    if (style_ == platform::ScreenOutput::Full) write(platform::defaultAttributes);
    flush();
}

void SystemConsole::send(std::string_view bytes) { platform::writeAll(output_, bytes); }

ConsoleForm SystemConsole::form() const {
    // Plain text goes to files and pipes, where a bare line feed is the line end.
    if (style_ == platform::ScreenOutput::PlainText) return {"\n", false, false};
    return {"\r\n", true, style_ == platform::ScreenOutput::Full};
}

void SystemConsole::clear() {
    write(eraseDisplay);
    if (!coloured_) return;
    winsize size{};
    int rows = 25, columns = 80;
    if (::ioctl(output_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        rows = size.ws_row;
        columns = size.ws_col;
    }
    write(paintedBlanks(rows, columns));
}

void SystemConsole::setColours(ScreenColours colours) {
    const std::string sequence = colourSequence(colours);
    write(sequence);
    coloured_ = true;
    // After a stop (Ctrl-Z), which hands the terminal back, the colours come back with the program.
    if (style_ == platform::ScreenOutput::Full) platform::setResumeSequence(sequence);
}

void SystemConsole::readMore() {
    for (;;) {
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
        return;
    }
}

std::optional<TypedLine> SystemConsole::readLine() {
    flush();
    while (!typed_.ready()) readMore();
    std::optional<TypedInput::Line> taken = typed_.take();
    if (!taken) return std::nullopt;
    TypedLine line{std::move(taken->text), Echo::None, taken->cut};
    // A terminal shows what is typed, and the Enter when there was one.
    if (terminalInput_) line.echo = taken->ended ? Echo::TextAndLine : Echo::Text;
    return line;
}

}  // namespace quiz
