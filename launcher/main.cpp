#include <unistd.h>

#include "attribute_reset.h"
#include "descriptor_sink.h"
#include "environment.h"
#include "launcher_flow.h"
#include "process_start.h"

extern char** environ;

int main() {
    launcher::Environment environment;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    launcher::resetAttributesOnSignals(launcher::defaultAttributes);
    return launcher::runLauncher(environment, launcher::descriptorSink(STDOUT_FILENO),
                                 launcher::descriptorSink(STDERR_FILENO), launcher::posixPaths,
                                 launcher::startProcess);
}
