#include "console_screen.h"

#include "console_text.h"
#include "print_notice.h"
#include "visible_text.h"

namespace quiz {

namespace {

constexpr char ctrlZ = '\x1a';

// The console and attributes to hand back when the program is ended from the console.
HANDLE handBackOutput = nullptr;
WORD handBackAttributes = 0;

// Called on a thread of its own at Ctrl-C, Ctrl-Break or the window's closing; returning
// FALSE lets the default handling end the program.
BOOL WINAPI handBack(DWORD) {
    SetConsoleTextAttribute(handBackOutput, handBackAttributes);
    return FALSE;
}

void writeAll(HANDLE handle, bool console, std::string_view bytes) {
    if (console) {
        writeConsoleText(handle, bytes);
        return;
    }
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written == 0)
            return;
        bytes.remove_prefix(written);
    }
}

}  // namespace

WORD consoleAttribute(ScreenColours colours) {
    const int foreground = static_cast<int>(colours.foreground);
    const int background = static_cast<int>(colours.background);
    return static_cast<WORD>((foreground & 15) | ((background & 15) << 4));
}

ConsoleScreen::ConsoleScreen(HANDLE input, HANDLE output, bool colours)
    : input_(input), output_(output), colours_(colours) {
    DWORD mode = 0;
    consoleInput_ = GetConsoleMode(input_, &mode) != FALSE;
    if (consoleInput_) {
        // The console's own line editing and echo; Ctrl-C stays the console's.
        SetConsoleMode(input_, mode | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
    }
    consoleOutput_ = GetConsoleMode(output_, &mode) != FALSE;
    if (consoleOutput_) {
        // A row filled to its last column must not move the cursor on by itself: the
        // engine ends every line, and a wrap there as well would leave an empty row.
        SetConsoleMode(output_, (mode | ENABLE_PROCESSED_OUTPUT) & ~DWORD{ENABLE_WRAP_AT_EOL_OUTPUT});
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (GetConsoleScreenBufferInfo(output_, &info)) {
            startAttributes_ = info.wAttributes;
            // 80 columns whatever the window's width: a narrower window scrolls sideways.
            if (info.dwSize.X < lineWidth) SetConsoleScreenBufferSize(output_, COORD{lineWidth, info.dwSize.Y});
        }
        handBackOutput = output_;
        handBackAttributes = startAttributes_;
        SetConsoleCtrlHandler(handBack, TRUE);
    }
}

ConsoleScreen::~ConsoleScreen() {
    flush();
    // What was painted stays; later text, the shell's, gets the console's own colours.
    if (consoleOutput_) SetConsoleTextAttribute(output_, startAttributes_);
}

void ConsoleScreen::flush() {
    writeAll(output_, consoleOutput_, gathered_);
    gathered_.clear();
}

void ConsoleScreen::setColours(ScreenColours colours) {
    if (!consoleOutput_ || !colours_) return;
    // Text gathered so far keeps the colours it was written in.
    flush();
    SetConsoleTextAttribute(output_, consoleAttribute(colours));
}

void ConsoleScreen::showPrintNotice(const PrintOutcome& outcome) { showPrintNoticeOn(*this, outcome); }

void ConsoleScreen::emitText(std::string_view text) { gathered_ += text; }

void ConsoleScreen::emitLineEnd() { gathered_ += "\r\n"; }

void ConsoleScreen::emitClear() {
    if (!consoleOutput_) {
        // A transcript shows each cleared screen after a separator line.
        if (column() != 1) gathered_ += "\r\n";
        gathered_ += std::string(lineWidth, '-') + "\r\n";
        return;
    }
    flush();
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(output_, &info)) return;
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    const COORD home{0, 0};
    DWORD done = 0;
    FillConsoleOutputCharacterA(output_, ' ', cells, home, &done);
    FillConsoleOutputAttribute(output_, info.wAttributes, cells, home, &done);
    SetConsoleCursorPosition(output_, home);
}

bool ConsoleScreen::readMore() {
    if (consoleInput_) return readConsoleText(input_, unread_);
    char buffer[4096];
    DWORD got = 0;
    if (!ReadFile(input_, buffer, sizeof buffer, &got, nullptr) || got == 0) return false;
    unread_.append(buffer, got);
    return true;
}

std::optional<std::string> ConsoleScreen::readEntry() {
    flush();
    std::size_t end;
    while ((end = unread_.find('\n')) == std::string::npos && unread_.find(ctrlZ) == std::string::npos &&
           !inputEnded_) {
        if (!readMore()) inputEnded_ = true;
    }
    const std::size_t mark = unread_.find(ctrlZ);
    if (mark != std::string::npos && (end == std::string::npos || mark < end)) {
        // Ctrl-Z ends the input; what was typed before it on its line is the last entry.
        inputEnded_ = true;
        unread_.erase(mark);
        end = std::string::npos;
    }
    if (end == std::string::npos && unread_.empty()) return std::nullopt;

    std::string entry = unread_.substr(0, end);
    unread_.erase(0, end == std::string::npos ? std::string::npos : end + 1);
    if (!entry.empty() && entry.back() == '\r') entry.pop_back();
    // The console echoes what is typed, Enter included; a file's lines are shown here.
    if (!consoleInput_) gathered_ += visibleText(entry) + "\r\n";
    return entry;
}

}  // namespace quiz
