#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"
#include "search_cases.h"
#include "scratch_folder.h"

namespace launcher::testing {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

const std::string waitMessage = "   Loading Files please wait ...............";
const std::string waitScreen = "\x1b[0;37;40m" + waitMessage + "\n\r";
const std::string defaultAttributes = "\x1b[0m";
// The wait message where there is no terminal: plain text and a line feed, and nothing else.
const std::string plainWaitScreen = waitMessage + "\n";
// A terminal that TERM names.
const std::string term = "TERM=xterm-256color";
const std::string notStarted = "launcher: KESTO could not be started\n";
constexpr fs::perms executable = fs::perms::owner_all | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec;
constexpr fs::perms readable = fs::perms::owner_read | fs::perms::owner_write |
                               fs::perms::group_read | fs::perms::others_read;

// Each test runs the launcher in cwd/ of a scratch folder. The stand-ins for KESTO are shell
// scripts that append what they were given to one record file.
class LauncherProgram : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(cwd()); }

    fs::path cwd() const { return folder.path() / "cwd"; }
    fs::path record() const { return folder.path() / "record"; }
    std::string root() const { return folder.path().string(); }

    // A script at `relative` that records `label`, its own name, its arguments, its folder
    // and a variable of the launcher's environment, then ends with `exitCode`.
    void recordingScript(const std::string& relative, int exitCode = 0) const {
        folder.write(relative,
                     "#!/bin/sh\n"
                     "{\n"
                     "  echo '" + relative + "'\n"
                     "  echo \"0:$0\"\n"
                     "  for a in \"$@\"; do echo \"arg:$a\"; done\n"
                     "  echo \"cwd:$(pwd)\"\n"
                     "  echo \"env:$LAUNCHER_TEST_VALUE\"\n"
                     "} >> '" + record().string() + "'\n"
                     "exit " + std::to_string(exitCode) + "\n",
                     executable);
    }

    // What recordingScript writes when started from the full name `startedAs`.
    Lines recordOf(const std::string& relative, const std::string& startedAs) const {
        return {relative, "0:" + startedAs, "arg:AIDEXAM", "arg:/L", "cwd:" + cwd().string(),
                "env:passed"};
    }

    ProgramRun run(const Lines& variables, bool interruptsIgnored = false, Screen screen = Screen::Socket) const {
        Lines environment = variables;
        environment.push_back("LAUNCHER_TEST_VALUE=passed");
        return runLauncherProgram(cwd(), environment, folder.path(), interruptsIgnored, screen);
    }
    // A run with standard output on a terminal.
    ProgramRun runOnTerminal(const Lines& variables) const { return run(variables, false, Screen::Terminal); }

    // `text` with every {T} replaced by the scratch folder's path.
    std::string rooted(std::string text) const {
        for (std::size_t at; (at = text.find("{T}")) != std::string::npos;) text.replace(at, 3, root());
        return text;
    }

    ScratchFolder folder;
};

class LauncherSearch : public LauncherProgram, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(LauncherSearch, StartsTheFirstCandidateThatLoads) {
    for (const auto& [relative, kind] : GetParam().files) {
        if (kind == FileKind::Program) recordingScript(relative);
        if (kind == FileKind::NotExecutable) {
            recordingScript(relative);
            fs::permissions(folder.path() / relative, readable);
        }
        if (kind == FileKind::NotLoadable) folder.write(relative, "no program here\n", executable);
    }
    const ProgramRun result = run({"PATH=" + rooted(GetParam().path), term});
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.outWrites, (Lines{plainWaitScreen}));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(readLines(record()), recordOf(GetParam().started, rooted(GetParam().startedAs)));
}

INSTANTIATE_TEST_SUITE_P(Order, LauncherSearch, ::testing::ValuesIn(searchCases()), searchCaseName);

// What stands at a name in a case of what the launcher starts.
enum class Entry {
    Program,        // a recording script
    NotExecutable,  // that script without permission to run
    NotLoadable,    // a text file that may be run but is no program
    Folder,         // a folder of that name
    DanglingLink,   // a symbolic link to nothing
};

// One search, and every process the launcher may start for it: only for a file that is
// there and may be run, in the search order.
struct StartCase {
    std::string name;
    std::vector<std::pair<std::string, Entry>> entries;  // relative to the test's folder
    std::string path;      // the PATH value, {T} for the test's folder
    std::string comspec;   // the COMSPEC value; none when empty
    Lines started;         // the full names of the processes started, in order
    int status;            // the launcher's exit status
};
void PrintTo(const StartCase& start, std::ostream* os) { *os << start.name; }

// Many PATH entries naming a folder that is not there, then the one that holds KESTO.com.
std::string longPath(int missing) {
    std::string path;
    for (int i = 0; i < missing; ++i) path += "gone:";
    return path + "{T}/last";
}

