#include "environment.h"

#include "letters.h"

namespace launcher {

std::string findEnvironmentValue(const Environment& environment, std::string_view name) {
    for (const std::string& entry : environment) {
        if (entry.size() <= name.size() || entry[name.size()] != '=') continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            same = upperLetter(entry[i]) == upperLetter(name[i]);
        }
        if (same) return entry.substr(name.size() + 1);
    }
    return {};
}

}  // namespace launcher
