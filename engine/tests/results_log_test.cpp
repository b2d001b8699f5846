#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "memory_channels.h"
#include "quiz_runner.h"
#include "results_log.h"
#include "test_bank.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

namespace {

// The system's words for a name in a folder that is missing, and in a file taken for a folder.
#ifdef _WIN32
const std::string missingFolder = "Path not found";
const std::string fileAsFolder = "Path not found";
#else
const std::string missingFolder = "No such file or directory";
const std::string fileAsFolder = "Not a directory";
#endif

// The first line of a new log, and of a log of the earlier form.
const std::string header = "ended,program,name,right,wrong,result,missed,account,host,started,answers";
const std::string earlierHeader = "ended,program,name,right,wrong,result,missed";

struct FieldCase {
    std::string text;
    std::string field;
};

TEST(ResultsLog, ATextIsOneQuotedFieldThatASpreadsheetReadsAsTextAndWhoseGuardCanBeUndone) {
    const FieldCase cases[] = {
        {"Maria Lopez", "\"Maria Lopez\""},
        {"", "\"\""},
        {"Lee, Ann", "\"Lee, Ann\""},
        {"Ann \"Nan\" Lee", "\"Ann \"\"Nan\"\" Lee\""},
        {"=1+2", "\"'=1+2\""},
        {"+1", "\"'+1\""},
        {"-1", "\"'-1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tx", "\"'\tx\""},
        {"\rx", "\"'\rx\""},
        {"=\"x\"", "\"'=\"\"x\"\"\""},
        {"Ann=1", "\"Ann=1\""},
        // A text that would read as a guarded one gets a guard of its own.
        {"'=1", "\"''=1\""},
        {"''-1", "\"'''-1\""},
        {"'Tis", "\"'Tis\""},
        {"'", "\"'\""},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(quiz::csvText(c.text), c.field);
        // Without the quotes and the doubled quotes, as a reader of the field has it.
        std::string read = c.field.substr(1, c.field.size() - 2);
        for (std::size_t at; (at = read.find("\"\"")) != std::string::npos;) read.erase(at, 1);
        EXPECT_EQ(quiz::unguardedText(read), c.text);
    }
}

struct AnswersCase {
    const char* what;
    std::vector<std::string> entries;
    std::string text;
};

TEST(ResultsLog, EveryEntryComesBackWholeFromTheAnswersText) {
    const AnswersCase cases[] = {
        {"letters", {"A", "C", "T"}, "A C T"},
        {"an empty entry between others", {"A", "", "B"}, "A  B"},
        {"empty entries first and last", {"", "A", ""}, " A "},
        {"every entry empty", {"", "", ""}, "  "},
        {"blanks inside and around an entry", {" a b ", "C"}, "%20a%20b%20 C"},
        {"a percent sign and what looks like an escape", {"50%", "%20", "%"}, "50%25 %2520 %25"},
        {"letters beyond ASCII and a control's visible form", {"\xC3\xA9t\xC3\xA9", "^["}, "\xC3\xA9t\xC3\xA9 ^["},
    };
    std::vector<std::string> read;
    for (const AnswersCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(quiz::answersText(c.entries), c.text);
        ASSERT_TRUE(quiz::readAnswers(c.text, read));
        EXPECT_EQ(read, c.entries);
    }
    for (const char* broken : {"A %", "A %2", "%41", "50%2"})
        EXPECT_FALSE(quiz::readAnswers(broken, read)) << broken;
}

// A broken-down time: the year, the day of the year from 0, the month from 1 and its day,
// the hour and the minute.
std::tm at(int year, int yearDay, int month, int monthDay, int hour, int minute) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_yday = yearDay;
    time.tm_mon = month - 1;
    time.tm_mday = monthDay;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = 9;
    return time;
}

