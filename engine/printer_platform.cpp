#include "printer_platform.h"

namespace quiz {

std::string appendedCopy(std::optional<char> last, std::string_view job) {
    std::string bytes;
    if (last && *last != '\n') bytes = "\r\n";
    bytes += job;
    return bytes;
}

}  // namespace quiz
