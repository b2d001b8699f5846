#include "lab_settings.h"

#include <cstdlib>

namespace quiz {

namespace {

std::string fromGetenv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

LabSettings labSettings(EnvironmentVariable variable) {
    if (variable == nullptr) variable = fromGetenv;
    return {variable("NURSING_EXAMS_COPY_DIR"), variable("NURSING_EXAMS_RESULTS")};
}

}  // namespace quiz
