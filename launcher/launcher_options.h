#pragma once

#include <optional>
#include <string>

namespace launcher {

// What the launcher's command line asks for instead of starting KESTO.
struct OptionAnswer {
    int status = 0;      // the exit status: 0 after help or the version, 2 for a refused command line
    std::string output;  // for standard output
    std::string error;   // for standard error
};

// The answer to the launcher's command line, decided by its first argument: `--help` or
// `-h` prints the usage, `--version` the name and version, without the wait message and
// without starting anything; any other option or argument is refused with one line naming
// it and the usage on standard error and status 2. An empty command line, or `--` alone,
// has no answer: the launcher starts KESTO.
std::optional<OptionAnswer> optionAnswer(int argc, const char* const* argv);

}  // namespace launcher
