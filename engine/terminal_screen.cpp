#include "terminal_screen.h"

#include <cerrno>
#include <cstring>
#include <sys/ioctl.h>
#include <unistd.h>

#include "print_notice.h"
#include "visible_text.h"
#include "write_all.h"

namespace quiz {

namespace {

// The PC palette orders its colours blue-green-red; ECMA-48 orders them red-green-blue.
constexpr int ecmaColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

ConsoleOutput consoleOutputFor(bool isTerminal, const char* term, const char* noColour) {
    if (!isTerminal || term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) {
        return ConsoleOutput::PlainText;
    }
    return noColour != nullptr && *noColour != '\0' ? ConsoleOutput::NoColour : ConsoleOutput::Full;
}

std::string colourSequence(ScreenColours colours) {
    const int foreground = static_cast<int>(colours.foreground);
    const int background = static_cast<int>(colours.background);
    const int fg = (foreground & 8 ? 90 : 30) + ecmaColour[foreground & 7];
    const int bg = (background & 8 ? 100 : 40) + ecmaColour[background & 7];
    return "\x1b[" + std::to_string(fg) + ";" + std::to_string(bg) + "m";
}

TerminalScreen::TerminalScreen(int input, int output, ConsoleOutput style)
    : input_(input),
      output_(output),
      style_(style),
      // Plain text goes to files and pipes, where a bare line feed is the line end.
      lineEnd_(style == ConsoleOutput::PlainText ? "\n" : "\r\n"),
      echoEntries_(!::isatty(input)) {}

TerminalScreen::~TerminalScreen() {
    if (style_ == ConsoleOutput::Full) gathered_ += defaultAttributes;
    flush();
}

void TerminalScreen::flush() {
    writeAll(output_, gathered_);
    gathered_.clear();
}

void TerminalScreen::setColours(ScreenColours colours) {
    if (style_ != ConsoleOutput::Full) return;
    gathered_ += colourSequence(colours);
    coloured_ = true;
}

void TerminalScreen::showPrintNotice(const PrintOutcome& outcome) { showPrintNoticeOn(*this, outcome); }

void TerminalScreen::emitText(std::string_view text) { gathered_ += text; }

void TerminalScreen::emitLineEnd() { gathered_ += lineEnd_; }

void TerminalScreen::emitClear() {
    if (style_ == ConsoleOutput::PlainText) {
        if (column() != 1) gathered_ += lineEnd_;
        gathered_ += std::string(lineWidth, '-');
        gathered_ += lineEnd_;
        return;
    }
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
    if (echoEntries_) {
        gathered_ += visibleText(entry);
        gathered_ += lineEnd_;
    } else if (end == std::string::npos) {
        gathered_ += lineEnd_;  // the last line had no Enter of its own
    }
    return entry;
}

}  // namespace quiz
