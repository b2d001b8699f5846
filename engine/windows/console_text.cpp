#include "console_text.h"

namespace quiz {

std::string utf8FromConsole(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), length, nullptr, nullptr);
    return out;
}

std::wstring consoleFromUtf8(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, out.data(), length);
    return out;
}

bool readConsoleText(HANDLE input, std::string& text) {
    wchar_t buffer[2048];
    DWORD got = 0;
    if (!ReadConsoleW(input, buffer, 2047, &got, nullptr) || got == 0) return false;
    // A character beyond the first 65536 comes as two units; the line's rest is waiting.
    if (IS_HIGH_SURROGATE(buffer[got - 1])) {
        DWORD more = 0;
        if (ReadConsoleW(input, buffer + got, 1, &more, nullptr)) got += more;
    }
    text += utf8FromConsole(std::wstring_view(buffer, got));
    return true;
}

bool writeConsoleText(HANDLE output, std::string_view text) {
    const std::wstring characters = consoleFromUtf8(text);
    std::wstring_view rest = characters;
    while (!rest.empty()) {
        DWORD written = 0;
        if (!WriteConsoleW(output, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) || written == 0)
            return false;
        rest.remove_prefix(written);
    }
    return true;
}

}  // namespace quiz