TEST(ResultsLog, TheTimeIsLocalWithItsOffsetFromUtc) {
    EXPECT_EQ(quiz::isoTime(at(2026, 65, 3, 7, 14, 5), at(2026, 65, 3, 7, 14, 5)), "2026-03-07T14:05:09+00:00");
    EXPECT_EQ(quiz::isoTime(at(2026, 65, 3, 7, 19, 35), at(2026, 65, 3, 7, 14, 5)), "2026-03-07T19:35:09+05:30");
    EXPECT_EQ(quiz::isoTime(at(2026, 65, 3, 7, 6, 5), at(2026, 65, 3, 7, 14, 5)), "2026-03-07T06:05:09-08:00");
    EXPECT_EQ(quiz::isoTime(at(2026, 66, 3, 8, 1, 5), at(2026, 65, 3, 7, 23, 5)), "2026-03-08T01:05:09+02:00")
        << "a day later than UTC";
    EXPECT_EQ(quiz::isoTime(at(2025, 364, 12, 31, 20, 0), at(2026, 0, 1, 1, 1, 0)), "2025-12-31T20:00:09-05:00")
        << "a year earlier than UTC";
    EXPECT_EQ(quiz::isoTime(at(2027, 0, 1, 1, 0, 45), at(2026, 364, 12, 31, 11, 0)), "2027-01-01T00:45:09+13:45")
        << "a year later than UTC";
}

TEST(ResultsLog, ALineHoldsTheCountsTheVerdictTheMissedNumbersAndWhoTypedWhatWhere) {
    quiz::ScoreTally tally;
    tally.reset(81, 100);
    std::vector<std::string> answers;
    for (int n = 81; n <= 100; ++n) {
        const bool wrong = n == 82 || n == 89 || n == 97;
        wrong ? tally.recordWrong(n) : tally.recordRight(n);
        answers.push_back(wrong ? (n == 89 ? "" : "b c") : quiz::testing::testKey(n));
    }
    const quiz::PassResult result{"2026-03-07T14:05:09+01:00",
                                  "wardexam5",
                                  "maria",
                                  "lab-07",
                                  {"=Maria", tally, 81, 100, "2026-03-07T13:58:41+01:00", answers}};
    EXPECT_EQ(quiz::resultsLine(result),
              "2026-03-07T14:05:09+01:00,wardexam5,\"'=Maria\",17,3,PASSED,82 89 97,\"maria\",\"lab-07\","
              "2026-03-07T13:58:41+01:00,\"B b%20c D E A B C D  A B C D E A B b%20c D E A\"\r\n");
    EXPECT_EQ(quiz::earlierResultsLine(result),
              "2026-03-07T14:05:09+01:00,wardexam5,\"'=Maria\",17,3,PASSED,82 89 97\r\n");

    tally.reset(81, 100);
    for (int n = 81; n <= 100; ++n) n <= 87 ? tally.recordWrong(n) : tally.recordRight(n);
    EXPECT_EQ(quiz::earlierResultsLine({"T", "wardexam5", "", "", {"Bo", tally, 81, 100, "", {}}}),
              "T,wardexam5,\"Bo\",13,7,FAILED,81 82 83 84 85 86 87\r\n");
    tally.reset(81, 100);
    for (int n = 81; n <= 100; ++n) tally.recordRight(n);
    EXPECT_EQ(quiz::earlierResultsLine({"T", "wardexam5", "", "", {"Cy", tally, 81, 100, "", {}}}),
              "T,wardexam5,\"Cy\",20,0,PASSED,\r\n");
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

// The lines of a log without their CR LF.
Rows linesOf(std::string content) {
    Rows lines;
    for (std::size_t end; (end = content.find("\r\n")) != std::string::npos; content.erase(0, end + 2))
        lines.push_back(content.substr(0, end));
    EXPECT_EQ(content, "") << "the log ends with a line end";
    return lines;
}

// The line without its first column, the time it ended.
std::string afterEnded(const std::string& line) { return line.substr(line.find(',') + 1); }

// Start, name, continue, the answers and the copy entry.
std::vector<std::string> pass(const std::string& name, std::initializer_list<int> wrong, const std::string& copy) {
    std::vector<std::string> typed{"", name, ""};
    const std::vector<std::string> answers = quiz::testing::answersMissing(wrong);
    typed.insert(typed.end(), answers.begin(), answers.end());
    typed.push_back(copy);
    return typed;
}

// A fresh folder of the test's own, removed afterwards.
class LogFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // A number of its own, so that test runs side by side keep apart; short, so that
        // the notice shows each path on one row.
        folder_ = fs::temp_directory_path() / ("results-log-" + std::to_string(std::random_device{}()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder_ / "state", fs::perms::owner_all, ignored);
        fs::remove_all(folder_, ignored);
    }
    fs::path at(const std::string& name) const { return folder_ / name; }

    fs::path folder_;
};

