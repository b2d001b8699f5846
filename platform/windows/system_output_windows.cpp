#include <windows.h>

#include "system_output.h"

namespace platform {

Output standardOutput() { return GetStdHandle(STD_OUTPUT_HANDLE); }

Output standardError() { return GetStdHandle(STD_ERROR_HANDLE); }

bool takesEscapes(Output) { return false; }

bool writeAll(Output output, std::string_view bytes, std::optional<std::chrono::steady_clock::time_point>) {
    // Handles block until they take the bytes: there is nothing to wait for.
    DWORD mode = 0;
    const bool console = GetConsoleMode(output, &mode) != FALSE;
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD size = static_cast<DWORD>(bytes.size());
        const BOOL ok = console ? WriteConsoleA(output, bytes.data(), size, &written, nullptr)
                                : WriteFile(output, bytes.data(), size, &written, nullptr);
        if (!ok || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace platform
