// Checks the aidexam5 bank against the program's table.
#include "bank_suite.h"
#include "aidexam5/bank.h"
#include "program_tables.h"

namespace program_table {

BANK_TESTS_FOR(aidexam5, ::aidexam5::bank, aidexam5Table);

}  // namespace program_table
