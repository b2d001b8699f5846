#pragma once

#include <string_view>

namespace launcher {

// Writes all the bytes to the descriptor, going on after interrupted and partial writes;
// false when the descriptor takes no more.
bool writeAll(int fd, std::string_view bytes);

}  // namespace launcher
