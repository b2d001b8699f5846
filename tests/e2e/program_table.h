#pragma once

#include <array>
#include <string>
#include <vector>

#include "section_bank.h"

namespace e2e {

// What the start screen does with an entry that is neither empty nor "X".
enum class OtherEntry {
    NameAtOnce,  // the name is read at once on the next row: no clear, no name question
    Greeting,    // the greeting follows, after the program's blank lines for such an entry
    StartAgain,  // the two start lines are shown again under the entry and a new one is read
};

// The colours a program shows.
enum class Colours {
    TerminalDefault,  // the terminal's own colours throughout
    RedOnCyan,        // red text on a cyan background from the first screen on
};

// Everything the end-to-end tests expect of one section program, as data: its texts,
// keys, key lines and layout counts. Adding a program to the tests is adding one of these.
struct ProgramTable {
    std::string name;         // the program, also the stem of its fallback copy file
    std::string programPath;  // the built executable
    const quiz::SectionBank& (*bank)();  // the program's bank, for the question screens and copy lines

    int firstNumber;  // first question number
    int lastNumber;   // last question number
    std::vector<std::string> keys;      // the right answer of each question, in asking order
    std::vector<std::string> keyLines;  // each question's key line in the copy, in asking order
    std::string keyLineMark;            // text that every key line holds and no other copy line

    // Start screen
    std::array<std::string, 2> startLines;  // take the test, or leave
    int startRow;                           // row of the first start line after a clear
    OtherEntry otherEntry;                  // what a lower-case "x" does
    int otherEntryBlanks;                   // blank lines such an entry prints first

    // Greeting
    bool greetingClears;     // the greeting opens on a cleared screen
    int greetingBlanks;      // blank lines before the name question (or the date)
    bool greetingDateTime;   // the date and time lines stand before the name question
    std::string nameQuestion;  // printed before the read marker
    std::string nameReply;     // the reply before the name and "."
    std::string continueLine;  // asks for Enter

    // Introduction
    bool introClears;            // the introduction opens on a cleared screen
    std::string introFirstLine;  // its first row
    std::string introLastLine;   // its last row with text
    int introRows;               // rows from the first to the last row with text
    int introDateRow;            // row of the date line within the introduction; 0 for none
    int blanksAfterIntro;        // blank rows between the introduction and the first question

    // Result screen
    std::string gotText;          // after the name, in column 15
    std::string rightText;        // under the right count
    std::string wrongText;        // under the wrong count
    std::string printerReminder;  // switch the printer on
    int blanksBeforeVerdict;      // blank rows between the reminder and the verdict
    std::string failText;         // verdict for more than six wrong answers
    std::string passText;         // verdict otherwise
    int blanksAfterVerdict;       // blank rows between the verdict and the copy question
    std::array<std::string, 2> copyQuestionLines;  // the copy question and the Y-or-N line

    // Printed copy
    std::string missedHeading;    // before the missed numbers, when any answer was wrong
    std::string copyGotText;      // after the name, in column 15
    std::string copyCorrectText;  // under the right count
    std::string copyWrongText;    // under the wrong count

    // Colours
    Colours colours;             // the colours the program shows
    bool leavesEmptyScreen;      // "X" clears the screen before the program ends
};

// Every program table built into the tests.
const std::vector<const ProgramTable*>& programTables();

// Adds a table to programTables(); a table's file holds one of these.
struct TableRegistration {
    // Registers the table, which must live as long as the tests.
    explicit TableRegistration(const ProgramTable& table);
};

}  // namespace e2e
