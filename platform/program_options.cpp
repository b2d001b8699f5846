/*
 * Answers a command line that asks for help or the version, or that is refused, by its first
 * argument alone. optionAnswer only builds the texts and the status; giveAnswer writes them and
 * settles the exit status.
 */
#include "program_options.h"

#include <cstdio>

#include "text_width.h"

namespace platform {

std::optional<OptionAnswer> optionAnswer(std::string_view programName, std::string_view about, int argc,
                                         const char* const* argv) {
    const std::string name(programName);
    const std::string usage = "Usage: " + name + " [--help | --version]\n";
    // Also covers an argc of 0, so argv[1] is read only when it exists.
    if (argc < 2) return std::nullopt;
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h")
        return OptionAnswer{0,
                            usage + std::string(about) +
                                "\n"
                                "  -h, --help     show this help and exit\n"
                                "      --version  show the program's name and version and exit\n",
                            ""};
    if (first == "--version") return OptionAnswer{0, name + " " + PROGRAM_VERSION + "\n", ""};
    // A `--` with more words goes on, which is why argv[2] exists below.
    if (first == "--" && argc == 2) return std::nullopt;
    // After `--` every word is an argument, and the program takes none.
    const std::string_view refused = first == "--" ? argv[2] : first;
    // After `--`, "-x" is an unexpected argument; as the first word it is an unknown option. A
    // lone "-" counts as an argument.
    const bool option = first != "--" && refused.size() > 1 && refused[0] == '-';
    return OptionAnswer{2, "",
                        name + (option ? ": unknown option '" : ": unexpected argument '") + quiz::visibleText(refused) +
                            "'\n" + usage};
}

int giveAnswer(const OptionAnswer& answer) {
    // Through the C library's streams, which give the text the system's line ends.
    const bool written = std::fputs(answer.output.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 &&
                         std::fputs(answer.error.c_str(), stderr) >= 0;
    // A failed write turns status 0 into 1 but leaves a refusal's 2. The flush above brings out
    // errors that buffering would hide.
    return written || answer.status != 0 ? answer.status : 1;
}

}  // namespace platform
