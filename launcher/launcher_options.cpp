#include "launcher_options.h"

#include <string_view>

namespace launcher {

std::optional<std::string> optionAnswer(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help")
            return "Usage: launcher [--help | --version]\n"
                   "Shows a wait message, then starts KESTO with the arguments AIDEXAM /L, found in\n"
                   "the current directory, on the PATH or through the interpreter named in COMSPEC.\n"
                   "See launcher(1).\n"
                   "\n"
                   "  --help     show this help and exit\n"
                   "  --version  show the program's name and version and exit\n";
        if (argument == "--version") return std::string("launcher ") + LAUNCHER_VERSION + "\n";
    }
    return std::nullopt;
}

}  // namespace launcher
