#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "program_table.h"
#include "question_item.h"
#include "section_bank.h"

// The one bank test: checks a section's bank against its program table. A program's bank
// test only instantiates it with BANK_TESTS_FOR.
namespace program_table {

// A bank and the table it must match.
struct BankUnderTest {
    const ProgramTable* table;     // what the program must show
    const quiz::SectionBank* bank;  // what the program holds
};

// One question of a bank and its table entry.
struct QuestionUnderTest {
    const Question* question;     // what the question must show
    const quiz::QuestionItem* item;  // what the bank holds in its place
};

// Checks of a whole bank.
class BankTest : public ::testing::TestWithParam<BankUnderTest> {
protected:
    // What the program must show.
    const ProgramTable& table() const { return *GetParam().table; }
    // What the program holds.
    const quiz::SectionBank& bank() const { return *GetParam().bank; }
};

// Checks of one question.
class BankQuestionTest : public ::testing::TestWithParam<QuestionUnderTest> {
protected:
    // What the question must show.
    const Question& question() const { return *GetParam().question; }
    // The bank's question in its place.
    const quiz::QuestionItem& item() const { return *GetParam().item; }
};

// The table's questions, each with the bank's question in its place.
std::vector<QuestionUnderTest> questionsOf(const ProgramTable& table, const quiz::SectionBank& bank);

// Name the cases in failure messages in place of their bytes.
void PrintTo(const BankUnderTest& bank, std::ostream* out);
void PrintTo(const QuestionUnderTest& question, std::ostream* out);
// "Q" and the question's number, for the test names.
std::string questionName(const ::testing::TestParamInfo<QuestionUnderTest>& info);

}  // namespace program_table

// Runs the bank test over the program's bank (a function returning it) and table.
#define BANK_TESTS_FOR(program, bankOf, tableOf)                                                        \
    INSTANTIATE_TEST_SUITE_P(program, BankTest,                                                         \
                             ::testing::Values(::program_table::BankUnderTest{&tableOf(), &bankOf()}),  \
                             [](const auto&) { return std::string(#program); });                        \
    INSTANTIATE_TEST_SUITE_P(program, BankQuestionTest,                                                 \
                             ::testing::ValuesIn(::program_table::questionsOf(tableOf(), bankOf())),    \
                             ::program_table::questionName)
