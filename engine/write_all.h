#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace quiz {

// Writes all the bytes to the descriptor, going on after interrupted and partial writes,
// and, on a descriptor that does not block, waiting until it takes more. With a deadline it
// gives up once that has passed. False when not all bytes were written. Without a deadline
// it is safe to call from a signal handler.
bool writeAll(int fd, std::string_view bytes,
              std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

}  // namespace quiz
