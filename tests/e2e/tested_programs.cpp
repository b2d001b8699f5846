/*
 * Builds the list of tested programs once from SECTION_PROGRAMS, on the first call, and hands out
 * pointers into it.
 */
#include "tested_program.h"

#include "program_tables.h"
#include "section_banks.h"

namespace e2e {

const std::vector<const TestedProgram*>& testedPrograms() {
    // Each program's path comes from the build, as PROGRAM_PATH_<name>.
#define TESTED_PROGRAM(name) {&program_table::name##Table, &name::bank, PROGRAM_PATH_##name},
    static const TestedProgram programs[] = {SECTION_PROGRAMS(TESTED_PROGRAM)};
#undef TESTED_PROGRAM
    // The pointers stay valid because programs is static too and is never resized.
    static const std::vector<const TestedProgram*> all = [] {
        std::vector<const TestedProgram*> pointers;
        for (const TestedProgram& program : programs) pointers.push_back(&program);
        return pointers;
    }();
    return all;
}

}  // namespace e2e
