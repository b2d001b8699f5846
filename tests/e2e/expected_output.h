#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_table.h"
#include "question_item.h"

namespace e2e {

// A row's text as the screen shows it: without trailing blanks.
std::string trimmed(std::string text);
// A count or question number as printed: a blank, the digits, a blank.
std::string numberForm(int value);
// The name in the first print zone, then the text from column 15 (names of up to 13 characters).
std::string zoned(const std::string& name, const std::string& text);
// The rows a text takes on an 80-column screen or page: broken after every 80th character.
std::vector<std::string> wrapped(const std::string& text);

// The rows of a question's own screen as the bank draws it, from its clear (or, for the
// first question, its first row) to the row of the read marker, which ends in "? ".
std::vector<std::string> questionScreen(const quiz::QuestionItem& question);

// The answers of a pass: the keys, with a wrong answer at each listed question number.
std::vector<std::string> answersMissing(const ProgramTable& table, const std::vector<int>& wrongNumbers);
// A wrong answer close to the key: the letter in lower case, or another digit.
std::string wrongAnswerFor(const std::string& key);

// The rows of the result screen, trimmed, ending with the read marker's row.
std::vector<std::string> resultScreen(const ProgramTable& table, const std::string& name, int right,
                                      int wrong);

// The printed copy of a pass as one job: the head with the missed numbers, the name and the
// counts from the table, then every question's copy lines from the bank, each line ended
// by carriage return and line feed.
std::string expectedCopy(const ProgramTable& table, const std::string& name,
                         const std::vector<int>& missedNumbers);

// The lines of a job without their line ends.
std::vector<std::string> jobLines(const std::string& job);

// The job is byte for byte the expected one; otherwise says where they first differ.
::testing::AssertionResult sameJob(const std::string& job, const std::string& expected);

}  // namespace e2e
