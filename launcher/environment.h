#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// The process environment: entries of the form NAME=value, in their order.
using Environment = std::vector<std::string>;

// The value of the first entry whose name matches `name` without regard to the case of
// the letters a to z; the empty text when no entry matches.
std::string findEnvironmentValue(const Environment& environment, std::string_view name);

}  // namespace launcher
