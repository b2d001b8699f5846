// The results log of a lab, NURSING_EXAMS_RESULTS: each pass that reaches its result
// screen leaves one CSV line, also when many programs write to one log at the same moment;
// a line the log cannot take goes to the student's own log, and a notice says so. The
// programs read their entries from a file here, as a lab's scripted check would run them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "argument_vector.h"
#include "program_test.h"

namespace e2e {
namespace {

const std::string header = "ended,program,name,right,wrong,result,missed,account,host,started,answers\r\n";
const std::string earlierHeader = "ended,program,name,right,wrong,result,missed\r\n";

// The ids a run takes in its child before the program starts.
struct Account {
    uid_t user;
    gid_t group;                      // its own group
    std::vector<gid_t> otherGroups{};  // the groups it is a member of besides
};

// How a piped run starts, beyond its entries and its environment.
struct PipedRun {
    std::string output = "/dev/null";  // where its standard output goes
    std::optional<Account> account;    // the ids it runs under; the test's own without
    long fileSizeLimit = 0;            // a limit on the size of each file it writes; 0: none
    std::optional<mode_t> umask;       // the umask it runs with; the test's own without
};

class ResultsLogTest : public ProgramTest {
protected:
    // Starts the program with its entries read from `input`, its standard error into
    // `errors`; returns its process.
    pid_t startPiped(const std::string& input, const std::string& errors, const std::vector<std::string>& environment,
                     const PipedRun& run = {}, const std::string& folder = {}) const {
        const Launch launch = launchFor({}, environment, folder);
        std::vector<std::string> argvStrings{launch.program};
        argvStrings.insert(argvStrings.end(), launch.arguments.begin(), launch.arguments.end());
        std::vector<std::string> envStrings = launch.environment;
        std::vector<char*> argv = pointersTo(argvStrings);
        std::vector<char*> envp = pointersTo(envStrings);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int in = ::open(input.c_str(), O_RDONLY);
            const int out = ::open(run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || out < 0 || err < 0 || ::chdir(launch.workingFolder.c_str()) != 0) ::_exit(126);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(err, 2);
            if (run.fileSizeLimit > 0) {
                // The limit's signal keeps its default action, as under limits.conf: a write
                // past the limit must fail part-way without ending the program.
                const rlimit limit{static_cast<rlim_t>(run.fileSizeLimit), static_cast<rlim_t>(run.fileSizeLimit)};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (run.umask) ::umask(*run.umask);
            const std::vector<gid_t> groups = run.account ? run.account->otherGroups : std::vector<gid_t>{};
            if (run.account && (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(run.account->group) != 0 ||
                                ::setuid(run.account->user) != 0))
                ::_exit(125);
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
    // it wrote on standard error in errorsFile(), on standard output in outputFile().
    int runPiped(const std::vector<std::string>& entries, const std::vector<std::string>& environment,
                 PipedRun run = {}) const {
        std::string text;
        for (const std::string& entry : entries) text += entry + "\n";
        writeFile(work() / "entries", text);
        run.output = outputFile();
        return waitFor(startPiped(work() / "entries", errorsFile(), environment, run));
    }
    std::string errorsFile() const { return tools() / "errors"; }
    std::string outputFile() const { return tools() / "output"; }

    // The answers of one pass with wrong answers at the places, counted from 0.
    std::vector<std::string> answers(const std::vector<int>& wrongPlaces) const {
        std::vector<int> wrong;
        for (int place : wrongPlaces) wrong.push_back(table().firstNumber + place);
        return program_table::answersMissing(table(), wrong);
    }
    // The entries of one pass: start, name, continue, the answers and the copy entry.
    std::vector<std::string> pass(const std::string& name, const std::vector<int>& wrongPlaces,
                                  const std::string& copyEntry) const {
        std::vector<std::string> entries{"", name, ""};
        for (const std::string& answer : answers(wrongPlaces)) entries.push_back(answer);
        entries.push_back(copyEntry);
        return entries;
    }
    // The missed numbers' field for the places, counted from 0.
    std::string missed(const std::vector<int>& places) const {
        std::string field;
        for (int place : places) field += (field.empty() ? "" : " ") + std::to_string(table().firstNumber + place);
        return field;
    }
    // The test's own account, which the programs run under.
    static std::string accountName() {
        const passwd* entry = ::getpwuid(::getuid());
        return entry != nullptr ? entry->pw_name : "";
    }
    // %LOCALAPPDATA% of the test run's wine prefix, as a Linux path.
    static std::string wineLocalAppData() {
        const char* prefix = std::getenv("WINEPREFIX");
        return std::string(prefix != nullptr ? prefix : "") + "/drive_c/users/" + accountName() + "/AppData/Local";
    }
    // The account and computer fields of a line the program writes in this test.
    std::string whoAndWhere() const {
        char host[256] = "";
        ::gethostname(host, sizeof host - 1);
        std::string computer = host;
        // Windows names a computer in capitals.
        if (windowsProgram())
            for (char& c : computer) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return "\"" + accountName() + "\",\"" + computer + "\"";
    }
    // A path as the program shows it: under wine, on drive Z: with backslashes.
    std::string shown(const std::string& path) const {
        if (!windowsProgram()) return path;
        std::string windows = "Z:" + path;
        std::replace(windows.begin(), windows.end(), '/', '\\');
        return windows;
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
    // The twenty entries as typed, separated by blanks.
    const auto typed = [this](const std::vector<int>& wrong) {
        std::string field;
        for (const std::string& answer : answers(wrong)) field += (field.empty() ? "" : " ") + answer;
        return "\"" + field + "\"";
    };
    const std::vector<std::string> expected = {
        program + ",\"Maria Lopez\",20,0,PASSED,," + whoAndWhere(),
        program + ",\"Ann \"\"Nan\"\" Lee, RN\",17,3,PASSED," + missed({1, 8, 16}) + "," + whoAndWhere(),
        program + ",\"Bo\",0,20,FAILED," + missed(all) + "," + whoAndWhere(),
    };
    const std::string answersTyped[] = {typed({}), typed({1, 8, 16}), typed(all)};
    const std::string time = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\+05:30)";
    const std::regex line("(" + time + "),(.*),(" + time + "),(\"[^\"]*\")");
    ASSERT_EQ(logged.size(), expected.size()) << content;
    for (std::size_t i = 0; i < logged.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(logged[i], match, line)) << logged[i];
        EXPECT_EQ(match[2].str(), expected[i]);
        EXPECT_EQ(match[4].str(), answersTyped[i]);
        const std::string ended = match[1].str();
        const std::string started = match[3].str();
        EXPECT_GE(ended, indiaTime(before));
        EXPECT_LE(ended, indiaTime(after));
        EXPECT_GE(started, indiaTime(before));
        EXPECT_LE(started, ended) << "the name was entered before the pass ended";
    }
    EXPECT_EQ(fileContent(errorsFile()), "");
}

TEST_P(ResultsLogTest, ALogBegunInTheEarlierFormKeepsGettingLinesOfItsSevenColumns) {
    const std::string log = work() / "results.csv";
    const std::string older = earlierHeader + "2026-03-06T10:00:00+01:00," + table().name + ",\"Ann\",20,0,PASSED,\r\n";
    writeFile(log, older);
    std::vector<std::string> entries = pass("Maria Lopez", {2}, "N");
    entries.push_back("X");
    EXPECT_EQ(runPiped(entries, {"NURSING_EXAMS_RESULTS=" + log}), 0);
    const std::string content = fileContent(log);
    ASSERT_TRUE(content.starts_with(older)) << content;
    const std::vector<std::string> logged = lines(content.substr(older.size()));
    ASSERT_EQ(logged.size(), 1u) << content;
    EXPECT_EQ(split(logged[0]).rest, table().name + ",\"Maria Lopez\",19,1,PASSED," + missed({2}));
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
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string rest = split(logged[i]).rest;
        EXPECT_TRUE(rest.starts_with(table().name + "," + names[i].second + ",20,0,PASSED,," + whoAndWhere() + ","))
            << rest;
    }
}

TEST_P(ResultsLogTest, ALineTheLogCannotTakeGoesToTheStudentsOwnLogANoticeSaysSoAndOneLineSaysWhy) {
    struct Case {
        const char* what;
        std::string log;
        std::string reason;         // on Linux
        std::string windowsReason;  // under wine; empty where wine cannot show the case
        PipedRun run;
    };
    const std::string folder = work() / "a-folder";
    std::filesystem::create_directory(folder);
    const std::string link = work() / "a-link.csv";
    std::filesystem::create_symlink(work() / "elsewhere.csv", link);
    const std::string fifo = work() / "a-fifo.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // A log an unprivileged account may not write to (the tests run as root), in a folder
    // it may pass through.
    const std::string closed = work() / "closed.csv";
    writeFile(closed, header, 0644);
    std::filesystem::permissions(work().path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_exec |
                                                    std::filesystem::perms::others_exec);
    // A log that another program keeps locked.
    const std::string locked = work() / "locked.csv";
    writeFile(locked, header);
    const int lockedFd = ::open(locked.c_str(), O_RDWR);
    ASSERT_GE(lockedFd, 0);
    ASSERT_EQ(::flock(lockedFd, LOCK_EX), 0);
    // A log with room for part of a line under the limit of the files the program may write,
    // as on a disk that fills up part-way through the line; the transcript of the screen
    // stays under it.
    const std::string full = work() / "full.csv";
    const std::string filler = std::string(100000, 'x') + "\r\n";
    writeFile(full, header + filler);
    PipedRun nobody;
    nobody.account = Account{65534, 65534, {}};
    PipedRun limited;
    limited.fileSizeLimit = static_cast<long>(header.size() + filler.size() + 20);
    // Wine shows a program a Linux symbolic link as what it points to, not as the reparse
    // point a Windows link is; a FIFO it does not open as a file at all. Another account,
    // a lock of Linux's and a file size limit are Linux's alone.
    const Case cases[] = {
        {"a folder", folder, "it is not a regular file", "it is not a regular file", {}},
        {"a symbolic link", link, "it is a symbolic link", "", {}},
        {"a FIFO", fifo, "it is not a regular file", "Invalid parameter", {}},
        {"in a missing folder", work() / "missing/results.csv", "No such file or directory", "Path not found", {}},
        {"a log the account may not write to", closed, "Permission denied", "", nobody},
        {"a lock not had in time", locked, "another program kept it locked", "", {}},
        {"a full disk", full, "File too large", "", limited},
    };
    for (const Case& c : cases) {
        const std::string reason = windowsProgram() ? c.windowsReason : c.reason;
        if (reason.empty()) continue;
        SCOPED_TRACE(c.what);
        // The student's own folder for state, the account's own.
        const std::string state = work() / ("state-" + std::to_string(&c - cases));
        std::filesystem::create_directory(state);
        if (c.run.account) {
            ASSERT_EQ(::chown(state.c_str(), c.run.account->user, c.run.account->group), 0);
        }
        std::vector<std::string> environment{"NURSING_EXAMS_RESULTS=" + c.log};
        if (!windowsProgram()) environment.push_back("XDG_STATE_HOME=" + state);
        std::vector<std::string> entries = pass("Maria Lopez", {}, "N");
        entries.push_back("");  // Enter at the notice
        for (const std::string& entry : pass("Ann Lee", {3}, "N")) entries.push_back(entry);
        entries.insert(entries.end(), {"", "X"});
        const std::string keptBefore = windowsProgram() ? fileContent(wineLocalAppData() + "/nursing-exams/results.csv") : "";
        EXPECT_EQ(runPiped(entries, environment, c.run), 0) << "both passes ran to the end";
        const std::string line =
            table().name + ": the result was not written to the results log " + c.log + ": " + reason + "\n";
        EXPECT_EQ(fileContent(errorsFile()), line + line);

        // Wine gives %LOCALAPPDATA% in its prefix, where the Windows programs of other tests
        // keep their lines too: this program's are those after what the log held before.
        const std::string ownLog = windowsProgram() ? wineLocalAppData() + "/nursing-exams/results.csv"
                                                    : state + "/nursing-exams/results.csv";
        const std::string kept = fileContent(ownLog);
        ASSERT_TRUE(kept.starts_with(header)) << kept;
        std::vector<std::string> keptLines;
        for (const std::string& keptLine : lines(kept.substr(std::max(header.size(), keptBefore.size()))))
            if (split(keptLine).rest.starts_with(table().name + ",")) keptLines.push_back(keptLine);
        ASSERT_EQ(keptLines.size(), 2u) << kept;
        EXPECT_TRUE(split(keptLines[0]).rest.starts_with(table().name + ",\"Maria Lopez\",20,0,PASSED,,"));
        EXPECT_TRUE(split(keptLines[1]).rest.starts_with(table().name + ",\"Ann Lee\",19,1,PASSED," + missed({3}) + ","));

        // The notice, twice, in the transcript of the screen: under the result screen,
        // before the start screen of the next pass.
        const std::string shownOwnLog =
            windowsProgram() ? "C:\\users\\" + accountName() + "\\AppData\\Local\\nursing-exams\\results.csv" : ownLog;
        const std::string notice = "The result was not written to the class's results log\n" + shown(c.log) +
                                   "\nReason: " + reason + ".\nIt was kept in your own results log\n" + shownOwnLog +
                                   "\nPress Enter to go on? ";
        // A Windows program ends its lines with CR LF.
        std::string transcript = fileContent(outputFile());
        std::erase(transcript, '\r');
        const std::size_t first = transcript.find(notice);
        ASSERT_NE(first, std::string::npos) << transcript;
        EXPECT_NE(transcript.find(notice, first + 1), std::string::npos);
        EXPECT_LT(transcript.rfind(table().copyQuestionLines[1], first), first) << "after the copy question";
    }
    ::close(lockedFd);
    if (!windowsProgram()) {
        EXPECT_FALSE(exists(work() / "elsewhere.csv")) << "the link was followed";
        EXPECT_TRUE(fileContent(full) == header + filler) << "part of a line stays in the full log";
    }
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
        EXPECT_TRUE(split(lines(content.substr(header.size())).at(0)).rest.starts_with(table().name + ",\"Maria Lopez\",20,0,PASSED,,"))
            << content;
    }
}

// A lab's shared folder: a group of the students' accounts, a folder of that group with
// the set-group-ID bit (install -d -m 2770 -g GROUP FOLDER), the copy folder and the log in
// it, and the usual umask of 022 for every account.
TEST_P(ResultsLogTest, ThreeAccountsAtOnceInAGroupsSharedFolderKeepEveryLineAndEveryCopy) {
    if (windowsProgram()) GTEST_SKIP() << "Windows keeps the file modes of its own";
    constexpr gid_t labGroup = 61000;
    constexpr int passesEach = 6;
    namespace fs = std::filesystem;
    fs::permissions(work().path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const std::string lab = work() / "lab";
    fs::create_directory(lab);
    ASSERT_EQ(::chown(lab.c_str(), 0, labGroup), 0);
    ASSERT_EQ(::chmod(lab.c_str(), 02770), 0);
    const std::string log = lab + "/results.csv";
    const std::string copies = lab + "/" + table().name + ".prn";

    const std::vector<std::string> names = {"Ann", "Bo", "Cy"};
    std::vector<pid_t> running;
    for (std::size_t s = 0; s < names.size(); ++s) {
        // Each student an account of its own, with its own group and a member of the lab's,
        // started in a home of its own.
        const uid_t user = 61001 + static_cast<uid_t>(s);
        const std::string home = work() / ("home-" + names[s]);
        fs::create_directory(home);
        ASSERT_EQ(::chown(home.c_str(), user, user), 0);
        std::string text;
        for (int i = 0; i < passesEach; ++i) {
            for (const std::string& entry : pass(names[s], {i % 20}, "Y")) text += entry + "\n";
            text += "\n";  // Enter at the notice of the copy kept in the folder
        }
        text += "X\n";
        const std::string input = work() / ("entries-" + names[s]);
        writeFile(input, text);
        PipedRun run;
        run.account = Account{user, user, {labGroup}};
        run.umask = 022;
        running.push_back(startPiped(input, tools() / ("errors-" + names[s]),
                                     {"NURSING_EXAMS_RESULTS=" + log, "NURSING_EXAMS_COPY_DIR=" + lab,
                                      "XDG_STATE_HOME=" + home + "/state"},
                                     run, home));
    }
    for (std::size_t s = 0; s < names.size(); ++s) {
        EXPECT_EQ(waitFor(running[s]), 0) << names[s];
        EXPECT_EQ(fileContent(tools() / ("errors-" + names[s])), "") << names[s];
        const std::string home = work() / ("home-" + names[s]);
        EXPECT_FALSE(exists(home + "/state")) << names[s] << "'s line went to the student's own log";
        EXPECT_FALSE(exists(home + "/" + table().name + ".prn")) << names[s] << "'s copy went to the home folder";
    }

    const std::string content = fileContent(log);
    ASSERT_TRUE(content.starts_with(header)) << "one header, first";
    std::map<std::string, int> linesOf;
    const std::regex whole(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d,)" + table().name +
                           R"re(,"(\w+)",19,1,PASSED,\d+,"(\d+)",.*)re");
    for (const std::string& line : lines(content.substr(header.size()))) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, whole)) << "a torn or interleaved line: " << line;
        ++linesOf[match[1].str() + " as " + match[2].str()];
    }
    EXPECT_EQ(linesOf, (std::map<std::string, int>{
                           {"Ann as 61001", passesEach}, {"Bo as 61002", passesEach}, {"Cy as 61003", passesEach}}));

    const std::string copied = fileContent(copies);
    for (const std::string& name : names) {
        int count = 0;
        for (std::size_t at = 0; (at = copied.find(name + " ", at)) != std::string::npos; ++at) ++count;
        EXPECT_EQ(count, passesEach) << "copies of " << name;
    }
    // Both files the lab's group may read and write, whichever student made them.
    struct stat status {};
    ASSERT_EQ(::stat(log.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0660u);
    EXPECT_EQ(status.st_gid, labGroup);
    ASSERT_EQ(::stat(copies.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0664u);
    EXPECT_EQ(status.st_gid, labGroup);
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
                           R"re(,"(Writer \d+)",19,1,PASSED,\d+,)re" + whoAndWhere() +
                           R"re(,\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d,"[^"]*")re");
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
