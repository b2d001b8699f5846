#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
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

namespace {

struct FieldCase {
    std::string text;
    std::string field;
};

TEST(ResultsLog, ANameIsOneQuotedFieldThatASpreadsheetReadsAsText) {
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
    };
    for (const FieldCase& c : cases) EXPECT_EQ(quiz::csvText(c.text), c.field) << ::testing::PrintToString(c.text);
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

TEST(ResultsLog, ALineHoldsTheCountsTheVerdictAndTheMissedNumbers) {
    quiz::ScoreTally tally;
    tally.reset(81, 100);
    for (int n = 81; n <= 100; ++n) (n == 82 || n == 89 || n == 97) ? tally.recordWrong(n) : tally.recordRight(n);
    EXPECT_EQ(quiz::resultsLine({"2026-03-07T14:05:09+01:00", "wardexam5", "Maria", tally, 81, 100}),
              "2026-03-07T14:05:09+01:00,wardexam5,\"Maria\",17,3,PASSED,82 89 97\r\n");
    tally.reset(81, 100);
    for (int n = 81; n <= 100; ++n) n <= 87 ? tally.recordWrong(n) : tally.recordRight(n);
    EXPECT_EQ(quiz::resultsLine({"T", "wardexam5", "Bo", tally, 81, 100}),
              "T,wardexam5,\"Bo\",13,7,FAILED,81 82 83 84 85 86 87\r\n");
    tally.reset(81, 100);
    for (int n = 81; n <= 100; ++n) tally.recordRight(n);
    EXPECT_EQ(quiz::resultsLine({"T", "wardexam5", "Cy", tally, 81, 100}), "T,wardexam5,\"Cy\",20,0,PASSED,\r\n");
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Start, name, continue, the answers and the copy entry.
std::vector<std::string> pass(const std::string& name, std::initializer_list<int> wrong, const std::string& copy) {
    std::vector<std::string> typed{"", name, ""};
    const std::vector<std::string> answers = quiz::testing::answersMissing(wrong);
    typed.insert(typed.end(), answers.begin(), answers.end());
    typed.push_back(copy);
    return typed;
}

TEST(ResultsLog, TheRunnerRecordsEachPassThatReachesItsResultScreen) {
    const fs::path folder = fs::temp_directory_path() / "results-log-runner-test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "results.csv";
    std::vector<std::string> typed = pass("Maria", {82, 89}, "N");
    const std::vector<std::string> second = pass("Eve\x1b[2J", {}, "Y");
    typed.insert(typed.end(), second.begin(), second.end());
    // A pass cut short before its result screen leaves no line.
    typed.insert(typed.end(), {"", "Cut", "", quiz::testing::testKey(81)});
    quiz::testing::MemoryScreen screen(typed);
    quiz::testing::MemoryPrinter printer("wardexam5");
    quiz::testing::MemoryErrorLines errors;
    const quiz::ResultsLog log(file.string(), "wardexam5");
    quiz::QuizRunner runner(screen, printer, &errors, &log);
    EXPECT_EQ(runner.run(quiz::testing::testBank()), 1);

    std::vector<std::string> lines;
    std::string content = slurp(file);
    for (std::size_t end; (end = content.find("\r\n")) != std::string::npos; content.erase(0, end + 2))
        lines.push_back(content.substr(content.find(',') + 1, end - content.find(',') - 1));
    EXPECT_EQ(lines, (std::vector<std::string>{"program,name,right,wrong,result,missed",
                                               "wardexam5,\"Maria\",18,2,PASSED,82 89",
                                               "wardexam5,\"Eve^[[2J\",20,0,PASSED,"}));
    EXPECT_EQ(content, "") << "the log ends with a line end";
    EXPECT_TRUE(errors.written().empty());

    // A log that cannot be written: one line on standard error for each pass, and the passes
    // go on as without a log.
    const quiz::ResultsLog folderLog(folder.string(), "wardexam5");
    quiz::testing::MemoryScreen again(pass("Maria", {}, "N"));
    quiz::testing::MemoryErrorLines told;
    EXPECT_EQ(quiz::QuizRunner(again, printer, &told, &folderLog).run(quiz::testing::testBank()), 0);
    EXPECT_EQ(told.written(), std::vector<std::string>{"wardexam5: the result was not written to the results log " +
                                                       folder.string() + ": it is not a regular file\n"});
    std::error_code ignored;
    fs::remove_all(folder, ignored);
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
        const std::optional<std::string> problem = quiz::ResultsLog(file.string(), "wardexam1").record("Ann", tally, 1, 20);
        ::umask(previous);
        EXPECT_EQ(problem, std::nullopt);
        EXPECT_EQ(static_cast<unsigned>(fs::status(file).permissions()), c.mode)
            << std::oct << "mode 0" << static_cast<unsigned>(fs::status(file).permissions()) << " under umask 0" << c.umask;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
#endif

}  // namespace