const StartCase startCases[] = {
    {"LastOfTenThousandEntries", {{"last/KESTO.com", Entry::Program}}, longPath(9999), "/bin/sh",
     {"{T}/last/KESTO.com"}, 0},
    {"FoldersLinksAndFilesThatMayNotRunAreNotStarted",
     {{"cwd/KESTO.com", Entry::Folder}, {"cwd/KESTO.exe", Entry::NotExecutable},
      {"a/KESTO.com", Entry::DanglingLink}, {"a/KESTO.exe", Entry::Program}},
     "{T}/a", "/bin/sh", {"{T}/a/KESTO.exe"}, 0},
    {"AFileThatMayRunIsStartedThoughItDoesNotLoad",
     {{"cwd/KESTO.com", Entry::NotLoadable}, {"a/KESTO.exe", Entry::Program}},
     "{T}/a", "", {"KESTO.com", "{T}/a/KESTO.exe"}, 0},
    {"TheInterpreterAloneForAScript", {{"bin/KESTO", Entry::Program}}, "::{T}/bin:gone", "/bin/sh",
     {"/bin/sh"}, 0},
    {"NothingAtAllWhenNothingIsThere", {}, "{T}/a:{T}/b", "{T}/none/sh", {}, 127},
};

class LauncherStarts : public LauncherProgram, public ::testing::WithParamInterface<StartCase> {
protected:
    // Runs the launcher with a library loaded into it that records each process it starts
    // and what that process executes; returns the full names of the processes, in order,
    // and fails the test when the record does not pair each process with one name.
    Lines startedProcesses(const ProgramRun& run, const fs::path& startRecord) const {
        EXPECT_TRUE(run.exited);
        Lines names;
        int processes = 0;
        const Lines lines = readLines(startRecord);
        for (const std::string& line : lines) {
            const std::size_t blank = line.find(' ');
            const std::string call = line.substr(0, blank);
            if (call == "fork" || call == "vfork") ++processes;
            if (call.starts_with("posix_spawn")) ++processes;
            if (blank != std::string::npos) names.push_back(line.substr(blank + 1));
        }
        EXPECT_EQ(processes, static_cast<int>(names.size())) << ::testing::PrintToString(lines);
        return names;
    }
};

TEST_P(LauncherStarts, StartsAProcessOnlyForAFileThatIsThereAndMayRun) {
    for (const auto& [relative, entry] : GetParam().entries) {
        const fs::path at = folder.path() / relative;
        switch (entry) {
        case Entry::Program: recordingScript(relative); break;
        case Entry::NotExecutable:
            recordingScript(relative);
            fs::permissions(at, readable);
            break;
        case Entry::NotLoadable: folder.write(relative, "no program here\n", executable); break;
        case Entry::Folder: fs::create_directories(at); break;
        case Entry::DanglingLink:
            fs::create_directories(at.parent_path());
            fs::create_symlink(folder.path() / "nowhere", at);
            break;
        }
    }
    const fs::path startRecord = folder.path() / "starts";
    Lines variables{"PATH=" + rooted(GetParam().path), "LD_PRELOAD=" START_COUNTER_LIBRARY,
                    "START_COUNT_FILE=" + startRecord.string()};
    if (!GetParam().comspec.empty()) variables.push_back("COMSPEC=" + rooted(GetParam().comspec));
    const ProgramRun result = run(variables);

    Lines expected;
    for (const std::string& name : GetParam().started) expected.push_back(rooted(name));
    EXPECT_EQ(startedProcesses(result, startRecord), expected);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(readLines(record()).size(), GetParam().status == 0 ? recordOf("", "").size() : 0u);
}

std::string startCaseName(const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Processes, LauncherStarts, ::testing::ValuesIn(startCases), startCaseName);

TEST_F(LauncherProgram, InterpreterRunsTheCommandWhenNoCandidateLoads) {
    for (const std::string comspec : {"/bin/sh", "/bin/sh /C", "/bin/sh -e"}) {
        recordingScript("bin/KESTO");
        fs::remove(record());
        const ProgramRun result = run({"PATH=" + root() + "/bin", "COMSPEC=" + comspec});
        EXPECT_TRUE(result.exited) << comspec;
        EXPECT_EQ(result.status, 0) << comspec;
        EXPECT_EQ(result.outWrites, (Lines{plainWaitScreen})) << comspec;
        EXPECT_EQ(result.err, "") << comspec;
        EXPECT_EQ(readLines(record()), recordOf("bin/KESTO", root() + "/bin/KESTO")) << comspec;
    }
}

