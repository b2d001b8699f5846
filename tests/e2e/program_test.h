#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "program_table.h"
#include "section_bank.h"
#include "student_terminal.h"
#include "temp_folder.h"
#include "tested_program.h"

namespace e2e {

// A test run against one section program, once per program under test: the program starts in a
// fresh folder of its own (its current directory and HOME) with a PATH of the test's
// choosing, which by default holds no `lp`, so a copy lands in the fallback file there.
class ProgramTest : public ::testing::TestWithParam<const TestedProgram*> {
protected:
    // The table of the program under test.
    const program_table::ProgramTable& table() const { return GetParam()->table(); }
    // Its bank, for the words of its questions.
    const quiz::SectionBank& bank() const { return GetParam()->bank(); }
    // Its keys in asking order.
    std::vector<std::string> keys() const { return program_table::keysOf(table()); }
    // Starts the program with PATH set to `path` (the test's own empty tool folder when
    // empty) and the extra environment entries, in `folder` (the program's folder when empty).
    StudentTerminal& start(std::string path = {}, const std::vector<std::string>& extraEnvironment = {},
                           std::string folder = {});
    // Starts the program as start() does, with every file it writes limited to the size.
    StudentTerminal& startWithFileSizeLimit(long bytes);
    // How start() starts the program (under wine for a Windows program), for a test that
    // runs it in another way.
    Launch launchFor(std::string path, const std::vector<std::string>& extraEnvironment, std::string folder) const;
    // Starts the program as start() does, in a window of the given size.
    StudentTerminal& startInWindow(int rows, int columns);
    // The program's folder.
    const TempFolder& work() const { return work_; }
    // A folder of the test's own for tools on the PATH; empty at the start.
    const TempFolder& tools() const { return tools_; }
    // True when the program is a Windows program, run under wine.
    bool windowsProgram() const;
    // The fallback copy file in the program's folder.
    std::string copyFile() const { return work_ / (table().name + ".prn"); }

private:
    TempFolder work_{"e2e-work"};
    TempFolder tools_{"e2e-tools"};
    int rows_ = 25;
    int columns_ = 80;
    std::unique_ptr<StudentTerminal> terminal_;
};

// The program's name, for the names of the parameterised tests.
std::string programName(const ::testing::TestParamInfo<const TestedProgram*>& info);
// Shows a program in test listings and messages by its name.
void PrintTo(const TestedProgram* program, std::ostream* out);

// The name every test gives at the greeting.
inline const std::string studentName = "Maria Lopez";

// From the start screen to the first question: Enter, the name, Enter at the continue line.
// Returns when the first question waits for its answer.
void startTest(StudentTerminal& terminal, const std::string& name = studentName);
// Types the answers, one per question, waiting for each question's read; returns at the
// result screen's copy question.
void answerQuestions(StudentTerminal& terminal, const std::vector<std::string>& answers);
// A whole pass from the start screen to the copy question.
void takeTest(StudentTerminal& terminal, const std::vector<std::string>& answers,
              const std::string& name = studentName);

}  // namespace e2e

// Runs the suite once per program under test, each instance named after its program.
#define E2E_FOR_EVERY_PROGRAM(suite) \
    INSTANTIATE_TEST_SUITE_P(Programs, suite, ::testing::ValuesIn(::e2e::testedPrograms()), ::e2e::programName)
