#pragma once

#include <string_view>
#include <vector>

#include "section_bank.h"

namespace bank_test {

// Every screen step of the bank's step lists, in the order of the flow.
std::vector<quiz::OutputStep> allSteps(const quiz::SectionBank& bank);

// Every text of the bank: the start lines, the texts of the steps, of the question lines and
// keys, and the greeting, result screen and copy texts.
std::vector<std::string_view> allTexts(const quiz::SectionBank& bank);

}  // namespace bank_test
