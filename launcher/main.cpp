#include <cstdio>

#include "terminal.h"
#include "host.h"
#include "launcher_flow.h"
#include "launcher_options.h"
#include "process_start.h"
#include "program_file.h"

int main(int argc, char** argv) {
    if (const auto answer = launcher::optionAnswer(argc, argv)) {
        const bool written = std::fputs(answer->output.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 &&
                             std::fputs(answer->error.c_str(), stderr) >= 0;
        return written || answer->status != 0 ? answer->status : 1;
    }
    const launcher::ScreenForm form = launcher::screenForm();
    if (form.colours) platform::handBackOnSignals({platform::standardOutput(), launcher::defaultAttributes, {}});
    return launcher::runLauncher(launcher::processEnvironment(), launcher::screenOutput(), form,
                                 launcher::errorOutput(), launcher::hostPaths,
                                 launcher::mayStartFile, launcher::startProcess, launcher::selectDrive);
}
