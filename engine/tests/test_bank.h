#pragma once

#include "section_bank.h"

namespace quiz::testing {

// A small bank of the tests' own: questions 81 to 100, question n keyed "A" to "E" in turn,
// short texts that tell each screen apart, and the given start-screen rule.
SectionBank testBank(OtherEntryRule rule = OtherEntryRule::AskAgain);

// The key of question n in the test bank.
std::string testKey(int number);

// Answers for the test bank: the keys, except a wrong "z" for the listed question numbers.
std::vector<std::string> answersMissing(std::initializer_list<int> wrongNumbers);

}  // namespace quiz::testing
