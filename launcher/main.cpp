#include "attribute_reset.h"
#include "host.h"
#include "launcher_flow.h"
#include "process_start.h"

int main() {
    launcher::resetAttributesOnSignals(launcher::defaultAttributes);
    return launcher::runLauncher(launcher::processEnvironment(), launcher::screenOutput(),
                                 launcher::errorOutput(), launcher::hostPaths,
                                 launcher::startProcess, launcher::selectDrive);
}
