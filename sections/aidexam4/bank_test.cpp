// Checks the aidexam4 bank against the program's table.
#include "bank_suite.h"
#include "aidexam4/bank.h"
#include "program_tables.h"

namespace program_table {

BANK_TESTS_FOR(aidexam4, ::aidexam4::bank, aidexam4Table);

}  // namespace program_table
