#pragma once

#include <string>
#include <vector>

#include "section_bank.h"

namespace bank_test {

// Every step of the bank: the start lines, the step lists of the flow, then each
// question's ask, after-answer and copy steps.
std::vector<quiz::OutputStep> allSteps(const quiz::SectionBank& bank);

// Every text of the bank that is not a step: the greeting, result screen and copy texts.
std::vector<const std::string*> fixedTexts(const quiz::SectionBank& bank);

}  // namespace bank_test
