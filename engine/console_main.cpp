// The entry of a section program on a terminal or console: the system's console and printer
// (posix/, windows/) beneath the runner. The browser build has an entry of its own.
#include <optional>
#include <string>

#include "program_options.h"
#include "quiz_runner.h"
#include "terminal.h"

namespace quiz {

int runOnConsole(const SectionBank& bank, const char* programName, int argc, char** argv) {
    // Answered before the console is touched: nothing of the screen is written.
    const std::string about = "A self-study test of twenty questions in this terminal. At the start screen,\n"
                              "Enter begins the test and X leaves. See " + std::string(programName) + "(1).\n";
    if (const auto answer = platform::optionAnswer(programName, about, argc, argv)) return platform::giveAnswer(*answer);
    const LabSettings lab = labSettings();
    std::optional<SystemConsole> console;
    // A line said at once follows what the screen has shown so far: in a transcript of both
    // outputs (2>&1) it stands on a row of its own, not on the row of the last question.
    ErrorLines errors(
        [&console](std::string_view line) {
            if (console) console->flush();
            platform::writeAll(platform::standardError(), line);
        },
        platform::isTerminal(platform::standardError()));
    int status = 0;
    {
        console.emplace(platform::standardInput(), platform::standardOutput(), platform::screenOutput());
        SystemPrinter printerPlatform;
        status = runWithLab(bank, *console, printerPlatform, programName, lab, errors);
        console.reset();
    }
    // The console has written its last output and handed the terminal back.
    errors.writeHeld();
    return status;
}

}  // namespace quiz
