#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiz {

// What a section program's command line asks for instead of the test.
struct OptionAnswer {
    int status = 0;      // the exit status: 0 after help or the version, 2 for a refused command line
    std::string output;  // for standard output
    std::string error;   // for standard error
};

// The answer to a section program's command line, decided by its first argument: `--help`
// or `-h` prints the usage, `--version` the name and version; any other option or argument
// is refused with one line naming it and the usage on standard error and status 2. An empty
// command line, or `--` alone, has no answer: the program runs the test.
std::optional<OptionAnswer> optionAnswer(std::string_view programName, int argc, const char* const* argv);

}  // namespace quiz
