/*
 * Decides from the first argument whether a section program answers its command line or runs the
 * test; nothing is printed here, the texts and the status go back to the caller.
 */
#include "program_options.h"

#include "visible_text.h"

namespace quiz {

std::optional<OptionAnswer> optionAnswer(std::string_view programName, int argc, const char* const* argv) {
    const std::string name(programName);
    const std::string usage = "Usage: " + name + " [--help | --version]\n";
    // Also keeps argv[1] from being read when there is no argument.
    if (argc < 2) return std::nullopt;
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h")
        return OptionAnswer{0,
                            usage +
                                "A self-study test of twenty questions in this terminal. At the start screen,\n"
                                "Enter begins the test and X leaves. See " + name + "(1).\n"
                                "\n"
                                "  -h, --help     show this help and exit\n"
                                "      --version  show the program's name and version and exit\n",
                            ""};
    if (first == "--version") return OptionAnswer{0, name + " " + QUIZ_VERSION + "\n", ""};
    if (first == "--" && argc == 2) return std::nullopt;
    // After `--` every word is an argument, and a section program takes none.
    const std::string_view refused = first == "--" ? argv[2] : first;
    // A lone "-" counts as an argument, not an option, and so does anything after `--`: `--
    // --help` is refused as unexpected argument '--help'.
    const bool option = first != "--" && refused.size() > 1 && refused[0] == '-';
    return OptionAnswer{2, "",
                        name + (option ? ": unknown option '" : ": unexpected argument '") + visibleText(refused) +
                            "'\n" + usage};
}

}  // namespace quiz
