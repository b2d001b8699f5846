#pragma once

#include <string>

namespace quiz {

// What a school lab's administrator may set in the environment of the section programs.
struct LabSettings {
    std::string copyFolder;  // NURSING_EXAMS_COPY_DIR: where copies the spooler does not take go first
    std::string resultsLog;  // NURSING_EXAMS_RESULTS: the results log; empty: none is written
};

// Reads one variable of this process's environment: its value, empty when it is unset.
using EnvironmentVariable = std::string (*)(const char* name);

// The settings from this process's environment, read by `variable` (the C library's getenv
// when none is given); a variable that is unset or empty sets nothing.
LabSettings labSettings(EnvironmentVariable variable = nullptr);

}  // namespace quiz
