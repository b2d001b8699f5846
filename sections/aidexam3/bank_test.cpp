// Checks the aidexam3 bank against the program's table.
#include "bank_suite.h"
#include "aidexam3/bank.h"
#include "program_tables.h"

namespace program_table {

BANK_TESTS_FOR(aidexam3, ::aidexam3::bank, aidexam3Table);

}  // namespace program_table
