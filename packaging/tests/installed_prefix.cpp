#include "installed_prefix.h"

#include <stdexcept>

#include "command_run.h"
#include "temp_folder.h"

namespace packaging {

const std::string& installedPrefix() {
    static const e2e::TempFolder prefix("install-prefix");
    static const bool done = [] {
        const std::vector<std::string> install{CMAKE_PROGRAM, "--install", BUILD_FOLDER, "--prefix", prefix.path()};
        const CommandRun run = runCommand(install);
        if (run.status != 0)
            throw std::runtime_error(shown(install) + " failed with status " + std::to_string(run.status) + ":\n" +
                                     run.out + run.err);
        return true;
    }();
    (void)done;
    return prefix.path();
}

std::string installed(const std::string& relative) { return installedPrefix() + "/" + relative; }

}  // namespace packaging
