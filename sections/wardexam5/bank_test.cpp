// Checks the wardexam5 bank against the program's table.
#include "bank_suite.h"
#include "wardexam5/bank.h"
#include "program_tables.h"

namespace program_table {

BANK_TESTS_FOR(wardexam5, ::wardexam5::bank, wardexam5Table);

}  // namespace program_table
