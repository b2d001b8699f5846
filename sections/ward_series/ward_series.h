#pragma once

#include <array>
#include <string>
#include <vector>

#include "section_bank.h"

// The texts that both programs of the vocational-nurse series share.
namespace ward_series {

// Screen prompt of the first question.
inline const std::string p1 = "Please choose A,B,C,D,E  -";
// Screen prompt of every later question.
inline const std::string p2 = " Please choose A,B,C,D,E  - then hit the <enter> key";

// Copy prompt lines, printed before a question's key line.
inline const std::string c1 = "Please choose A,B,C,D,E  -";
inline const std::string c2 = " Please choose A,B,C,D,E -";
inline const std::string c3 = " Please choose A,B,C,D -";
inline const std::string c4 = " Please choose A,B,C,D,E,";
inline const std::string c5 = "Please choose A,B,C,D,E -";
inline const std::string c6 = " Please choose A,B,C,D,E";
inline const std::string c7 = "Please choose A,B,C,D,E";
inline const std::string c8 = " Please  choose A,B,C,D,E";

// The text of a key line before its key letter.
inline const std::string answerIs = "CORRECT ANSWER=";

// Column, counted from 1, where the right-hand option of a two-column option line begins.
inline constexpr std::size_t secondColumn = 45;
// Two options side by side on one line: the right-hand one begins at the second column.
std::string sideBySide(const std::string& left, const std::string& right);

// What tells one section of the series from the other.
struct Section {
    int firstNumber;                        // first question number
    int lastNumber;                         // last question number
    quiz::OtherEntryRule otherEntryRule;    // what a start entry neither empty nor "X" does
    std::array<std::string, 3> headingLines;  // section, question range and field
    std::vector<quiz::QuestionItem> questions;  // the twenty questions in asking order
};

// A bank of the series: its fixed screens and copy texts around the section's own.
quiz::SectionBank bankFor(Section section);

}  // namespace ward_series
