#include "launcher_flow.h"

#include <string>

#include "terminal.h"

namespace launcher {

int runLauncher(const Environment& environment, const OutputSink& screen, const ScreenForm& form,
                const OutputSink& errors, const PathSyntax& paths, const LookFunction& look,
                const StartFunction& start, const DriveFunction& selectDrive) {
    std::string message(form.colours ? greyOnBlack : "");
    message.append(waitMessage).append(form.lineEnd);
    screen(message);

    const RunOutcome outcome = runCommand(programToStart, commandTail, environment, paths, look, start, selectDrive);
    if (outcome == RunOutcome::NothingStarted) errors(notStartedLine);
    if (form.colours) screen(platform::defaultAttributes);
    return outcome == RunOutcome::NothingStarted ? notStartedStatus : 0;
}

}  // namespace launcher
