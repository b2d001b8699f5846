#pragma once

#include <string>

namespace packaging {

// A temporary prefix into which `cmake --install` put this build, once per test process;
// removed when the process ends. Throws std::runtime_error when the installation fails.
const std::string& installedPrefix();

// The absolute path of a path relative to the installed prefix.
std::string installed(const std::string& relative);

}  // namespace packaging
