#pragma once

#include <functional>
#include <string_view>

namespace launcher {

// Receives one piece of output: the bytes of one write.
using OutputSink = std::function<void(std::string_view bytes)>;

}  // namespace launcher
