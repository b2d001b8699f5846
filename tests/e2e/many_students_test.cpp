// A lab's worth of students on one machine at once: every student's program runs in a
// pseudo-terminal of its own, takes a whole pass and asks for the copy, all at the same
// time, and every copy goes through the one private print scheduler of the tests. Only
// correctness is checked here; tools/bench gives the time and the memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "expected_output.h"
#include "print_scheduler.h"
#include "program_test.h"
#include "screen_expectations.h"
#include "student_terminal.h"
#include "temp_folder.h"
#include "tested_program.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Eight students for each of the seven programs.
constexpr int studentsPerProgram = 8;

// Each wait of a student may take this much longer than alone: the machine runs all the
// programs, their spoolers and the scheduler at once, on as few as two cores in CI.
constexpr std::chrono::seconds crowdedWait{120};

// How long the scheduler may take for all the jobs of the crowd.
constexpr std::chrono::minutes crowdedSpooling{4};

const std::string goOn = "Press Enter to go on?";

// One student at one terminal, and what came of the pass.
struct Student {
    const TestedProgram* program;
    std::string name;        // unique, so that each copy tells whose it is
    std::vector<int> wrong;  // the question numbers answered wrongly
    std::string expectedCopy;
    std::unique_ptr<StudentTerminal> terminal;
    std::string problem;     // what went wrong at the terminal; empty when nothing did
    int exitStatus = -1;
};

// The places (from 0) a student gets wrong: from none to eight, different for each student.
std::vector<int> wrongNumbers(const program_table::ProgramTable& table, int student) {
    std::vector<int> numbers;
    for (int k = 0; k < student % 9; ++k) numbers.push_back(table.firstNumber + (student + 3 * k) % 20);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// The whole crowd, studentsPerProgram for each program, each with a name of its own.
std::vector<Student> crowd() {
    std::vector<Student> students;
    for (int round = 0; round < studentsPerProgram; ++round) {
        for (const TestedProgram* program : testedPrograms()) {
            const int number = static_cast<int>(students.size()) + 1;
            // Up to 13 characters, so that the copy's next text stands in the second print zone.
            const std::string name = (number < 10 ? "Student 0" : "Student ") + std::to_string(number);
            Student student{program, name, {}, {}, nullptr, {}, -1};
            student.wrong = wrongNumbers(program->table(), number);
            student.expectedCopy = expectedCopy(program->table(), program->bank(), student.name, student.wrong);
            students.push_back(std::move(student));
        }
    }
    return students;
}

// The pass of one student, run on a thread of its own: the test, the result screen, "Y" for
// the copy, the notice when the spooler is to refuse it, then "X" at the start screen.
void takeWholePass(Student& student, const std::string& copyFile) {
    const program_table::ProgramTable& table = student.program->table();
    StudentTerminal& terminal = *student.terminal;
    try {
        takeTest(terminal, answersMissing(table, student.wrong), student.name);
        const int wrong = static_cast<int>(student.wrong.size());
        if (const auto shown = showsOnly(terminal.screen(), 1, resultScreen(table, student.name, 20 - wrong, wrong));
            !shown) {
            student.problem = "the result screen is not the expected one: " + std::string(shown.message());
            return;
        }
        terminal.enter("Y");
        terminal.waitForEntry();
        if (!copyFile.empty()) {
            const EmulatedScreen& screen = terminal.screen();
            const int row = screen.cursor().row;
            // The refusal, lp's own words of it, and the file that kept the copy.
            if (row < 5 || screen.row(row) != goOn ||
                screen.row(row - 4) != "The printer did not take this copy: lp refused it." ||
                !screen.row(row - 3).starts_with("lp: ") || screen.row(row - 1) != copyFile) {
                student.problem = "no notice of the copy kept in " + copyFile + "; the screen shows:\n" + screen.dump();
                return;
            }
            terminal.enter("");
            terminal.waitForEntry();
        }
        const EmulatedScreen& screen = terminal.screen();
        if (screen.row(screen.cursor().row - 1) != table.startLines[1]) {
            student.problem = "not back at the start screen after the copy; the screen shows:\n" + screen.dump();
            return;
        }
        terminal.enter("X");
        student.exitStatus = terminal.waitForExit();
    } catch (const std::exception& failure) {
        student.problem = failure.what();
    }
}

class ManyStudentsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { scheduler_.start(); }
    static void TearDownTestSuite() { scheduler_.stop(); }

    void SetUp() override {
        if (scheduler_.readyForTest()) scheduler_.get().acceptJobs(true);
    }

    // Starts every student's program at once in the one shared folder, with the system's
    // lp reaching the private scheduler, and drives each on a thread of its own until it
    // has ended; with `copiesRefused` each expects the notice of a copy kept in the file.
    // Each terminal is made before any thread runs, so that no program inherits another's.
    void runTheCrowd(bool copiesRefused) {
        for (Student& student : students) {
            Launch launch;
            launch.program = student.program->path;
            launch.workingFolder = lab.path();
            launch.environment = {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=" + lab.path(), "TERM=xterm-256color",
                                  "LANG=C"};
            for (const std::string& entry : scheduler_.get().clientEnvironment()) launch.environment.push_back(entry);
            launch.extraWait = crowdedWait;
            student.terminal = std::make_unique<StudentTerminal>(launch);
        }
        std::vector<std::thread> threads;
        for (Student& student : students) {
            const std::string copyFile = copiesRefused ? lab / (student.program->table().name + ".prn") : "";
            threads.emplace_back(takeWholePass, std::ref(student), copyFile);
        }
        for (std::thread& thread : threads) thread.join();
        for (const Student& student : students) {
            EXPECT_EQ(student.problem, "") << student.name;
            EXPECT_EQ(student.exitStatus, 0) << student.name;
        }
    }

    const PrintScheduler& scheduler() const { return scheduler_.get(); }

    TempFolder lab{"e2e-lab"};
    std::vector<Student> students = crowd();

private:
    static SuiteScheduler scheduler_;
};

