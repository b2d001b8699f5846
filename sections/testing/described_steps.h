#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "output_step.h"

namespace bank_test {

// A step as "Kind" or "Line:text", or "Colours F on B" with the palette numbers, so that a
// list of steps compares as one readable value.
std::string describe(const quiz::OutputStep& step);

// Each step of the list, described.
std::vector<std::string> describe(const quiz::StepList& steps);

// The description of `count` blank screen lines.
std::vector<std::string> blankLines(int count);

// The parts one after the other, as one list.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts);

}  // namespace bank_test
