#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiz {

// The answer to `--help` or `--version` on a section program's command line: the text to
// print on standard output before the program ends with status 0. The first argument that
// is exactly one of the two decides; with neither, there is no answer and every other
// argument is ignored, so the program runs as without arguments.
std::optional<std::string> optionAnswer(std::string_view programName, int argc, const char* const* argv);

}  // namespace quiz
