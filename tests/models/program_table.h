#pragma once

#include <array>
#include <string>
#include <vector>

#include "question_rows.h"
#include "section_bank.h"
#include "step_format.h"

// Everything the tests expect of one section program, written out once as data: both the
// bank tests and the end-to-end tests read it.
namespace program_table {

// One question: its screen and its copy as stored lines in the row language.
struct Question {
    int number = 0;              // the number the student sees
    std::string key;             // the one answer that counts as right
    Rows screen;                 // the lines after the question's clear; the answer is read after the last
    int blanksAfterAnswer = 0;   // blank screen lines under the typed answer
    Rows copy;                   // the question's lines in the printed copy
    int screenBlanksInCopy = 0;  // blank screen lines while its copy prints
};

// One section program.
struct ProgramTable {
    std::string name;                // the program, also the stem of its fallback copy file
    int firstNumber = 0;             // first question number
    int lastNumber = 0;              // last question number

    Steps openingSteps;                     // once per launch
    Steps passSteps;                        // at the start of every pass
    std::array<std::string, 2> startLines;  // take the test, or leave
    quiz::OtherEntryRule otherEntryRule = quiz::OtherEntryRule::AskAgain;  // a start entry neither empty nor "X"
    Steps otherEntrySteps;                  // shown for such an entry first
    Steps greetingSteps;                    // before the name question
    std::string nameQuestion;               // asks for the name; the read marker follows
    std::string nameReply;                  // stands before the name on the reply row
    std::string continueLine;               // asks for Enter
    Steps introSteps;                       // before the first question

    std::vector<Question> questions;  // in asking order
    std::string keyLineMark;          // text every key line holds and no other copy line

    std::string gotText;          // result screen: after the name, from column 15
    std::string rightText;        // under the right count
    std::string wrongText;        // under the wrong count
    std::string printerReminder;  // switch the printer on
    int blanksBeforeVerdict = 0;  // blank rows between the reminder and the verdict
    std::string failText;         // verdict for more than six wrong answers
    std::string passText;         // verdict otherwise
    int blanksAfterVerdict = 0;   // blank rows between the verdict and the copy question
    std::array<std::string, 2> copyQuestionLines;  // the copy question and the Y-or-N line

    std::string missedHeading;              // copy: before the missed numbers, when any
    std::string copyGotText;                // copy: after the name, from column 15
    std::string copyCorrectText;            // copy: under the right count
    std::string copyWrongText;              // copy: under the wrong count
    int screenBlanksBeforeMissedList = 0;   // blank screen lines before the missed numbers print
    int screenBlanksAfterMissedList = 0;    // blank screen lines before the name line prints

    Steps exitSteps;  // when the student leaves with "X"
};

// The keys in asking order.
std::vector<std::string> keysOf(const ProgramTable& table);
// Each question's whole key line in the copy, in asking order.
std::vector<std::string> keyLinesOf(const ProgramTable& table);

// A wrong answer close to the key: the letter in lower case, or another digit.
std::string wrongAnswerFor(const std::string& key);
// The answers of a pass: the keys, with a wrong answer at each listed question number.
std::vector<std::string> answersMissing(const ProgramTable& table, const std::vector<int>& wrongNumbers);

}  // namespace program_table
