#include "write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace quiz {

bool writeAll(int fd, std::string_view bytes,
              std::optional<std::chrono::steady_clock::time_point> deadline) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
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
            pollfd writable{fd, POLLOUT, 0};
            ::poll(&writable, 1, timeout);
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace quiz
