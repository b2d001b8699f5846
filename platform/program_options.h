#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a program's command line asks for instead of its work.
struct OptionAnswer {
    int status = 0;      // the exit status: 0 after help or the version, 2 for a refused command line
    std::string output;  // for standard output
    std::string error;   // for standard error
};

// The answer to the command line of a program that takes no argument, decided by its first
// argument: `--help` or `-h` prints the usage, what the program does (`about`, whole lines)
// and its options; `--version` the name and the project's version; any other option or
// argument is refused with one line naming it and the usage on standard error and status 2.
// An empty command line, or `--` alone, has no answer: the program does its work.
std::optional<OptionAnswer> optionAnswer(std::string_view programName, std::string_view about, int argc,
                                         const char* const* argv);

// Writes the answer out (on Windows with its line ends) and returns the exit status: the
// answer's, or 1 when help or the version could not be written.
int giveAnswer(const OptionAnswer& answer);

}  // namespace platform
