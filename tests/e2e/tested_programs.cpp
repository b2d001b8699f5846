#include "tested_program.h"

#include "aidexam1/bank.h"
#include "aidexam2/bank.h"
#include "aidexam3/bank.h"
#include "aidexam4/bank.h"
#include "aidexam5/bank.h"
#include "program_tables.h"
#include "wardexam1/bank.h"
#include "wardexam5/bank.h"

namespace e2e {

const std::vector<const TestedProgram*>& testedPrograms() {
    // Each program's path comes from the build, as PROGRAM_PATH_<name>.
    static const TestedProgram programs[] = {
        {&program_table::wardexam1Table, &wardexam1::bank, PROGRAM_PATH_wardexam1},
        {&program_table::wardexam5Table, &wardexam5::bank, PROGRAM_PATH_wardexam5},
        {&program_table::aidexam1Table, &aidexam1::bank, PROGRAM_PATH_aidexam1},
        {&program_table::aidexam2Table, &aidexam2::bank, PROGRAM_PATH_aidexam2},
        {&program_table::aidexam3Table, &aidexam3::bank, PROGRAM_PATH_aidexam3},
        {&program_table::aidexam4Table, &aidexam4::bank, PROGRAM_PATH_aidexam4},
        {&program_table::aidexam5Table, &aidexam5::bank, PROGRAM_PATH_aidexam5},
    };
    static const std::vector<const TestedProgram*> all = [] {
        std::vector<const TestedProgram*> pointers;
        for (const TestedProgram& program : programs) pointers.push_back(&program);
        return pointers;
    }();
    return all;
}

}  // namespace e2e