TEST_F(LauncherProgram, EndsWithZeroWhateverTheProgramReturned) {
    recordingScript("cwd/KESTO.com", 7);
    const ProgramRun result = run({});
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(readLines(record()), recordOf("cwd/KESTO.com", "KESTO.com"));
}

TEST_F(LauncherProgram, EndsWithZeroWhenTheInterpreterFindsNothing) {
    const ProgramRun result = run({"PATH=" + root() + "/a", "COMSPEC=/bin/sh"});
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err.find(notStarted), std::string::npos);
    EXPECT_NE(result.err, "");  // the interpreter's own message
}

TEST_F(LauncherProgram, SaysSoAndEndsWith127WhenNothingStarts) {
    recordingScript("a/KESTO");
    for (const Lines& variables : {Lines{}, Lines{"PATH=" + root() + "/a"},
                                   Lines{"COMSPEC=" + root() + "/none/sh"},
                                   Lines{"COMSPEC=" + root() + "/a/KESTO.txt"}}) {
        const ProgramRun result = run(variables);
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 127);
        EXPECT_EQ(result.outWrites, (Lines{plainWaitScreen}));
        EXPECT_EQ(result.err, notStarted);
    }
    EXPECT_TRUE(readLines(record()).empty());
}

TEST_F(LauncherProgram, HandsBackTheDefaultAttributesAfterWhatTheProgramPainted) {
    folder.write("cwd/KESTO.com", "#!/bin/sh\nprintf '\\033[31;46mpainted'\n", executable);
    const ProgramRun result = runOnTerminal({term});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, waitScreen + "\x1b[31;46mpainted" + defaultAttributes);
}

TEST_F(LauncherProgram, ATerminatingSignalHandsBackTheAttributesAndEndsTheLauncherByIt) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        folder.write("cwd/KESTO.com",
                     "#!/bin/sh\nprintf painted\nkill -" + std::to_string(signal) + " $PPID\n",
                     executable);
        const ProgramRun result = runOnTerminal({term});
        EXPECT_FALSE(result.exited) << signal;
        EXPECT_EQ(result.status, signal);
        EXPECT_EQ(result.out, waitScreen + "painted" + defaultAttributes) << signal;
    }
}

struct ScreenCase {
    const char* what;
    Screen screen;
    Lines variables;
    std::string out;
};

// As the section programs: escape sequences only on a terminal that TERM names (and that is
// not "dumb"), colours only without a non-empty NO_COLOR; else the plain message.
TEST_F(LauncherProgram, WritesColoursOnlyToATerminalThatTermNames) {
    const ScreenCase cases[] = {
        {"a terminal", Screen::Terminal, {term}, waitScreen + defaultAttributes},
        {"NO_COLOR empty", Screen::Terminal, {term, "NO_COLOR="}, waitScreen + defaultAttributes},
        {"NO_COLOR", Screen::Terminal, {term, "NO_COLOR=1"}, waitMessage + "\n\r"},
        {"TERM=dumb", Screen::Terminal, {"TERM=dumb"}, plainWaitScreen},
        {"TERM empty", Screen::Terminal, {"TERM="}, plainWaitScreen},
        {"TERM unset", Screen::Terminal, {}, plainWaitScreen},
        {"no terminal", Screen::Socket, {term}, plainWaitScreen},
    };
    recordingScript("cwd/KESTO.com");
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun result = run(c.variables, false, c.screen);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, c.out);
    }
}

TEST_F(LauncherProgram, IgnoresInterruptAndQuitWhileTheProgramRuns) {
    folder.write("cwd/KESTO.com",
                 "#!/bin/sh\nkill -INT $PPID\nkill -QUIT $PPID\necho done > '" +
                     record().string() + "'\n",
                 executable);
    const ProgramRun result = run({});
    EXPECT_TRUE(result.exited) << "ended by signal " << result.status;
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(readLines(record()), Lines{"done"});
}

TEST_F(LauncherProgram, LeavesInterruptAndQuitAtTheirDefaultInTheProgram) {
    folder.write("cwd/KESTO.com",
                 "#!/bin/sh\n"
                 "while read -r key value; do\n"
                 "  [ \"$key\" = SigIgn: ] && echo \"$value\"\n"
                 "done < /proc/self/status > '" + record().string() + "'\n"
                 "exit 0\n",
                 executable);
    const ProgramRun result = run({}, true);
    EXPECT_EQ(result.status, 0);
    const Lines lines = readLines(record());
    ASSERT_EQ(lines.size(), 1u);
    const unsigned long long ignored = std::stoull(lines[0], nullptr, 16);
    EXPECT_EQ(ignored & ((1ull << (SIGINT - 1)) | (1ull << (SIGQUIT - 1))), 0u) << lines[0];
}

}  // namespace
}  // namespace launcher::testing
