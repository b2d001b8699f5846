#include "program_options.h"

namespace quiz {

std::optional<std::string> optionAnswer(std::string_view programName, int argc, const char* const* argv) {
    const std::string name(programName);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help")
            return "Usage: " + name + " [--help | --version]\n"
                   "A self-study test of twenty questions in this terminal. At the start screen,\n"
                   "Enter begins the test and X leaves. See " + name + "(1).\n"
                   "\n"
                   "  --help     show this help and exit\n"
                   "  --version  show the program's name and version and exit\n";
        if (argument == "--version") return name + " " + QUIZ_VERSION + "\n";
    }
    return std::nullopt;
}

}  // namespace quiz
