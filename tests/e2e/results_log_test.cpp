// The results log of a lab, NURSING_EXAMS_RESULTS: each pass that reaches its result
// screen leaves one CSV line, also when many programs write to one log at the same moment;
// a log that cannot be written never stops the student. The programs read their entries
// from a file here, as a lab's scripted check would run them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "argument_vector.h"
#include "program_test.h"

namespace e2e {
namespace {

const std::string header = "ended,program,name,right,wrong,result,missed\r\n";

class ResultsLogTest : public ProgramTest {
protected:
    // Starts the program with its entries read from `input`, its output going nowhere and
    // its standard error into `errors`; returns its process.
    pid_t startPiped(const std::string& input, const std::string& errors,
                     const std::vector<std::string>& environment, long fileSizeLimit = 0) const {
        const Launch launch = launchFor({}, environment, {});
        std::vector<std::string> argvStrings{launch.program};
        argvStrings.insert(argvStrings.end(), launch.arguments.begin(), launch.arguments.end());
        std::vector<std::string> envStrings = launch.environment;
        std::vector<char*> argv = pointersTo(argvStrings);
        std::vector<char*> envp = pointersTo(envStrings);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int in = ::open(input.c_str(), O_RDONLY);
            const int out = ::open("/dev/null", O_WRONLY);
            const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || out < 0 || err < 0 || ::chdir(launch.workingFolder.c_str()) != 0) ::_exit(126);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(err, 2);
            if (fileSizeLimit > 0) {
                // wine itself, not the program, would end by the limit's SIGXFSZ, which it does
                // not handle; Windows has no such limit, and it stands in for a full disk there.
                if (windowsProgram()) ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            ::execve(launch.program.c_str(), argv.data(), envp.data());
            ::_exit(127);
        }
        return pid;
    }
    static int waitFor(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Runs the program on the entries, one per line; returns its exit status and leaves what
    // it wrote on standard error in errorsFile().
    int runPiped(const std::vector<std::string>& entries, const std::vector<std::string>& environment,
                 long fileSizeLimit = 0) const {
        std::string text;
        for (const std::string& entry : entries) text += entry + "\n";
        writeFile(work() / "entries", text);
        return waitFor(startPiped(work() / "entries", errorsFile(), environment, fileSizeLimit));
    }
    std::string errorsFile() const { return tools() / "errors"; }

    // The entries of one pass: start, name, continue, the answers and the copy entry.
    std::vector<std::string> pass(const std::string& name, const std::vector<int>& wrongPlaces,
                                  const std::string& copyEntry) const {
        std::vector<int> wrong;
        for (int place : wrongPlaces) wrong.push_back(table().firstNumber + place);
        std::vector<std::string> entries{"", name, ""};
        for (const std::string& answer : program_table::answersMissing(table(), wrong)) entries.push_back(answer);
        entries.push_back(copyEntry);
        return entries;
    }
    // The missed numbers' field for the places, counted from 0.
    std::string missed(const std::vector<int>& places) const {
        std::string field;
        for (int place : places) field += (field.empty() ? "" : " ") + std::to_string(table().firstNumber + place);
        return field;
    }

    // The lines of the log, each without its CR LF; the header must stand first.
    static std::vector<std::string> lines(const std::string& log) {
        std::vector<std::string> result;
        std::size_t start = 0;
        for (std::size_t end; (end = log.find("\r\n", start)) != std::string::npos; start = end + 2)
            result.push_back(log.substr(start, end - start));
        EXPECT_EQ(start, log.size()) << "the log does not end with a line end";
        return result;
    }
};

// The time field and the rest of a results line.
struct Line {
    std::string ended;
    std::string rest;
};

Line split(const std::string& line) {
    const std::size_t comma = line.find(',');
    return {line.substr(0, comma), comma == std::string::npos ? "" : line.substr(comma + 1)};
}

// The moment in the time zone five and a half hours east of UTC, as the log writes it there.
std::string indiaTime(std::time_t moment) {
    moment += 5 * 3600 + 30 * 60;
    std::tm utc{};
    gmtime_r(&moment, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+05:30", &utc);
    return text;
}

TEST_P(ResultsLogTest, EachPassThatReachesItsResultScreenLeavesOneLineAfterAHeader) {
    const std::string log = work() / "results.csv";
    std::vector<std::string> entries = pass("Maria Lopez", {}, "N");
    for (const std::string& entry : pass("Ann \"Nan\" Lee, RN", {1, 8, 16}, "Y")) entries.push_back(entry);
    entries.push_back("");  // the notice of the copy kept in the program's file
    std::vector<int> all;
    for (int place = 0; place < 20; ++place) all.push_back(place);
    for (const std::string& entry : pass("Bo", all, "N")) entries.push_back(entry);
    // A pass the input ends in before its result screen leaves nothing.
    entries.insert(entries.end(), {"", "Cut Short", "", keys()[0]});

    const std::time_t before = std::time(nullptr);
    EXPECT_EQ(runPiped(entries, {"NURSING_EXAMS_RESULTS=" + log, "TZ=IST-5:30"}), 1);
    const std::time_t after = std::time(nullptr);

    const std::string content = fileContent(log);
    ASSERT_TRUE(content.starts_with(header)) << content;
    const std::vector<std::string> logged = lines(content.substr(header.size()));
    const std::string program = table().name;
    const std::vector<std::string> expected = {
        program + ",\"Maria Lopez\",20,0,PASSED,",
        program + ",\"Ann \"\"Nan\"\" Lee, RN\",17,3,PASSED," + missed({1, 8, 16}),
        program + ",\"Bo\",0,20,FAILED," + missed(all),
    };
    ASSERT_EQ(logged.size(), expected.size()) << content;
    for (std::size_t i = 0; i < logged.size(); ++i) {
        const Line line = split(logged[i]);
        EXPECT_EQ(line.rest, expected[i]);
        EXPECT_TRUE(std::regex_match(line.ended, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\+05:30)"))) << line.ended;
        EXPECT_GE(line.ended, indiaTime(before));
        EXPECT_LE(line.ended, indiaTime(after));
    }
    EXPECT_EQ(fileContent(errorsFile()), "");
}

TEST_P(ResultsLogTest, ANameASpreadsheetWouldTakeForAFormulaStaysTextAndControlsShowAsOnTheScreen) {
    const std::string log = work() / "results.csv";
    // An existing log whose last line has no line end yet.
    writeFile(log, header + "older line");
    const std::vector<std::pair<std::string, std::string>> names = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1", "\"'+1\""},
        {"-1", "\"'-1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tTab", "\"^ITab\""},
        {"\rReturn", "\"^MReturn\""},
        {"Eve\x1b[2J", "\"Eve^[[2J\""},
    };
    std::vector<std::string> entries;
    for (const auto& [name, field] : names)
        for (const std::string& entry : pass(name, {}, "N")) entries.push_back(entry);
    entries.push_back("X");
    EXPECT_EQ(runPiped(entries, {"NURSING_EXAMS_RESULTS=" + log}), 0);

    const std::string content = fileContent(log);
    ASSERT_TRUE(content.starts_with(header + "older line\r\n")) << content;
    const std::vector<std::string> logged = lines(content.substr(header.size() + 12));
    ASSERT_EQ(logged.size(), names.size()) << content;
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(split(logged[i]).rest, table().name + "," + names[i].second + ",20,0,PASSED,");
}

TEST_P(ResultsLogTest, ALogThatCannotBeWrittenNeverStopsTheStudentAndOneLineSaysWhy) {
    struct Case {
        const char* what;
        std::string log;
        std::string reason;         // on Linux
        std::string windowsReason;  // under wine; empty where wine cannot show the case
    };
    const std::string folder = work() / "a-folder";
    std::filesystem::create_directory(folder);
    const std::string link = work() / "a-link.csv";
    std::filesystem::create_symlink(work() / "elsewhere.csv", link);
    const std::string fifo = work() / "a-fifo.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Wine shows a program a Linux symbolic link as what it points to, not as the reparse
    // point a Windows link is; a FIFO it does not open as a file at all.
    const Case cases[] = {
        {"a folder", folder, "it is not a regular file", "it is not a regular file"},
        {"a symbolic link", link, "it is a symbolic link", ""},
        {"a FIFO", fifo, "it is not a regular file", "Invalid parameter"},
        {"in a missing folder", work() / "missing/results.csv", "No such file or directory", "Path not found"},
    };
    for (const Case& c : cases) {
        const std::string reason = windowsProgram() ? c.windowsReason : c.reason;
        if (reason.empty()) continue;
        SCOPED_TRACE(c.what);
        std::vector<std::string> entries = pass("Maria Lopez", {}, "N");
        for (const std::string& entry : pass("Ann Lee", {}, "N")) entries.push_back(entry);
        entries.push_back("X");
        EXPECT_EQ(runPiped(entries, {"NURSING_EXAMS_RESULTS=" + c.log}), 0) << "both passes ran to the end";
        const std::string line =
            table().name + ": the result was not written to the results log " + c.log + ": " + reason + "\n";
        EXPECT_EQ(fileContent(errorsFile()), line + line);
    }
    if (!windowsProgram()) {
        EXPECT_FALSE(exists(work() / "elsewhere.csv")) << "the link was followed";
    }
}

// A limit on the size of files (limits.conf, a quota) that a line would pass: the log stays
// as it was, so that the next student's line does not join half a line, and the pass goes
// on with the result screen.
TEST_P(ResultsLogTest, ALineThatWouldPassAFileSizeLimitLeavesTheLogAsItWasAndOneLineSaysWhy) {
    const std::string log = work() / "results.csv";
    // Longer than the two lines on standard error, a file that the limit holds too.
    std::string earlier = header;
    for (int i = 0; i < 10; ++i) earlier += "2026-03-07T14:05:09+01:00," + table().name + ",\"Bo\",20,0,PASSED,\r\n";
    writeFile(log, earlier);
    std::vector<std::string> entries = pass("Maria Lopez", {}, "N");
    for (const std::string& entry : pass("Ann Lee", {}, "N")) entries.push_back(entry);
    entries.push_back("X");
    EXPECT_EQ(runPiped(entries, {"NURSING_EXAMS_RESULTS=" + log}, static_cast<long>(earlier.size() + 20)), 0)
        << "both passes ran to the end";
    EXPECT_TRUE(fileContent(log) == earlier) << fileContent(log);
    // wine reports the write past the limit as Windows' "General failure".
    const std::string reason = windowsProgram() ? "General failure" : "File too large";
    const std::string line = table().name + ": the result was not written to the results log " + log + ": " + reason + "\n";
    EXPECT_EQ(fileContent(errorsFile()), line + line);
}

// A log in a folder named beyond ASCII (on Windows, beyond the ANSI code page) is written
// like any other.
TEST_P(ResultsLogTest, ALogInAFolderNamedBeyondAsciiIsWritten) {
    for (const std::string folder : {"R\u00e9sultats", "\u5b66\u751f"}) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directory(work() / folder);
        const std::string log = work() / (folder + "/results.csv");
        // Wine reads the variables and names the files in the locale's character set.
        EXPECT_EQ(runPiped(pass("Maria Lopez", {}, "N"), {"NURSING_EXAMS_RESULTS=" + log, "LC_ALL=C.UTF-8"}), 0);
        EXPECT_EQ(fileContent(errorsFile()), "");
        const std::string content = fileContent(log);
        ASSERT_TRUE(content.starts_with(header)) << content;
        EXPECT_EQ(split(lines(content.substr(header.size())).at(0)).rest, table().name + ",\"Maria Lopez\",20,0,PASSED,");
    }
}

TEST_P(ResultsLogTest, WithoutTheVariableNothingIsWritten) {
    EXPECT_EQ(runPiped(pass("Maria Lopez", {}, "N"), {}), 0);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(work().path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"entries"});
}