TEST_F(LogFolder, TheRunnerRecordsEachPassThatReachesItsResultScreenWithWhoTypedWhatWhere) {
    const fs::path file = at("results.csv");
    std::vector<std::string> typed = pass("Maria", {82, 89}, "N");
    const std::vector<std::string> second = pass("Eve\x1b[2J", {}, "Y");
    typed.insert(typed.end(), second.begin(), second.end());
    // A pass cut short before its result screen leaves no line.
    typed.insert(typed.end(), {"", "Cut", "", quiz::testing::testKey(81)});
    quiz::testing::MemoryScreen screen(typed);
    quiz::testing::MemoryPrinter printer("wardexam5");
    quiz::testing::MemoryErrorLines errors;
    const quiz::ResultsLog log(file.string(), "wardexam5", at("state").string(), "maria", "lab-07");
    quiz::QuizRunner runner(screen, printer, &errors, &log);
    EXPECT_EQ(runner.run(quiz::testing::testBank()), 1);

    const Rows lines = linesOf(slurp(file));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], header);
    const std::regex line(R"((\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d),(.*),(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d),(".*"))");
    const std::string answers = "B z D E A B C D z A B C D E A B C D E A";
    const std::string rest[] = {
        "wardexam5,\"Maria\",18,2,PASSED,82 89,\"maria\",\"lab-07\"",
        "wardexam5,\"Eve^[[2J\",20,0,PASSED,,\"maria\",\"lab-07\"",
    };
    const std::string typedAnswers[] = {"\"" + answers + "\"", "\"B C D E A B C D E A B C D E A B C D E A\""};
    for (int i = 0; i < 2; ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i + 1], match, line)) << lines[i + 1];
        EXPECT_EQ(match[2].str(), rest[i]);
        EXPECT_LE(match[3].str(), match[1].str()) << "the name was entered before the pass ended";
        EXPECT_EQ(match[4].str(), typedAnswers[i]);
    }
    EXPECT_TRUE(errors.written().empty());
    EXPECT_FALSE(fs::exists(at("state"))) << "the student's own log is made only for a line the class's did not take";
}

