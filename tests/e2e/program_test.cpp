#include "program_test.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace e2e {

StudentTerminal& ProgramTest::start(std::string path, const std::vector<std::string>& extraEnvironment,
                                    std::string folder) {
    const Launch launch = launchFor(std::move(path), extraEnvironment, std::move(folder));
    terminal_ = std::make_unique<StudentTerminal>(launch);
    // On a busy machine wine now and then ends a program before it has shown anything, the
    // program never having run. Such a start is made once more, and said on standard error;
    // a program that itself ends blank ends blank the second time too.
    if (windowsProgram() && !terminal_->waitForFirstOutput()) {
        std::fprintf(stderr, "wine ended %s before it showed anything (%s); started once more\n",
                     GetParam()->path.c_str(), terminal_->howItEnded().c_str());
        terminal_ = std::make_unique<StudentTerminal>(launch);
    }
    return *terminal_;
}

Launch ProgramTest::launchFor(std::string path, const std::vector<std::string>& extraEnvironment,
                              std::string folder) const {
    if (path.empty()) path = tools_.path();
    if (folder.empty()) folder = work_.path();
    Launch launch;
    launch.program = GetParam()->path;
    launch.workingFolder = folder;
    launch.environment = {"PATH=" + path, "HOME=" + work_.path(), "TERM=xterm-256color", "LANG=C"};
    launch.rows = rows_;
    launch.columns = columns_;
    if (windowsProgram()) {
        // wine in the test run's private prefix; no CUPS scheduler unless the test gives one,
        // so that wine sees no printer of the machine's.
        launch.program = E2E_WINE_RUN;
        launch.arguments = {GetParam()->path};
        // A Windows console has no suspend key: Ctrl-Z and Enter end the input there. wine
        // puts the terminal in its own modes only once the program reads; keys typed before
        // that must reach it as typed all the same.
        launch.endOfInputKeys = "\x1a\r";
        launch.consoleKeys = true;
        // wine takes seconds to start and end a program when the machine is busy.
        launch.extraWait = std::chrono::seconds(20);
        const bool scheduler = std::any_of(extraEnvironment.begin(), extraEnvironment.end(),
                                           [](const std::string& entry) { return entry.starts_with("CUPS_SERVER="); });
        if (!scheduler) launch.environment.push_back("CUPS_SERVER=" + work_.path() + "/no-scheduler");
        for (const char* name : {"WINEPREFIX", "WINEDEBUG", "WINEDLLOVERRIDES", "CI"}) {
            if (const char* value = std::getenv(name)) launch.environment.push_back(std::string(name) + "=" + value);
        }
    }
    launch.environment.insert(launch.environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    return launch;
}

StudentTerminal& ProgramTest::startWithFileSizeLimit(long bytes) {
    Launch launch = launchFor({}, {}, {});
    launch.fileSizeLimit = bytes;
    // wine itself, not the program, would end by the limit's SIGXFSZ, which it does not
    // handle; Windows has no such limit, and the limit stands in for a full disk there.
    if (windowsProgram()) launch.ignoredSignals = {SIGXFSZ};
    terminal_ = std::make_unique<StudentTerminal>(launch);
    return *terminal_;
}

StudentTerminal& ProgramTest::startInWindow(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    return start();
}

bool ProgramTest::windowsProgram() const { return GetParam()->path.ends_with(".exe"); }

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
