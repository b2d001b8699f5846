// The built nursing-exams-report as a teacher runs it: its command line, logs of either
// form read one after the other, malformed lines named on standard error, the narrowing
// options, and the HTML page well-formed by xmllint.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The status stays -1 when no exit status could be had, which matches none of the expected ones.
struct ReportRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Read as binary, so carriage returns survive for the tests that look for them. A file that cannot
// be opened gives an empty string.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary: it is closed, and its content written out, at the end of the
// statement, before the program is started on the file.
void writeFile(const fs::path& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

// A word for the shell, quoted.
std::string quoted(const std::string& word) {
    std::string out = "'";
    // Nothing can be escaped inside single quotes, so a quote in the word closes them, adds an
    // escaped quote and opens them again: it's becomes 'it'\''s'.
    for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

Lines linesOf(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    // Only the line feed is taken off; a carriage return stays at the end of the line, as the CSV
    // test expects.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const std::string presentHeader = "ended,program,name,right,wrong,result,missed,account,host,started,answers\r\n";
const std::string earlierHeader = "ended,program,name,right,wrong,result,missed\r\n";
// Twenty entries, because a line of the present form needs one for each question of the program.
const std::string allA = "\"A A A A A A A A A A A A A A A A A A A A\"";

// A line of the present form for wardexam1 at the time, by the account.
std::string present(const std::string& ended, const std::string& account, int wrong) {
    // The first `wrong` questions are the missed ones: 2 gives "1 2" with 18 right and PASSED, 8
    // gives "1 2 3 4 5 6 7 8" with 12 right and FAILED. `wrong` must be from 0 to 20 for the
    // counts to fit. The account also serves as the name, and the end as the start.
    std::string missed;
    for (int n = 1; n <= wrong; ++n) missed += (missed.empty() ? "" : " ") + std::to_string(n);
    return ended + ",wardexam1,\"" + account + "\"," + std::to_string(20 - wrong) + "," + std::to_string(wrong) + "," +
           (wrong > 6 ? "FAILED" : "PASSED") + "," + missed + ",\"" + account + "\",\"lab\"," + ended + "," + allA +
           "\r\n";
}

// Gives each test a folder of its own, where its logs and the captured output of the program lie.
class ReportProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps tests running at the same time apart, since they use the same
        // file names.
        folder_ = fs::temp_directory_path() / ("report-program-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // With an error code the removal does not throw, so a failed cleanup does not fail the
        // test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path at(const std::string& name) const { return folder_ / name; }

    // Runs the report with the arguments, NURSING_EXAMS_RESULTS set to `results` (unset
    // when empty) and standard input from `input`.
    ReportRun report(const Lines& arguments, const std::string& results = "", const std::string& input = "/dev/null") const {
        // Running inside the folder lets the tests name logs without a path, so messages such as
        // "friday.csv:3" can be compared exactly. The variable is removed first, so that one set
        // on the machine cannot supply a log.
        std::string command = "cd " + quoted(folder_.string()) + " && env -u NURSING_EXAMS_RESULTS";
        if (!results.empty()) command += " NURSING_EXAMS_RESULTS=" + quoted(results);
        // A fixed terminal type makes the run independent of the one the tests are started from.
        command += " TERM=dumb " + quoted(REPORT_PROGRAM);
        for (const std::string& argument : arguments) command += " " + quoted(argument);
        // Both streams go to files that are overwritten on each run, so a report must be read
        // before the next one; the return below does that.
        command += " < " + quoted(input) + " > " + quoted(at("out").string()) + " 2> " + quoted(at("err").string());
        const int raw = std::system(command.c_str());
        // std::system gives a wait status, not the exit status, so it has to be unpacked.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(at("out")), slurp(at("err"))};
    }

    fs::path folder_;
};

struct OptionCase {
    const char* what;
    Lines arguments;
    int status;
    std::string firstLine;  // of standard output for status 0, of standard error else
};

TEST_F(ReportProgram, AnswersItsCommandLine) {
    // A log with a header alone is valid and has no passes, which gives the accepted command lines
    // a short, known answer.
    writeFile(at("log.csv"), presentHeader);
    const OptionCase cases[] = {
        {"help", {"--help"}, 0, "Usage: nursing-exams-report [OPTION]... [LOG]..."},
        {"short help", {"-h", "log.csv"}, 0, "Usage: nursing-exams-report [OPTION]... [LOG]..."},
        {"the version", {"--version"}, 0, "nursing-exams-report " PROJECT_VERSION},
        {"an unknown option", {"--hlep"}, 2, "nursing-exams-report: unknown option '--hlep'"},
        {"an option without its value", {"log.csv", "--html"}, 2, "nursing-exams-report: option '--html' needs a value"},
        {"an empty file for the page", {"--html=", "log.csv"}, 2, "nursing-exams-report: option '--html' needs a file"},
        {"a date that is none", {"--since", "2026-02-30", "log.csv"}, 2,
         "nursing-exams-report: '2026-02-30' is not a date YYYY-MM-DD or a time YYYY-MM-DDTHH:MM"},
        {"a program of another package", {"--program=quiz", "log.csv"}, 2,
         "nursing-exams-report: 'quiz' is not a program of this package"},
        {"no log and no variable", {}, 2, "nursing-exams-report: no log named, and NURSING_EXAMS_RESULTS names none"},
        {"a control in a refused word", {"--\x1b[2J"}, 2, "nursing-exams-report: unknown option '--^[[2J'"},
        {"a log after --", {"--", "log.csv"}, 0, "Class report: no passes in 1 log."},
    };
    // The first line is compared exactly. A refusal must also leave standard output empty, so that
    // nothing wrong reaches a pipe, and close with the usage line.
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ReportRun run = report(c.arguments);
        EXPECT_EQ(run.status, c.status);
        const Lines lines = linesOf(c.status == 0 ? run.out : run.err);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.firstLine);
        if (c.status == 2) {
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(lines.back(), "Usage: nursing-exams-report [OPTION]... [LOG]...");
        }
    }
    // Without a log named, the class's log of the lab's settings.
    const ReportRun fromSettings = report({}, at("log.csv").string());
    EXPECT_EQ(fromSettings.status, 0);
    EXPECT_EQ(fromSettings.out, "Class report: no passes in 1 log.\n");
}

TEST_F(ReportProgram, ReadsLogsOfBothFormsAndNamesTheFirstFewMalformedLinesByFileAndLine) {
    std::string monday = presentHeader + present("2026-03-09T09:20:00+01:00", "ann", 2);
    for (int i = 0; i < 6; ++i) monday += "broken line " + std::to_string(i) + "\r\n";
    monday += present("2026-03-09T10:20:00+01:00", "bo", 8);
    writeFile(at("monday.csv"), monday);
    writeFile(at("friday.csv"), earlierHeader + "2026-03-06T11:00:00+01:00,wardexam1,\"Cy\",14,6,PASSED,1 2 3 4 5 6\r\n"
                                                "2026-03-06T11:30:00+01:00,aidexam9,\"Di\",20,0,PASSED,\r\n");
    const ReportRun run = report({"friday.csv", "monday.csv", "missing.csv"});
    // A log that cannot be opened changes the exit status, yet the others are still reported.
    EXPECT_EQ(run.status, 1) << "a log that could not be read";
    // Five malformed lines are named over the logs together, one from friday.csv and four from
    // monday.csv; the remaining two appear only in the total of 7.
    EXPECT_EQ(linesOf(run.err), (Lines{
                                    "nursing-exams-report: friday.csv:3: not a program of this package; skipped",
                                    "nursing-exams-report: monday.csv:3: 1 field, not 7 or 11; skipped",
                                    "nursing-exams-report: monday.csv:4: 1 field, not 7 or 11; skipped",
                                    "nursing-exams-report: monday.csv:5: 1 field, not 7 or 11; skipped",
                                    "nursing-exams-report: monday.csv:6: 1 field, not 7 or 11; skipped",
                                    "nursing-exams-report: missing.csv: No such file or directory",
                                    "nursing-exams-report: 7 malformed lines skipped in all",
                                }));
    const Lines lines = linesOf(run.out);
    ASSERT_GE(lines.size(), 2u);
    // Cy, ann and bo make three passes. The missing log is not counted, and the period runs from
    // the earliest to the latest end, not in the order of reading.
    EXPECT_EQ(lines[0], "Class report: 3 passes in 2 logs, from 2026-03-06 11:00 to 2026-03-09 10:20.");
    EXPECT_EQ(lines[1], "7 malformed lines skipped.");
    EXPECT_NE(run.out.find("\nann        wardexam1      1 18/20 passed 18/20 2026-03-09 ann\n"), std::string::npos)
        << run.out;
    // The earlier form records no account, so a dash stands in its column and the name alone tells
    // the student.
    EXPECT_NE(run.out.find("\n-          wardexam1      1 14/20 passed 14/20 2026-03-06 Cy\n"), std::string::npos)
        << run.out;
}

TEST_F(ReportProgram, SinceAndProgramNarrowTheReportAndTheCsvGoesToStandardOutput) {
    std::string log = presentHeader;
    // The times lie close to the limits used below: ann ends one second before 7 March begins, and
    // cy at exactly 09:30:00.
    log += present("2026-03-06T23:59:59+01:00", "ann", 1);
    log += present("2026-03-07T08:00:00+01:00", "bo", 2);
    log += present("2026-03-07T09:30:00+01:00", "cy", 3);
    // Written out because `present` makes lines for wardexam1 only. The missed column is empty, as
    // nothing was wrong.
    log += "2026-03-08T09:30:00+01:00,aidexam1,\"Di\",20,0,PASSED,,\"di\",\"lab\",2026-03-08T09:10:00+01:00," + allA + "\r\n";
    writeFile(at("log.csv"), log);
    struct Case {
        const char* what;
        Lines arguments;
        std::string firstLines;
    };
    // The limit itself is included: from 09:30 cy and Di remain. From 08:00:01 bo is out by one
    // second, and the choice of wardexam1 then removes Di, which leaves cy. The first case ends
    // with a blank line, which shows that no narrowing is announced when none was asked for.
    const Case cases[] = {
        {"every pass", {"log.csv"}, "Class report: 4 passes in 1 log, from 2026-03-06 23:59 to 2026-03-08 09:30.\n\n"},
        {"since a day", {"--since", "2026-03-07", "log.csv"},
         "Class report: 3 passes in 1 log, from 2026-03-07 08:00 to 2026-03-08 09:30.\n"
         "Only the passes that ended 2026-03-07 or later.\n"},
        {"since a minute", {"--since=2026-03-07T09:30", "log.csv"},
         "Class report: 2 passes in 1 log, from 2026-03-07 09:30 to 2026-03-08 09:30.\n"
         "Only the passes that ended 2026-03-07T09:30 or later.\n"},
        {"one program", {"--program", "wardexam1", "--since", "2026-03-07T08:00:01", "log.csv"},
         "Class report: 1 pass in 1 log, from 2026-03-07 09:30 to 2026-03-07 09:30.\n"
         "Only the passes of wardexam1 that ended 2026-03-07T08:00:01 or later.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReportRun run = report(c.arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        // Only the opening is compared, as the tables after it are not the subject here.
        EXPECT_EQ(run.out.substr(0, c.firstLines.size()), c.firstLines);
    }
    // The log comes in through "-", so this also covers standard input. Just Di's pass belongs to
    // aidexam1.
    const ReportRun csv = report({"--csv", "--program", "aidexam1", "-"}, "", at("log.csv").string());
    EXPECT_EQ(csv.status, 0) << csv.err;
    const Lines rows = linesOf(csv.out);
    ASSERT_EQ(rows.size(), 21u) << "the header and the twenty questions of aidexam1, read from standard input";
    EXPECT_EQ(rows[0], "program,question,answered,wrong,share_wrong,most_frequent_wrong,times,marked,first_line\r");
    // One answer and none wrong: the share is 0.000, the most frequent wrong entry is empty and
    // its count is 0.
    EXPECT_TRUE(rows[1].starts_with("aidexam1,1,1,0,0.000,,0,,\"")) << rows[1];
}

TEST_F(ReportProgram, ThePageIsOneWellFormedDocumentWithNothingFromElsewhere) {
    std::string log = presentHeader;
    // A name with what XML and a terminal give a meaning to.
    log += "2026-03-09T09:20:00+01:00,wardexam1,\"<b>&amp;\x1b[2J\",12,8,FAILED,1 2 3 4 5 6 7 8,\"a&b\",\"lab\","
           "2026-03-09T09:05:00+01:00,\"<i> ' %25 A A A A A A A A A A A A A A A A A\"\r\n";
    // A second, ordinary pass gives the page more than one student.
    log += present("2026-03-09T10:20:00+01:00", "bo", 2);
    writeFile(at("log.csv"), log);
    const ReportRun run = report({"--html", "class.html", "log.csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "") << "with --html alone, nothing on standard output";
    const std::string page = slurp(at("class.html"));
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">"));
    EXPECT_EQ(page.find("<script"), std::string::npos);
    // The first "http:" in the page must be the beginning of a namespace address.
    EXPECT_EQ(page.find("http:"), page.find("http://www.w3.org/")) << "no address but the namespaces'";
    EXPECT_EQ(page.find("href"), std::string::npos);
    EXPECT_EQ(page.find("src="), std::string::npos);
    EXPECT_EQ(page.find('\x1b'), std::string::npos);
    // The ampersand of the name is escaped as well, so its "&amp;" becomes "&amp;amp;" and is
    // shown as it was entered; the escape character appears as ^[.
    EXPECT_NE(page.find("&lt;b&gt;&amp;amp;^[[2J"), std::string::npos) << "the name as text, in its visible form";
    EXPECT_NE(page.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);

    const char* ci = std::getenv("CI");
    // The checks above have already run at this point, so a skip leaves out just the test by
    // xmllint. Where CI is "true" a missing tool is a failure instead, so the check cannot drop
    // out unnoticed.
    if (std::system("command -v xmllint > /dev/null") != 0) {
        if (ci != nullptr && std::string(ci) == "true") FAIL() << "no xmllint (Debian package libxml2-utils)";
        GTEST_SKIP() << "no xmllint (Debian package libxml2-utils; ./dev installs it)";
    }
    // The complaints of xmllint go to a file, whose text is shown if the page is not well-formed.
    const std::string check = "xmllint --noout " + quoted(at("class.html").string()) + " 2> " + quoted(at("xml").string());
    EXPECT_EQ(std::system(check.c_str()), 0) << slurp(at("xml"));
}

}  // namespace
