#include "console.h"

#include <windows.h>

#include "text_width.h"
#include "wide_text.h"

namespace quiz {

namespace {

constexpr char ctrlZ = '\x1a';

// Reads what the console has of the typed line into `text` as UTF-8, never splitting a
// character in two; false when nothing could be read.
bool readConsoleText(HANDLE input, std::string& text) {
    wchar_t buffer[2048];
    DWORD got = 0;
    if (!ReadConsoleW(input, buffer, 2047, &got, nullptr) || got == 0) return false;
    // A character beyond the first 65536 comes as two units; the line's rest is waiting.
    if (IS_HIGH_SURROGATE(buffer[got - 1])) {
        DWORD more = 0;
        if (ReadConsoleW(input, buffer + got, 1, &more, nullptr)) got += more;
    }
    text += platform::utf8FromWide(std::wstring_view(buffer, got));
    return true;
}

// The console attribute of a foreground and background of the PC text palette: the
// console numbers its 16 colours as the PC palette does, background in the high four bits.
WORD consoleAttribute(ScreenColours colours) {
    const int foreground = static_cast<int>(colours.foreground);
    const int background = static_cast<int>(colours.background);
    return static_cast<WORD>((foreground & 15) | ((background & 15) << 4));
}

}  // namespace

SystemConsole::SystemConsole(platform::Input input, platform::Output output, platform::ScreenOutput style)
    : input_(input), output_(output), style_(style), terminalInput_(platform::isTerminal(input)) {
    DWORD mode = 0;
    if (terminalInput_) {
        GetConsoleMode(input_, &mode);
        // The console's own line editing and echo; Ctrl-C stays the console's.
        SetConsoleMode(input_, mode | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
    }
    if (style_ != platform::ScreenOutput::PlainText) {
        GetConsoleMode(output_, &mode);
        // A row filled to its last column must not move the cursor on by itself: the
        // engine ends every line, and a wrap there as well would leave an empty row.
        SetConsoleMode(output_, (mode | ENABLE_PROCESSED_OUTPUT) & ~DWORD{ENABLE_WRAP_AT_EOL_OUTPUT});
        WORD startAttributes = 0;
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (GetConsoleScreenBufferInfo(output_, &info)) {
            startAttributes = info.wAttributes;
            // 80 columns whatever the window's width: a narrower window scrolls sideways.
            if (info.dwSize.X < lineWidth) SetConsoleScreenBufferSize(output_, COORD{lineWidth, info.dwSize.Y});
        }
        handBack_ = {output_, {}, startAttributes};
        platform::handBackOnSignals(handBack_);
    }
}

SystemConsole::~SystemConsole() {
    flush();
    // What was painted stays; later text, the shell's, gets the console's own colours.
    if (style_ != platform::ScreenOutput::PlainText) platform::handBack(handBack_);
}

void SystemConsole::send(std::string_view bytes) { platform::writeAll(output_, bytes); }

ConsoleForm SystemConsole::form() const {
    return {"\r\n", style_ != platform::ScreenOutput::PlainText, style_ == platform::ScreenOutput::Full};
}

void SystemConsole::setColours(ScreenColours colours) {
    // Text gathered so far keeps the colours it was written in.
    flush();
    SetConsoleTextAttribute(output_, consoleAttribute(colours));
}

void SystemConsole::clear() {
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

void SystemConsole::readMore() {
    std::string read;
    if (terminalInput_) {
        for (;;) {
            SetLastError(ERROR_SUCCESS);
            if (readConsoleText(input_, read)) break;
            // At Ctrl-C or Ctrl-Break Windows ends a console read with nothing, while the
            // handler that ends the program runs on a thread of its own: no end of the input,
            // which a console gives only as a Ctrl-Z that is read. Ending here would end the
            // program with status 0 before the handler could.
            const DWORD why = GetLastError();
            if (why != ERROR_SUCCESS && why != ERROR_OPERATION_ABORTED) {
                typed_.end();
                return;
            }
            Sleep(50);
        }
    } else {
        char buffer[4096];
        DWORD got = 0;
        if (!ReadFile(input_, buffer, sizeof buffer, &got, nullptr) || got == 0) {
            typed_.end();
            return;
        }
        read.assign(buffer, got);
    }
    // Ctrl-Z ends the input; what was typed before it on its line is the last entry.
    const std::string_view bytes(read);
    const std::size_t mark = bytes.find(ctrlZ);
    typed_.add(bytes.substr(0, mark));
    if (mark != std::string_view::npos) typed_.end();
}

std::optional<TypedLine> SystemConsole::readLine() {
    flush();
    while (!typed_.ready()) readMore();
    std::optional<TypedInput::Line> taken = typed_.take();
    if (!taken) return std::nullopt;
    // The console echoes what is typed, Enter included.
    return TypedLine{std::move(taken->text), terminalInput_ ? Echo::TextAndLine : Echo::None, taken->cut};
}

}  // namespace quiz
