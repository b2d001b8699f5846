#include "launcher_flow.h"

#include <string>

#include "print_text.h"
#include "run_command.h"

namespace launcher {

int runLauncher(const Environment& environment, const OutputSink& screen,
                const OutputSink& errors, const StartFunction& start) {
    TerminalWriter terminal(screen);
    printText(waitMessage, terminal);
    printText(lineEnd, terminal);

    std::string tailText;
    for (const char* piece : {" ", "AIDEXAM", " ", "/L", " ", "\r"}) tailText += piece;

    if (runCommand(programToStart, tailText, environment, start) == RunOutcome::NothingStarted) {
        errors(notStartedLine);
        return notStartedStatus;
    }
    return 0;
}

}  // namespace launcher
