#pragma once

#include <string>

namespace quiz {

// What a school lab's administrator may set in the environment of the section programs.
struct LabSettings {
    std::string copyFolder;  // NURSING_EXAMS_COPY_DIR: where copies the spooler does not take go first
    std::string resultsLog;  // NURSING_EXAMS_RESULTS: the results log; empty: none is written
};

// The settings from this process's environment; a variable that is unset or empty sets nothing.
LabSettings labSettings();

}  // namespace quiz
