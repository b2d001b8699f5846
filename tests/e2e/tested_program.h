#pragma once

#include <string>
#include <vector>

#include "program_table.h"
#include "section_bank.h"

namespace e2e {

// The colours a program shows.
enum class Colours {
    TerminalDefault,  // the terminal's own colours throughout
    RedOnCyan,        // red text on a cyan background from the first screen on
};

// A built section program under test: its table, its bank for the words of its questions,
// and its executable.
struct TestedProgram {
    const program_table::ProgramTable& (*table)();  // what the program must show
    const quiz::SectionBank& (*bank)();             // the program's bank
    std::string path;                                // the built executable
};

// Every program built into the tests, in the order of the section numbers.
const std::vector<const TestedProgram*>& testedPrograms();

// What the table's step lists put on the screen, read by the tests' own rules.
namespace layout {

// The row of the first start line after the pass steps' clear.
int startRow(const program_table::ProgramTable& table);
// Whether the steps clear the screen.
bool clears(const program_table::Steps& steps);
// The number of blank lines among the steps.
int blankLines(const program_table::Steps& steps);
// Whether the steps show the date and time lines.
bool showsDateAndTime(const program_table::Steps& steps);
// The colours the program sets before its first screen.
Colours coloursOf(const program_table::ProgramTable& table);

}  // namespace layout

}  // namespace e2e
