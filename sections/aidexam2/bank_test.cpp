// Checks the aidexam2 bank against the program's table.
#include "bank_suite.h"
#include "aidexam2/bank.h"
#include "program_tables.h"

namespace program_table {

BANK_TESTS_FOR(aidexam2, ::aidexam2::bank, aidexam2Table);

}  // namespace program_table
