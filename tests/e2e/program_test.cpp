#include "program_test.h"

namespace e2e {

StudentTerminal& ProgramTest::start(std::string path, const std::vector<std::string>& extraEnvironment) {
    if (path.empty()) path = tools_.path();
    Launch launch;
    launch.program = GetParam()->path;
    launch.workingFolder = work_.path();
    launch.environment = {"PATH=" + path, "HOME=" + work_.path(), "TERM=xterm-256color", "LANG=C"};
    launch.environment.insert(launch.environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    launch.rows = rows_;
    launch.columns = columns_;
    terminal_ = std::make_unique<StudentTerminal>(launch);
    return *terminal_;
}

StudentTerminal& ProgramTest::startInWindow(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    return start();
}

std::string programName(const ::testing::TestParamInfo<const TestedProgram*>& info) { return info.param->table().name; }

void PrintTo(const TestedProgram* program, std::ostream* out) { *out << program->table().name; }

void startTest(StudentTerminal& terminal, const std::string& name) {
    terminal.waitForEntry();
    terminal.enter("");
    terminal.waitForEntry();
    terminal.enter(name);
    terminal.waitForEntry();
    terminal.enter("");
    terminal.waitForEntry();
}

void answerQuestions(StudentTerminal& terminal, const std::vector<std::string>& answers) {
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (i > 0) terminal.waitForEntry();
        terminal.enter(answers[i]);
    }
    terminal.waitForEntry();
}

void takeTest(StudentTerminal& terminal, const std::vector<std::string>& answers, const std::string& name) {
    startTest(terminal, name);
    answerQuestions(terminal, answers);
}

}  // namespace e2e
