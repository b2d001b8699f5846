#pragma once

#include <string>
#include <vector>

#include "program_table.h"
#include "question_item.h"
#include "section_bank.h"

// The screens and copies a program must show, drawn from its table by the tests' own small
// print rules (80-column rows, the second print zone at column 15, the number form " n "),
// never by the engine. Where a line's words are the question writer's, they come from the
// bank and the layout from the table.
namespace program_table {

// A count or question number as printed: a blank, the digits, a blank.
std::string numberForm(int value);
// The name in the first print zone, then the text from column 15 (names of up to 13 characters).
std::string zoned(const std::string& name, const std::string& text);
// The rows a text takes on an 80-column screen or page: broken after every 80th character.
std::vector<std::string> wrapped(const std::string& text);

// The bank's stored lines of the question's screen, in order, piece by piece.
std::vector<StoredLine> screenLinesOf(const quiz::QuestionItem& item);
// The bank's stored lines of the question's copy, in order; a key line without its key.
std::vector<StoredLine> copyLinesOf(const quiz::QuestionItem& item);

// The rows of the question's own screen, the last ending in the read marker "? ".
std::vector<std::string> questionScreen(const Question& question, const quiz::QuestionItem& item);
// The printed lines of the question's copy.
std::vector<std::string> questionCopy(const Question& question, const quiz::QuestionItem& item);

// The rows of the result screen without trailing blanks, ending with the read marker's row.
std::vector<std::string> resultScreen(const ProgramTable& table, const std::string& name, int right, int wrong);

// The printed copy of a pass as one job: the missed numbers, the name with both counts and
// every question's copy lines, each line ended by carriage return and line feed.
std::string expectedCopy(const ProgramTable& table, const quiz::SectionBank& bank, const std::string& name,
                         const std::vector<int>& missedNumbers);

}  // namespace program_table