TEST_F(LogFolder, ALogBegunInTheEarlierFormKeepsGettingLinesOfThatForm) {
    const fs::path file = at("results.csv");
    const std::string earlier = earlierHeader + "\r\n2026-03-06T10:00:00+01:00,wardexam5,\"Ann\",20,0,PASSED,\r\n";
    writeFile(file, earlier);
    quiz::testing::MemoryScreen screen(pass("Maria", {82}, "N"));
    quiz::testing::MemoryPrinter printer("wardexam5");
    const quiz::ResultsLog log(file.string(), "wardexam5", at("state").string(), "maria", "lab-07");
    EXPECT_EQ(quiz::QuizRunner(screen, printer, nullptr, &log).run(quiz::testing::testBank()), 0);
    const std::string content = slurp(file);
    ASSERT_TRUE(content.starts_with(earlier)) << content;
    const Rows lines = linesOf(content.substr(earlier.size()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(afterEnded(lines[0]), "wardexam5,\"Maria\",19,1,PASSED,82");

    // A file that begins with anything else takes the present form.
    writeFile(file, "ended,program\r\n");
    quiz::testing::MemoryScreen again(pass("Maria", {82}, "N"));
    EXPECT_EQ(quiz::QuizRunner(again, printer, nullptr, &log).run(quiz::testing::testBank()), 0);
    const Rows other = linesOf(slurp(file));
    ASSERT_EQ(other.size(), 2u);
    EXPECT_TRUE(afterEnded(other[1]).starts_with("wardexam5,\"Maria\",19,1,PASSED,82,\"maria\",\"lab-07\",")) << other[1];
}

// The rows from the blank row above the log's notice to the row after its last, which the
// Enter moved to.
Rows logNoticeRows(const quiz::testing::MemoryScreen& screen) {
    for (const Rows& shown : screen.screens()) {
        const auto first = std::find(shown.begin(), shown.end(), "The result was not written to the class's results log");
        const auto last = std::find(first, shown.end(), "Press Enter to go on? ");
        if (first != shown.begin() && last != shown.end()) return Rows(first - 1, std::min(last + 2, shown.end()));
    }
    return {};
}

TEST_F(LogFolder, ALineTheClasssLogDoesNotTakeGoesToTheStudentsOwnLogAndANoticeSaysSo) {
    const fs::path classLog = at("a-folder");
    fs::create_directory(classLog);
    const fs::path state = at("state");
    const std::string ownLog = (state / "nursing-exams" / "results.csv").string();
    std::vector<std::string> typed = pass("Maria", {82}, "N");
    typed.push_back("");  // Enter at the notice
    typed.push_back("X");
    quiz::testing::MemoryScreen screen(typed);
    quiz::testing::MemoryPrinter printer("wardexam5");
    quiz::testing::MemoryErrorLines errors;
    const quiz::ResultsLog log(classLog.string(), "wardexam5", state.string(), "maria", "lab-07");
    EXPECT_EQ(quiz::QuizRunner(screen, printer, &errors, &log).run(quiz::testing::testBank()), 0)
        << "the Enter of the notice, then X at the start screen";

    EXPECT_EQ(logNoticeRows(screen),
              (Rows{"", "The result was not written to the class's results log", classLog.string(),
                    "Reason: it is not a regular file.", "It was kept in your own results log", ownLog,
                    "Press Enter to go on? ", ""}));
    // The notice stands under the result screen, which it leaves as it was.
    const Rows& resultScreen = screen.screens()[screen.screens().size() - 2];
    const auto notice = std::find(resultScreen.begin(), resultScreen.end(), "The result was not written to the class's results log");
    ASSERT_NE(notice, resultScreen.end());
    EXPECT_EQ(*(notice - 2), "? N") << "the copy question was answered before the notice";
    EXPECT_EQ(errors.written(), Rows{"wardexam5: the result was not written to the results log " + classLog.string() +
                                     ": it is not a regular file\n"});
    const Rows lines = linesOf(slurp(ownLog));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], header);
    EXPECT_TRUE(afterEnded(lines[1]).starts_with("wardexam5,\"Maria\",19,1,PASSED,82,\"maria\",\"lab-07\",")) << lines[1];
#ifndef _WIN32
    EXPECT_EQ(fs::status(state / "nursing-exams").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(ownLog).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
#endif
}

TEST_F(LogFolder, ANoticeSaysWhenTheResultWasKeptNowhere) {
    const fs::path classLog = at("missing") / "results.csv";
    struct Case {
        const char* what;
        std::string stateFolder;
        Rows after;  // the notice's rows after the class's log's reason
    };
    // A file where the student's own folder would be made.
    writeFile(at("a-file"), "");
    const std::string blocked = (at("a-file") / "nursing-exams" / "results.csv").string();
    const Case cases[] = {
        {"no folder of the student's own", "",
         {"Nor is there a folder of your own to keep it in.", "This result was kept nowhere.", "Press Enter to go on? ", ""}},
        {"the student's own log cannot be made", at("a-file").string(),
         {"Nor could it be kept in your own results log", blocked, "Reason: " + fileAsFolder + ".",
          "This result was kept nowhere.", "Press Enter to go on? ", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> typed = pass("Maria", {}, "Y");
        typed.push_back("");  // Enter at the log's notice, before the copy
        quiz::testing::MemoryScreen screen(typed);
        quiz::testing::MemoryPrinter printer("wardexam5");
        quiz::testing::MemoryErrorLines errors;
        const quiz::ResultsLog log(classLog.string(), "wardexam5", c.stateFolder, "maria", "lab-07");
        EXPECT_EQ(quiz::QuizRunner(screen, printer, &errors, &log).run(quiz::testing::testBank()), 0);
        Rows expected{"", "The result was not written to the class's results log", classLog.string(),
                      "Reason: " + missingFolder + "."};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(logNoticeRows(screen), expected);
        EXPECT_EQ(printer.jobs().size(), 1u) << "the copy follows the notice";
        EXPECT_EQ(errors.written().size(), 1u);
    }
}

TEST_F(LogFolder, AnInputThatEndsAtTheNoticeEndsTheProgramAndTheLineOnStandardErrorStays) {
    const fs::path classLog = at("missing") / "results.csv";
    quiz::testing::MemoryScreen screen(pass("Maria", {}, "N"));
    quiz::testing::MemoryPrinter printer("wardexam5");
    quiz::testing::MemoryErrorLines errors;
    const quiz::ResultsLog log(classLog.string(), "wardexam5", at("state").string(), "maria", "lab-07");
    EXPECT_EQ(quiz::QuizRunner(screen, printer, &errors, &log).run(quiz::testing::testBank()), 1);
    EXPECT_EQ(screen.rows().back(), "Press Enter to go on? ");
    EXPECT_EQ(errors.written(), Rows{"wardexam5: the result was not written to the results log " + classLog.string() +
                                     ": " + missingFolder + "\n"});
    EXPECT_EQ(linesOf(slurp(at("state") / "nursing-exams" / "results.csv")).size(), 2u);
}

TEST(LogNotice, OutsideTextsReachTheScreenOnlyInTheirVisibleFormAndTheNoticeStartsARowOfItsOwn) {
    quiz::testing::MemoryScreen screen({""});
    screen.print("half a row");
    quiz::LogOutcome outcome;
    outcome.written = false;
    outcome.classLog = "/lab/\x1b]0;owned\x07.csv";
    outcome.classProblem = "Disk\xC2\x9B" "full";
    outcome.ownLog = "/home/\x1b[2J/results.csv";
    outcome.ownProblem = "Bad\r";
    quiz::showLogNotice(screen, outcome);
    EXPECT_EQ(screen.rows(), (Rows{"half a row", "", "The result was not written to the class's results log",
                                   "/lab/^[]0;owned^G.csv", "Reason: Disk<9B>full.",
                                   "Nor could it be kept in your own results log", "/home/^[[2J/results.csv",
                                   "Reason: Bad^M.", "This result was kept nowhere.", "Press Enter to go on? ", ""}));
    EXPECT_EQ(screen.reads(), 1) << "the notice reads exactly one entry";
}

#ifndef _WIN32
// The students of a lab share one log: a new one lets the group write to it, within what
// the umask allows, and nobody else read the names in it.
TEST(ResultsLog, ANewLogIsMadeForTheOwnerAndTheGroupLessTheUmask) {
    const fs::path folder = fs::temp_directory_path() / ("results-log-mode-test-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    quiz::ScoreTally tally;
    tally.reset(1, 20);
    const struct {
        mode_t umask;
        unsigned mode;
    } cases[] = {{002, 0660}, {022, 0640}, {077, 0600}};
    for (const auto& c : cases) {
        const fs::path file = folder / ("umask-" + std::to_string(c.umask) + ".csv");
        const mode_t previous = ::umask(c.umask);
        const quiz::LogOutcome outcome = quiz::ResultsLog(file.string(), "wardexam1").record({"Ann", tally, 1, 20, "", {}});
        ::umask(previous);
        EXPECT_TRUE(outcome.written) << outcome.classProblem;
        EXPECT_EQ(static_cast<unsigned>(fs::status(file).permissions()), c.mode)
            << std::oct << "mode 0" << static_cast<unsigned>(fs::status(file).permissions()) << " under umask 0" << c.umask;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
#endif

}  // namespace
