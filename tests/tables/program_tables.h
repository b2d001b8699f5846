#pragma once

#include "program_table.h"

// The table of each section program, written once for the bank tests and the end-to-end tests.
namespace program_table {

const ProgramTable& wardexam1Table();
const ProgramTable& wardexam5Table();
const ProgramTable& aidexam1Table();
const ProgramTable& aidexam2Table();
const ProgramTable& aidexam3Table();
const ProgramTable& aidexam4Table();
const ProgramTable& aidexam5Table();

}  // namespace program_table
