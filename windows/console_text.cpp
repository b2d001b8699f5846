#include "console_text.h"

#include "wide_text.h"

namespace quiz {

bool readConsoleText(HANDLE input, std::string& text) {
    wchar_t buffer[2048];
    DWORD got = 0;
    if (!ReadConsoleW(input, buffer, 2047, &got, nullptr) || got == 0) return false;
    // A character beyond the first 65536 comes as two units; the line's rest is waiting.
    if (IS_HIGH_SURROGATE(buffer[got - 1])) {
        DWORD more = 0;
        if (ReadConsoleW(input, buffer + got, 1, &more, nullptr)) got += more;
    }
    text += utf8FromWide(std::wstring_view(buffer, got));
    return true;
}

bool writeConsoleText(HANDLE output, std::string_view text) {
    const std::wstring characters = wideFromUtf8(text);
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
