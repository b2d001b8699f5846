#include <windows.h>

#include <string>

#include "system_output.h"
#include "wide_text.h"

namespace platform {

namespace {

// Hands the characters to `write` until it has taken all of them; false when it took none.
template <typename Character, typename Write>
bool writeEvery(std::basic_string_view<Character> rest, Write write) {
    while (!rest.empty()) {
        DWORD written = 0;
        if (!write(rest.data(), static_cast<DWORD>(rest.size()), &written) || written == 0) return false;
        rest.remove_prefix(written);
    }
    return true;
}

}  // namespace

Input standardInput() { return GetStdHandle(STD_INPUT_HANDLE); }

Output standardOutput() { return GetStdHandle(STD_OUTPUT_HANDLE); }

Output standardError() { return GetStdHandle(STD_ERROR_HANDLE); }

bool isTerminal(Output output) {
    DWORD mode = 0;
    return GetConsoleMode(output, &mode) != FALSE;
}

bool takesEscapes(Output) { return false; }

const std::string_view textLineEnd = "\r\n";

bool writeAll(Output output, std::string_view bytes, std::optional<std::chrono::steady_clock::time_point>) {
    // Handles block until they take the bytes: there is nothing to wait for. A console takes
    // characters, whatever its code page, so that a name keeps its letters.
    if (isTerminal(output)) {
        const std::wstring characters = wideFromUtf8(bytes);
        return writeEvery(std::wstring_view(characters), [output](const wchar_t* data, DWORD size, DWORD* written) {
            return WriteConsoleW(output, data, size, written, nullptr);
        });
    }
    return writeEvery(bytes, [output](const char* data, DWORD size, DWORD* written) {
        return WriteFile(output, data, size, written, nullptr);
    });
}

}  // namespace platform