SuiteScheduler ManyStudentsTest::scheduler_;

// The student whose name the text holds on a line of its own start; none when no name does.
const Student* ownerOf(const std::string& text, const std::vector<Student>& students) {
    for (const Student& student : students)
        for (const std::string& line : jobLines(text))
            if (line.starts_with(student.name + " ")) return &student;
    return nullptr;
}

TEST_F(ManyStudentsTest, EveryCopyReachesTheSchedulerWholeAndExactlyOnce) {
    ASSERT_GE(students.size(), 50u);
    runTheCrowd(false);

    // Every lp has ended, so every job the scheduler took is in its list.
    scheduler().waitUntilIdle(crowdedSpooling);
    const std::vector<std::string> all = scheduler().jobs();
    EXPECT_EQ(all.size(), students.size());
    std::map<const Student*, int> copies;
    for (const std::string& job : all) {
        const Student* owner = ownerOf(job, students);
        ASSERT_NE(owner, nullptr) << "a job of nobody's: " << ::testing::PrintToString(job.substr(0, 400));
        ++copies[owner];
        EXPECT_TRUE(sameJob(job, owner->expectedCopy)) << owner->name;
    }
    for (const Student& student : students) EXPECT_EQ(copies[&student], 1) << student.name;
    for (const TestedProgram* program : testedPrograms())
        EXPECT_FALSE(exists(lab / (program->table().name + ".prn"))) << program->table().name;
}

TEST_F(ManyStudentsTest, EveryRefusedCopyIsKeptWholeInTheProgramsSharedFile) {
    scheduler().acceptJobs(false);
    runTheCrowd(true);

    for (const TestedProgram* program : testedPrograms()) {
        const std::string name = program->table().name;
        SCOPED_TRACE(name);
        std::vector<const Student*> waiting;
        for (const Student& student : students)
            if (student.program == program) waiting.push_back(&student);
        // The file is the copies one after another, in whatever order they came, each whole.
        const std::string file = fileContent(lab / (name + ".prn"));
        std::size_t at = 0;
        while (at < file.size()) {
            const auto whole = std::find_if(waiting.begin(), waiting.end(), [&](const Student* student) {
                return file.compare(at, student->expectedCopy.size(), student->expectedCopy) == 0;
            });
            if (whole == waiting.end()) {
                const Student* owner = ownerOf(file.substr(at), students);
                ADD_FAILURE() << "no whole copy at byte " << at << " of " << file.size()
                              << (owner ? ": " + ::testing::PrintToString(sameJob(file.substr(at), owner->expectedCopy).message())
                                        : ": " + ::testing::PrintToString(file.substr(at, 400)));
                break;
            }
            at += (*whole)->expectedCopy.size();
            waiting.erase(whole);
        }
        for (const Student* student : waiting) ADD_FAILURE() << "no copy of " << student->name;
    }
    EXPECT_EQ(scheduler().jobs().size(), 0u) << "the queue refused every job";
}

}  // namespace
}  // namespace e2e
