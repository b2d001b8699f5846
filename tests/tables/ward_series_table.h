#pragma once

#include <array>
#include <string>
#include <vector>

#include "program_table.h"

// What both programs of the vocational-nurse series show: prompts and key lines of their
// questions, and one table around what each section has of its own.
namespace program_table::ward_series {

// Prompts under the options and key lines of the copy, before the key, named as the banks
// name them: BlankDash is a blank and a dash, Indented one blank more at the start, Wide
// two blanks where one would do.
inline const std::string chooseAToDBlankDashIndented = " Please choose A,B,C,D -";
inline const std::string chooseAToE = "Please choose A,B,C,D,E";
inline const std::string chooseAToECommaIndented = " Please choose A,B,C,D,E,";
inline const std::string chooseAToEBlankDash = "Please choose A,B,C,D,E -";
inline const std::string chooseAToEBlankDashIndented = " Please choose A,B,C,D,E -";
inline const std::string chooseAToEFirstPrompt = "Please choose A,B,C,D,E  -";
inline const std::string chooseAToEIndented = " Please choose A,B,C,D,E";
inline const std::string chooseAToEThenEnterPrompt = " Please choose A,B,C,D,E  - then hit the <enter> key";
inline const std::string chooseAToEWideIndented = " Please  choose A,B,C,D,E";
inline const std::string correctAnswer = "CORRECT ANSWER=";
inline const std::string correctAnswerBlankBeforeKey = " CORRECT ANSWER= ";
inline const std::string correctAnswerIndented = " CORRECT ANSWER=";
inline const std::string correctAnswerTwiceIndented = "  CORRECT ANSWER=";

// Column, from 1, where the right-hand option of two side by side begins.
inline constexpr std::size_t secondColumn = 45;
// Five options in two columns: A beside D, B beside E, then C.
inline const Rows twoColumns = {sideBySide('A', 'D', 4, secondColumn), sideBySide('B', 'E', 4, secondColumn),
                                option('C', 4)};

// What tells one section of the series from the other.
struct Section {
    std::string name;                                // the program
    int firstNumber = 0;                             // first question number
    int lastNumber = 0;                              // last question number
    quiz::OtherEntryRule otherEntryRule = quiz::OtherEntryRule::SkipToNameEntry;  // a start entry neither empty nor "X"
    std::array<std::string, 3> headingLines;         // section, question range and field, in the introduction
    std::vector<Question> questions;                 // in asking order
};

// The table of a section of the series: the series' screens and texts around the section's own.
ProgramTable tableOf(Section section);

}  // namespace program_table::ward_series
