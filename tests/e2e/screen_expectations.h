#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emulated_screen.h"
#include "program_table.h"
#include "tested_program.h"

namespace e2e {

// The screen shows the rows (compared without trailing blanks) from the given row on.
::testing::AssertionResult showsRows(const EmulatedScreen& screen, int firstRow,
                                     const std::vector<std::string>& rows);
// As showsRows, and every other row is empty.
::testing::AssertionResult showsOnly(const EmulatedScreen& screen, int firstRow,
                                     const std::vector<std::string>& rows);
// The cursor stands at the position.
::testing::AssertionResult cursorAt(const EmulatedScreen& screen, int row, int column);
// Every cell has the program's colours: the terminal's defaults, or a cyan background
// everywhere with red characters.
::testing::AssertionResult showsColours(const EmulatedScreen& screen, Colours colours);
// The screen while the name question waits: on a cleared screen, or under the start entry
// (whose next row is `rowUnderEntry`) after the greeting's blank lines, date and time.
::testing::AssertionResult showsNameQuestion(const EmulatedScreen& screen, const program_table::ProgramTable& table,
                                             int rowUnderEntry);
// The row of the name question when the greeting starts at `rowUnderEntry`.
int nameQuestionRow(const program_table::ProgramTable& table, int rowUnderEntry);
// The row holds today's date as MM-DD-YYYY and the row under it the time as HH:MM:SS.
::testing::AssertionResult showsDateAndTime(const EmulatedScreen& screen, int dateRow);

}  // namespace e2e
