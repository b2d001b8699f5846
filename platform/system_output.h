#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace platform {

// Where a process writes: a file descriptor on POSIX, a handle on Windows.
#ifdef _WIN32
using Output = void*;
#else
using Output = int;
#endif

// The process's standard output and standard error.
Output standardOutput();
Output standardError();

// True when the output is a terminal that takes escape sequences (a POSIX terminal). A
// Windows console gets console text, never escape sequences.
bool takesEscapes(Output output);

// Writes all the bytes, going on after interrupted and partial writes and, on an output
// that does not block, waiting until it takes more; a console gets them as console text.
// With a deadline it gives up once that has passed. False when not all bytes were written.
// Without a deadline it is safe to call from a signal handler.
bool writeAll(Output output, std::string_view bytes,
              std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

}  // namespace platform
