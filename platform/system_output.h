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
// Where a process reads: the same.
using Input = Output;

// The process's standard input, output and error.
Input standardInput();
Output standardOutput();
Output standardError();

// Whether the input or output is a terminal (on Windows a console).
bool isTerminal(Output output);

// True when the output is a terminal that takes escape sequences (a POSIX terminal). A
// Windows console gets console text, never escape sequences.
bool takesEscapes(Output output);

// What ends a line of plain text in a file or pipe: a line feed on POSIX, carriage return
// and line feed on Windows.
extern const std::string_view textLineEnd;

// Writes all the bytes, going on after interrupted and partial writes and, on an output
// that does not block, waiting until it takes more. A Windows console gets the UTF-8 text
// as its own characters, whatever its code page, so that every letter shows as written.
// With a deadline it gives up once that has passed. False when not all bytes were written.
// Without a deadline it is safe to call from a signal handler.
bool writeAll(Output output, std::string_view bytes,
              std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

}  // namespace platform
