#pragma once

#include "program_table.h"
#include "section_programs.h"

// The table of each section program, written once for the bank tests and the end-to-end tests.
namespace program_table {

#define PROGRAM_TABLE(name) const ProgramTable& name##Table();
SECTION_PROGRAMS(PROGRAM_TABLE)
#undef PROGRAM_TABLE

}  // namespace program_table
