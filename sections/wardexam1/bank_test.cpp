// Checks the wardexam1 bank against the program's table.
#include "bank_suite.h"
#include "wardexam1/bank.h"
#include "program_tables.h"

namespace program_table {

BANK_TESTS_FOR(wardexam1, ::wardexam1::bank, wardexam1Table);

}  // namespace program_table
