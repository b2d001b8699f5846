#include "terminal_screen.h"

#include <cerrno>
#include <sys/ioctl.h>
#include <unistd.h>

namespace quiz {

namespace {

// The PC palette orders its colours blue-green-red; ECMA-48 orders them red-green-blue.
constexpr int ecmaColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

std::string colourSequence(ScreenColours colours) {
    const int foreground = static_cast<int>(colours.foreground);
    const int background = static_cast<int>(colours.background);
    const int fg = (foreground & 8 ? 90 : 30) + ecmaColour[foreground & 7];
    const int bg = (background & 8 ? 100 : 40) + ecmaColour[background & 7];
    return "\x1b[" + std::to_string(fg) + ";" + std::to_string(bg) + "m";
}

TerminalScreen::TerminalScreen(int input, int output)
    : input_(input), output_(output), echoEntries_(!::isatty(input)) {}

TerminalScreen::~TerminalScreen() { flush(); }

void TerminalScreen::flush() {
    writeAll(output_, gathered_);
    gathered_.clear();
}

void TerminalScreen::setColours(ScreenColours colours) {
    gathered_ += colourSequence(colours);
    coloured_ = true;
}

void TerminalScreen::emitText(std::string_view text) { gathered_ += text; }

void TerminalScreen::emitLineEnd() { gathered_ += "\r\n"; }

void TerminalScreen::emitClear() {
    gathered_ += "\x1b[H\x1b[2J";
    if (coloured_) {
        // Many terminals erase in their default colours rather than the current
        // background, so the blanks are painted over the terminal's whole size.
        winsize size{};
        int rows = 25, columns = 80;
        if (::ioctl(output_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
            rows = size.ws_row;
            columns = size.ws_col;
        }
        const std::string row(static_cast<std::size_t>(columns), ' ');
        for (int r = 1; r <= rows; ++r) gathered_ += "\x1b[" + std::to_string(r) + ";1H" + row;
        gathered_ += "\x1b[H";
    }
}

std::optional<std::string> TerminalScreen::readEntry() {
    flush();
    std::size_t end;
    while ((end = unread_.find('\n')) == std::string::npos && !inputEnded_) {
        char buffer[4096];
        const ssize_t n = ::read(input_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            inputEnded_ = true;
        else
            unread_.append(buffer, static_cast<std::size_t>(n));
    }
    if (end == std::string::npos && unread_.empty()) return std::nullopt;

    std::string entry = unread_.substr(0, end);
    unread_.erase(0, end == std::string::npos ? std::string::npos : end + 1);
    // A carriage return before the line feed belongs to the line end (a file made elsewhere).
    if (!entry.empty() && entry.back() == '\r') entry.pop_back();
    if (echoEntries_)
        gathered_ += entry + "\r\n";
    else if (end == std::string::npos)
        gathered_ += "\r\n";  // the last line had no Enter of its own
    return entry;
}

}  // namespace quiz
