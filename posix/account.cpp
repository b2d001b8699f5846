#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "account.h"

namespace platform {

std::string environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string accountName() {
    // The account the system knows the process by, not a name the environment claims.
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_name != nullptr && *entry->pw_name != '\0') return entry->pw_name;
    return std::to_string(::getuid());
}

std::string hostName() {
    char name[HOST_NAME_MAX + 1] = "";
    if (::gethostname(name, sizeof name) != 0) return "";
    name[HOST_NAME_MAX] = '\0';
    return name;
}

std::string stateFolder() {
    // A relative XDG_STATE_HOME is not to be used.
    const std::string state = environmentVariable("XDG_STATE_HOME");
    if (state.starts_with('/')) return state;
    std::string home = environmentVariable("HOME");
    if (home.empty()) {
        const passwd* entry = ::getpwuid(::getuid());
        if (entry != nullptr && entry->pw_dir != nullptr) home = entry->pw_dir;
    }
    if (home.empty()) return "";
    return home + (home.ends_with('/') ? "" : "/") + ".local/state";
}

void makeOwnFolders(const std::string& folder) {
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        ::mkdir(folder.substr(0, end).c_str(), 0700);
        if (end == std::string::npos) return;
    }
}

}  // namespace platform
