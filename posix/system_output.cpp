#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "system_output.h"

namespace platform {

Input standardInput() { return STDIN_FILENO; }

Output standardOutput() { return STDOUT_FILENO; }

Output standardError() { return STDERR_FILENO; }

bool isTerminal(Output output) { return ::isatty(output) == 1; }

bool takesEscapes(Output output) { return isTerminal(output); }

const std::string_view textLineEnd = "\n";

bool writeAll(Output output, std::string_view bytes,
              std::optional<std::chrono::steady_clock::time_point> deadline) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(output, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            int timeout = -1;
            if (deadline) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                    *deadline - std::chrono::steady_clock::now());
                if (left.count() <= 0) return false;
                timeout = static_cast<int>(left.count());
            }
            pollfd writable{output, POLLOUT, 0};
            ::poll(&writable, 1, timeout);
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace platform
