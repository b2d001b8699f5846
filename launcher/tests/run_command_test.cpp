#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>
#include <vector>

#include "run_command.h"

namespace launcher {
namespace {

// The files a search may find: a look function that records every name it is asked about
// and finds only the files it is told, and a start function that records every request and
// starts only the programs it is told.
struct FakeStarter {
    std::set<std::string> startable;   // there, and it starts
    std::set<std::string> unloadable;  // there, but it does not start
    std::vector<std::string> looked;
    std::vector<StartRequest> requests;

    LookFunction look() {
        return [this](const std::string& program) {
            looked.push_back(program);
            return startable.count(program) > 0 || unloadable.count(program) > 0;
        };
    }
    StartFunction function() {
        return [this](const StartRequest& request) {
            requests.push_back(request);
            return startable.count(request.program) > 0;
        };
    }
    std::vector<std::string> programs() const {
        std::vector<std::string> names;
        for (const StartRequest& request : requests) names.push_back(request.program);
        return names;
    }
};

RunOutcome runKesto(const Environment& environment, FakeStarter& starter) {
    return runCommand("KESTO", " AIDEXAM /L", environment, posixPaths, starter.look(), starter.function());
}

using Names = std::vector<std::string>;

TEST(RunCommand, SearchesCurrentFolderThenPathEntriesThenTheInterpreter) {
    FakeStarter starter;
    const Environment environment{"PATH=/a:/b/::/c.d/x:/e.BAT/f:/g.bat:/h.Bath/i:/j",
                                  "COMSPEC=/bin/sh"};
    EXPECT_EQ(runKesto(environment, starter), RunOutcome::NothingStarted);
    EXPECT_EQ(starter.looked,
              (Names{"KESTO.com", "KESTO.exe", "/a/KESTO.com", "/a/KESTO.exe", "/b/KESTO.com",
                     "/b/KESTO.exe", "/KESTO.com", "/KESTO.exe", "/c.d/x/KESTO.com", "/c.d/x/KESTO.exe",
                     "/e.BAT/f/KESTO.com", "/e.BAT/f/KESTO.exe", "/g.bat/KESTO.com", "/g.bat/KESTO.exe",
                     "/h.Bath/i/KESTO.com", "/h.Bath/i/KESTO.exe", "/j/KESTO.com", "/j/KESTO.exe", "/bin/sh"}));
    EXPECT_EQ(starter.programs(), Names{}) << "none of them is there";
}

TEST(RunCommand, StartsOnlyTheNamesThatAreThere) {
    FakeStarter starter;
    starter.unloadable = {"KESTO.exe", "/b/KESTO.exe"};
    starter.startable = {"/c/KESTO.com"};
    EXPECT_EQ(runKesto({"PATH=/a:/b:/c", "COMSPEC=/bin/sh"}, starter), RunOutcome::Started);
    EXPECT_EQ(starter.looked, (Names{"KESTO.com", "KESTO.exe", "/a/KESTO.com", "/a/KESTO.exe",
                                     "/b/KESTO.com", "/b/KESTO.exe", "/c/KESTO.com"}));
    EXPECT_EQ(starter.programs(), (Names{"KESTO.exe", "/b/KESTO.exe", "/c/KESTO.com"}));

    FakeStarter interpreterThere;
    interpreterThere.unloadable = {"/bin/sh"};
    EXPECT_EQ(runKesto({"PATH=/a", "COMSPEC=/bin/sh"}, interpreterThere), RunOutcome::NothingStarted);
    EXPECT_EQ(interpreterThere.programs(), Names{"/bin/sh"});
}

struct StopCase {
    std::string path;
    std::string startable;
    Names attempts;
};
void PrintTo(const StopCase& stop, std::ostream* os) { *os << '"' << stop.path << '"'; }


class RunCommandStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(RunCommandStopTest, StopsAtTheFirstProgramThatStarts) {
    FakeStarter starter;
    starter.startable = {GetParam().startable};
    EXPECT_EQ(runKesto({"PATH=" + GetParam().path, "COMSPEC=/bin/sh"}, starter), RunOutcome::Started);
    EXPECT_EQ(starter.looked, GetParam().attempts);
    EXPECT_EQ(starter.programs(), Names{GetParam().startable});
}

INSTANTIATE_TEST_SUITE_P(
    Candidates, RunCommandStopTest,
    ::testing::Values(
        StopCase{"/a", "KESTO.com", {"KESTO.com"}},
        StopCase{"/a", "KESTO.exe", {"KESTO.com", "KESTO.exe"}},
        StopCase{"/a:/b", "/b/KESTO.com",
                 {"KESTO.com", "KESTO.exe", "/a/KESTO.com", "/a/KESTO.exe", "/b/KESTO.com"}},
        StopCase{"/a/", "/a/KESTO.exe", {"KESTO.com", "KESTO.exe", "/a/KESTO.com", "/a/KESTO.exe"}},
        StopCase{"./bin", "./bin/KESTO.com", {"KESTO.com", "KESTO.exe", "./bin/KESTO.com"}},
        StopCase{"/home/ann/.local/bin", "/home/ann/.local/bin/KESTO.com",
                 {"KESTO.com", "KESTO.exe", "/home/ann/.local/bin/KESTO.com"}},
        StopCase{":/a", "/KESTO.exe", {"KESTO.com", "KESTO.exe", "/KESTO.com", "/KESTO.exe"}},
        StopCase{"/a:", "/bin/sh",
                 {"KESTO.com", "KESTO.exe", "/a/KESTO.com", "/a/KESTO.exe", "/bin/sh"}},
        StopCase{"", "/bin/sh", {"KESTO.com", "KESTO.exe", "/bin/sh"}}));

TEST(RunCommand, FindsLowerCaseVariableNames) {
    FakeStarter starter;
    starter.startable = {"/x/KESTO.com"};
    EXPECT_EQ(runKesto({"path=/x"}, starter), RunOutcome::Started);
    EXPECT_EQ(starter.looked, (Names{"KESTO.com", "KESTO.exe", "/x/KESTO.com"}));

    FakeStarter interpreterOnly;
    interpreterOnly.startable = {"/bin/sh"};
    EXPECT_EQ(runKesto({"comspec=/bin/sh"}, interpreterOnly), RunOutcome::Started);
}

TEST(RunCommand, GivesEveryCandidateTheTailsWordsAndTheEnvironment) {
    FakeStarter starter;
    starter.unloadable = {"KESTO.com", "KESTO.exe", "/a/KESTO.com", "/a/KESTO.exe"};
    const Environment environment{"PATH=/a", "OTHER=1"};
    runCommand("KESTO", "  AIDEXAM   /L ", environment, posixPaths, starter.look(), starter.function());
    ASSERT_EQ(starter.requests.size(), 4u);
    for (const StartRequest& request : starter.requests) {
        EXPECT_EQ(request.arguments, (Names{"AIDEXAM", "/L"}));
        EXPECT_EQ(request.environment, &environment);
    }
}

TEST(RunCommand, SplitsPathsAsWindowsWritesThem) {
    FakeStarter starter;
    runCommand("KESTO", " AIDEXAM /L",
               {"Path=C:\\A;C:\\B\\;;D:/x;C:\\APP.V2;C:\\OLD.bat;C:\\A:B"}, windowsPaths,
               starter.look(), starter.function());
    EXPECT_EQ(starter.looked,
              (Names{"KESTO.com", "KESTO.exe", "C:\\A\\KESTO.com", "C:\\A\\KESTO.exe",
                     "C:\\B\\KESTO.com", "C:\\B\\KESTO.exe", "\\KESTO.com", "\\KESTO.exe",
                     "D:/x\\KESTO.com", "D:/x\\KESTO.exe", "C:\\APP.V2\\KESTO.com", "C:\\APP.V2\\KESTO.exe",
                     "C:\\OLD.bat\\KESTO.com", "C:\\OLD.bat\\KESTO.exe", "C:\\A:B\\KESTO.com",
                     "C:\\A:B\\KESTO.exe"}));
}

TEST(RunCommand, GivesTheWindowsInterpreterTheWholeCommandAfterSlashC) {
    for (const auto& [comspec, interpreter] :
         std::vector<std::pair<std::string, std::string>>{{"C:\\WINDOWS\\CMD.EXE", "C:\\WINDOWS\\CMD.EXE"},
                                                          {"C:\\CMD.EXE /E:ON", "C:\\CMD.EXE"},
                                                          {"C:\\CMD.EXE/E:ON", "C:\\CMD.EXE"}}) {
        FakeStarter starter;
        starter.unloadable = {interpreter};
        EXPECT_EQ(runCommand("KESTO", " AIDEXAM /L", {"COMSPEC=" + comspec}, windowsPaths, starter.look(),
                             starter.function()),
                  RunOutcome::NothingStarted);
        EXPECT_EQ(starter.looked, (Names{"KESTO.com", "KESTO.exe", interpreter})) << comspec;
        ASSERT_EQ(starter.requests.size(), 1u);
        EXPECT_EQ(starter.requests.back().program, interpreter) << comspec;
        EXPECT_EQ(starter.requests.back().arguments, (Names{"/C", "KESTO  AIDEXAM /L"})) << comspec;
    }
    FakeStarter starter;
    runCommand("KESTO", " AIDEXAM /L", {"COMSPEC=/bin/sh"}, windowsPaths, starter.look(), starter.function());
    EXPECT_EQ(starter.looked, (Names{"KESTO.com", "KESTO.exe"}));
}

TEST(RunCommand, GivesTheInterpreterTheWholeCommandAfterDashC) {
    FakeStarter starter;
    starter.unloadable = {"/usr/bin/my"};
    const Environment environment{"COMSPEC=/usr/bin/my sh/x -y"};
    EXPECT_EQ(runKesto(environment, starter), RunOutcome::NothingStarted);
    ASSERT_EQ(starter.requests.size(), 1u);
    const StartRequest& interpreter = starter.requests.back();
    EXPECT_EQ(interpreter.program, "/usr/bin/my");
    EXPECT_EQ(interpreter.arguments, (Names{"-c", "KESTO  AIDEXAM /L"}));
    EXPECT_EQ(interpreter.environment, &environment);
}

TEST(RunCommand, StartsNoInterpreterWithoutComspec) {
    for (const Environment& environment : {Environment{}, Environment{"COMSPEC="},
                                           Environment{"COMSPEC= /bin/sh"}}) {
        FakeStarter starter;
        EXPECT_EQ(runKesto(environment, starter), RunOutcome::NothingStarted);
        EXPECT_EQ(starter.looked, (Names{"KESTO.com", "KESTO.exe"}));
    }
}

TEST(RunCommand, SelectsTheDriveOfADriveNameAndStartsNothing) {
    for (const char* drive : {"D:", "d:"}) {
        FakeStarter starter;
        starter.startable = {"/bin/sh"};
        std::string selected;
        EXPECT_EQ(runCommand(drive, " AIDEXAM /L", {"PATH=/a", "COMSPEC=/bin/sh"}, posixPaths,
                             starter.look(), starter.function(), [&](char letter) { selected += letter; }),
                  RunOutcome::DriveOnly);
        EXPECT_TRUE(starter.looked.empty());
        EXPECT_TRUE(starter.requests.empty());
        EXPECT_EQ(selected, "D");
    }
    FakeStarter starter;
    std::string selected;
    runCommand("C:X", " AIDEXAM /L", {}, posixPaths, starter.look(), starter.function(),
               [&](char letter) { selected += letter; });
    EXPECT_EQ(starter.looked, (Names{"C:X.com", "C:X.exe"}));
    EXPECT_EQ(selected, "");
}

struct TryCase {
    std::string candidate;
    std::string startable;
    bool started;
    Names attempts;        // the names looked at
    std::string unloadable = {};  // there, but it does not start
};
void PrintTo(const TryCase& attempt, std::ostream* os) { *os << attempt.candidate; }


class TryStartTest : public ::testing::TestWithParam<TryCase> {};

TEST_P(TryStartTest, AppliesTheExtensionRule) {
    FakeStarter starter;
    starter.startable = {GetParam().startable};
    starter.unloadable = {GetParam().unloadable};
    StartRequest request;
    EXPECT_EQ(tryStart(GetParam().candidate, request, starter.look(), starter.function()), GetParam().started);
    EXPECT_EQ(starter.looked, GetParam().attempts);
}

INSTANTIATE_TEST_SUITE_P(
    Candidates, TryStartTest,
    ::testing::Values(
        TryCase{"dir/KESTO", "", false, {"dir/KESTO.com", "dir/KESTO.exe"}},
        TryCase{"dir/KESTO", "dir/KESTO.com", true, {"dir/KESTO.com"}},
        TryCase{"dir/KESTO", "dir/KESTO.exe", true, {"dir/KESTO.com", "dir/KESTO.exe"}},
        TryCase{"dir/KESTO", "dir/KESTO.exe", true, {"dir/KESTO.com", "dir/KESTO.exe"}, "dir/KESTO.com"},
        TryCase{"dir/KESTO", "", false, {"dir/KESTO.com", "dir/KESTO.exe"}, "dir/KESTO.exe"},
        // The full stop counts in the file's own name only, never in its folders.
        TryCase{"app.v2/KESTO", "app.v2/KESTO.com", true, {"app.v2/KESTO.com"}},
        TryCase{"app.v2/KESTO", "app.v2/KESTO", false, {"app.v2/KESTO.com", "app.v2/KESTO.exe"}},
        TryCase{"C:\\APP.V2\\KESTO", "C:\\APP.V2\\KESTO.exe", true, {"C:\\APP.V2\\KESTO.com", "C:\\APP.V2\\KESTO.exe"}},
        TryCase{"KESTO.sh", "KESTO.sh", true, {"KESTO.sh"}},
        TryCase{"a.b/KESTO.sh", "a.b/KESTO.sh", true, {"a.b/KESTO.sh"}},
        TryCase{"a.ba/KESTO", "", false, {"a.ba/KESTO.com", "a.ba/KESTO.exe"}},
        TryCase{"a.b/c.bat", "a.b/c.bat", false, {}},
        TryCase{"a\\c.BAT", "a\\c.BAT", false, {}},
        TryCase{"KESTO.bat", "KESTO.bat", false, {}},
        TryCase{"KESTO.Batch", "KESTO.Batch", false, {}},
        TryCase{"x.BaTcH/KESTO", "x.BaTcH/KESTO.com", true, {"x.BaTcH/KESTO.com"}}));

}  // namespace
}  // namespace launcher
