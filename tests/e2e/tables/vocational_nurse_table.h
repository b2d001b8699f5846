#pragma once

#include <string>
#include <vector>

#include "program_table.h"

namespace e2e {

// What one program of the vocational-nurse series has of its own; the series shares the rest.
struct VocationalNurseProgram {
    std::string name;                    // the program, also the stem of its fallback copy file
    std::string programPath;             // the built executable
    const quiz::SectionBank& (*bank)();  // the program's bank
    int firstNumber;                     // first question number
    int lastNumber;                      // last question number
    std::vector<std::string> keys;       // the right answer of each question, in asking order
    std::vector<std::string> keyLines;   // each question's key line in the copy, in asking order
    OtherEntry otherEntry;               // what a lower-case "x" does at the start screen
};

// The table of a vocational-nurse program: its own fields, and the series' texts and layout.
ProgramTable vocationalNurseTable(VocationalNurseProgram program);

}  // namespace e2e
