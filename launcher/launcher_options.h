#pragma once

#include <optional>
#include <string>

namespace launcher {

// The answer to `--help` or `--version` on the launcher's command line: the text to print
// on standard output before the launcher ends with status 0, without the wait message and
// without starting anything. The first argument that is exactly one of the two decides;
// with neither, there is no answer and every other argument is ignored.
std::optional<std::string> optionAnswer(int argc, const char* const* argv);

}  // namespace launcher
