// Vocational-nurse series, section V: questions 81 to 100.
#include "program_table.h"
#include "vocational_nurse_table.h"
#include "wardexam5/bank.h"

namespace e2e {
namespace {

// Index is question number minus 81, so question 87 is index 6, with key "E" in both lists.
// otherEntry differs from section 1, which is why the shared function takes it as a parameter
// instead of fixing it.
const ProgramTable table = vocationalNurseTable({
    .name = "wardexam5",
    .programPath = PROGRAM_PATH,
    .bank = &wardexam5::bank,
    .firstNumber = 81,
    .lastNumber = 100,
    .keys = {"A", "D", "D", "B", "A", "C", "E", "A", "C", "B",
             "A", "B", "A", "D", "D", "D", "E", "C", "A", "D"},
    .keyLines = {
        "CORRECT ANSWER=A",   " CORRECT ANSWER=D", " CORRECT ANSWER= D", " CORRECT ANSWER=B",
        " CORRECT ANSWER=A",  " CORRECT ANSWER=C", "  CORRECT ANSWER=E", "CORRECT ANSWER=A",
        "CORRECT ANSWER=C",   " CORRECT ANSWER=B", " CORRECT ANSWER=A",  " CORRECT ANSWER=B",
        " CORRECT ANSWER=A",  " CORRECT ANSWER=D", " CORRECT ANSWER=D",  "CORRECT ANSWER=D",
        " CORRECT ANSWER=E",  " CORRECT ANSWER=C", " CORRECT ANSWER=A",  "CORRECT ANSWER=D",
    },
    .otherEntry = OtherEntry::Greeting,
});

// Registers the table at start-up, so it has to be defined after it.
const TableRegistration registration{table};

}  // namespace
}  // namespace e2e
