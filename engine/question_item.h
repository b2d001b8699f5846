#pragma once

#include <string>
#include <vector>

#include "output_step.h"

namespace quiz {

// One question of a section: its screen, its key and its part of the printed copy.
struct QuestionItem {
    float number = 0.0f;                      // the number the student sees; indexes its missed flag
    std::vector<OutputStep> askSteps;         // everything shown before the answer is read
    std::string key;                          // the one entry that counts as right
    std::vector<OutputStep> afterAnswerSteps; // shown after the answer is read, before it is judged
    std::vector<OutputStep> copySteps;        // printer lines, then any blank screen lines, for the copy
};

}  // namespace quiz
