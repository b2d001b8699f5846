#include "host.h"
#include "launcher_flow.h"
#include "program_options.h"
#include "terminal.h"

int main(int argc, char** argv) {
    if (const auto answer = platform::optionAnswer("launcher", launcher::about, argc, argv))
        return platform::giveAnswer(*answer);
    const launcher::ScreenForm form = launcher::screenForm();
    if (form.colours) platform::handBackOnSignals({platform::standardOutput(), platform::defaultAttributes, {}});
    return launcher::runLauncher(launcher::processEnvironment(), launcher::screenOutput(), form,
                                 launcher::errorOutput(), launcher::hostPaths,
                                 launcher::mayStartFile, launcher::startProcess, launcher::selectDrive);
}
