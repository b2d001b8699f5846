#include "console.h"

namespace quiz {

std::tm ConsolePlatform::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

void GatheringConsole::flush() {
    if (gathered_.empty()) return;
    send(gathered_);
    gathered_.clear();
}

}  // namespace quiz
