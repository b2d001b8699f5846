// Checks the aidexam1 bank against the program's table.
#include "bank_suite.h"
#include "aidexam1/bank.h"
#include "program_tables.h"

namespace program_table {

BANK_TESTS_FOR(aidexam1, ::aidexam1::bank, aidexam1Table);

}  // namespace program_table