TEST_P(ResultsLogTest, ManyProgramsFinishingManyPassesIntoOneLogLeaveEveryLineWholeAndNoneLost) {
    constexpr int programs = 16;
    constexpr int passesEach = 25;
    const std::string log = work() / "results.csv";
    std::vector<pid_t> running;
    for (int p = 0; p < programs; ++p) {
        std::string text;
        for (int i = 0; i < passesEach; ++i)
            for (const std::string& entry : pass("Writer " + std::to_string(p), {i % 20}, "N")) text += entry + "\n";
        text += "X\n";
        const std::string input = work() / ("entries-" + std::to_string(p));
        writeFile(input, text);
        running.push_back(startPiped(input, tools() / ("errors-" + std::to_string(p)), {"NURSING_EXAMS_RESULTS=" + log}));
    }
    for (const pid_t pid : running) EXPECT_EQ(waitFor(pid), 0);

    const std::string content = fileContent(log);
    ASSERT_TRUE(content.starts_with(header)) << "one header, first";
    std::map<std::string, int> passesOf;
    const std::regex whole(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d,)" + table().name +
                           R"re(,"(Writer \d+)",19,1,PASSED,\d+)re");
    for (const std::string& line : lines(content.substr(header.size()))) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, whole)) << "a torn or interleaved line: " << line;
        ++passesOf[match[1]];
    }
    EXPECT_EQ(passesOf.size(), static_cast<std::size_t>(programs));
    for (const auto& [writer, passes] : passesOf) EXPECT_EQ(passes, passesEach) << writer;
}

E2E_FOR_EVERY_PROGRAM(ResultsLogTest);

}  // namespace
}  // namespace e2e
