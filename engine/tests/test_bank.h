#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "section_bank.h"

namespace quiz::testing {

// The test bank's twenty questions 81 to 100: question n reads " n. question" on both
// channels, "options on screen" on the screen only, "options in copy" and "KEY=" with its key
// in the copy only, and one blank screen line while its copy prints. Keyed "A" to "E" in turn.
std::vector<QuestionItem> testQuestions();

// A small bank of the tests' own around the given questions, with short texts that tell each
// screen apart and the given start-screen rule.
SectionBank testBank(std::span<const QuestionItem> questions, OtherEntryRule rule = OtherEntryRule::AskAgain);
// The same around testQuestions().
SectionBank testBank(OtherEntryRule rule = OtherEntryRule::AskAgain);

// The key of question n in the test bank.
std::string testKey(int number);

// Answers for the test bank: the keys, except a wrong "z" for the listed question numbers.
std::vector<std::string> answersMissing(std::initializer_list<int> wrongNumbers);

}  // namespace quiz::testing
