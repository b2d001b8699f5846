// Vocational-nurse series, section 1: questions 1 to 20.
#include "program_table.h"
#include "vocational_nurse_table.h"
#include "wardexam1/bank.h"

namespace e2e {
namespace {

// Only the values special to this program are given; the call fills in the rest. Index is question
// number minus 1: question 3 has key "A" and the line " CORRECT ANSWER= A", whose blank after the
// equals sign belongs to the expected text.
const ProgramTable table = vocationalNurseTable({
    .name = "wardexam1",
    .programPath = PROGRAM_PATH,
    .bank = &wardexam1::bank,
    .firstNumber = 1,
    .lastNumber = 20,
    .keys = {"A", "C", "A", "C", "B", "B", "C", "C", "C", "B",
             "D", "B", "D", "A", "C", "B", "A", "A", "E", "D"},
    .keyLines = {
        "CORRECT ANSWER=A",   " CORRECT ANSWER=C", " CORRECT ANSWER= A", " CORRECT ANSWER=C",
        " CORRECT ANSWER=B",  " CORRECT ANSWER=B", "  CORRECT ANSWER=C", "CORRECT ANSWER=C",
        "CORRECT ANSWER=C",   " CORRECT ANSWER=B", " CORRECT ANSWER=D",  " CORRECT ANSWER=B",
        " CORRECT ANSWER=D",  " CORRECT ANSWER=A", " CORRECT ANSWER=C",  "CORRECT ANSWER=B",
        " CORRECT ANSWER=A",  " CORRECT ANSWER=A", " CORRECT ANSWER=E",  "CORRECT ANSWER=D",
    },
    .otherEntry = OtherEntry::NameAtOnce,
});

// Must follow table, which is built by a function call at start-up.
const TableRegistration registration{table};

}  // namespace
}  // namespace e2e
