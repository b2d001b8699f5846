#pragma once

#include <span>
#include <string>
#include <string_view>

#include "section_bank.h"

namespace report {

// A section program as the report knows it: its name and its bank, for the numbers, keys
// and words of its questions.
struct ProgramBank {
    std::string_view name;
    const quiz::SectionBank& (*bank)();
};

// Every section program, in the order of the list of programs.
std::span<const ProgramBank> programBanks();

// The program of that name among the programs; null when there is none.
const ProgramBank* programNamed(std::string_view name, std::span<const ProgramBank> programs = programBanks());

// The question's first line as the student reads it, without its number and the blanks and
// full stop after it: the first line of the question that begins with its number, the
// parts of it on the question's first row joined by a blank (the first line with any text,
// when none begins with the number).
std::string firstLine(const quiz::QuestionItem& question);

}  // namespace report
