#include "launcher_options.h"

#include <string_view>

#include "visible_text.h"

namespace launcher {

std::optional<OptionAnswer> optionAnswer(int argc, const char* const* argv) {
    const std::string usage = "Usage: launcher [--help | --version]\n";
    if (argc < 2) return std::nullopt;
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h")
        return OptionAnswer{0,
                            usage +
                                "Shows a wait message, then starts KESTO with the arguments AIDEXAM /L, found in\n"
                                "the current directory, on the PATH or through the interpreter named in COMSPEC.\n"
                                "See launcher(1).\n"
                                "\n"
                                "  -h, --help     show this help and exit\n"
                                "      --version  show the program's name and version and exit\n",
                            ""};
    if (first == "--version") return OptionAnswer{0, std::string("launcher ") + LAUNCHER_VERSION + "\n", ""};
    if (first == "--" && argc == 2) return std::nullopt;
    // After `--` every word is an argument, and the launcher takes none.
    const std::string_view refused = first == "--" ? argv[2] : first;
    const bool option = first != "--" && refused.size() > 1 && refused[0] == '-';
    return OptionAnswer{2, "",
                        std::string(option ? "launcher: unknown option '" : "launcher: unexpected argument '") +
                            quiz::visibleText(refused) + "'\n" + usage};
}

}  // namespace launcher
