// The report of a class: the lines of either form of the results log read into passes, the
// totals of a small fixture class, and the report's text and CSV of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "class_totals.h"
#include "program_banks.h"
#include "report_outputs.h"
#include "results_reader.h"
#include "test_bank.h"

namespace {

using Lines = std::vector<std::string>;

// Two programs of the engine's test bank, questions 81 to 100, each reading " n. question".
const quiz::SectionBank& fixtureBank() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // whoever holds it.
    static const quiz::SectionBank bank = quiz::testing::testBank();
    return bank;
}
// Both programs share one bank, so the numbers 81 to 100 are valid in either and only the name
// tells their passes apart. A count that ran from one program into the other would show in the
// expected reports.
const report::ProgramBank fixturePrograms[] = {{"ward", &fixtureBank}, {"aide", &fixtureBank}};

// The pass as one text, so that a failure shows every field.
std::string described(const report::LoggedPass& pass) {
    // The end is shown as the text the log held, while the duration further down comes from the
    // two instants, so both readings of the time are checked.
    std::string text = pass.ended + " " + std::string(pass.program->name) + " [" + pass.name + "] " +
                       std::to_string(pass.right) + "/" + std::to_string(pass.wrong) + " missed";
    for (const int number : pass.missed) text += " " + std::to_string(number);
    // A line of seven fields carries no account, host, start or answers. Stopping here keeps
    // values left from a pass read before out of the text.
    if (!pass.full) return text;
    text += " by [" + pass.account + "] on [" + pass.host + "] in " +
            std::to_string(pass.endedInstant - pass.startedInstant) + "s:";
    // The brackets make an empty entry visible as [] and show where an entry with a blank inside
    // it begins and ends.
    for (const std::string& entry : pass.answers) text += " [" + entry + "]";
    return text;
}

// One line given to readLine and what must come of it. For a header, read stays empty and is not
// compared.
struct LineCase {
    const char* what;
    std::string line;
    report::LineKind kind;
    std::string read;  // the pass as described, or the reason it is malformed
};

// The table goes from accepted lines through headers to malformed ones, the latter roughly in the
// order of the fields, and most malformed lines differ from a good one in a single point, so that
// the reason can only come from that point.
TEST(ResultsLine, EitherFormIsReadIntoAPassAndAnythingElseSaysWhyNot) {
    const std::string ended = "2026-03-09T09:20:00+01:00,";
    // Holds the fields between the missed numbers and the answers, with the comma at either end,
    // so a case only adds the seven fields before it and the quoted answers after it.
    const std::string full = ",\"mlopez\",\"lab-01\",2026-03-09T09:05:00+01:00,";
    const std::string answers = "\"B a D E A B C D a A B C D E A B b D E A\"";
    // Six wrong of 20 is still PASSED here, while the case with 13 right and 7 wrong is refused as
    // PASSED. The two cases together fix the limit between passing and failing.
    const std::string seven = ended + "ward,\"Cy\",14,6,PASSED,81 82 83 84 85 86";
    // The first case holds the decoding rules together. A leading apostrophe is dropped, so
    // '=Maria gives =Maria; a doubled quote gives one; two blanks in a row enclose an empty
    // answer; %20 becomes a blank and %25 a percent sign, both inside one entry. From 09:05 to
    // 09:20 are the 900 seconds.
    const LineCase cases[] = {
        {"the present form", ended + "ward,\"'=Maria \"\"M\"\" Lopez\",17,3,PASSED,82 89 97" + full +
                                 "\"'-1  B%20c E A B C D a A B C D E A B b D E A%25\"",
         report::LineKind::Pass,
         "2026-03-09T09:20:00+01:00 ward [=Maria \"M\" Lopez] 17/3 missed 82 89 97 by [mlopez] on [lab-01] in 900s: "
         "[-1] [] [B c] [E] [A] [B] [C] [D] [a] [A] [B] [C] [D] [E] [A] [B] [b] [D] [E] [A%]"},
        {"the earlier form", seven, report::LineKind::Pass,
         "2026-03-09T09:20:00+01:00 ward [Cy] 14/6 missed 81 82 83 84 85 86"},
        {"all right", ended + "aide,\"\",20,0,PASSED,", report::LineKind::Pass, "2026-03-09T09:20:00+01:00 aide [] 20/0 missed"},
        {"the present header", "ended,program,name,right,wrong,result,missed,account,host,started,answers",
         report::LineKind::Header, ""},
        {"the earlier header", "ended,program,name,right,wrong,result,missed", report::LineKind::Header, ""},
        {"a header of another form", "ended,program,name,right,wrong,result,missed,account,host,begun,answers",
         report::LineKind::Malformed, "a header of another form"},
        {"one field", "garbage", report::LineKind::Malformed, "1 field, not 7 or 11"},
        {"eight fields", seven + ",x", report::LineKind::Malformed, "8 fields, not 7 or 11"},
        {"a quoted field not closed", ended + "ward,\"Cy,14,6,PASSED,", report::LineKind::Malformed,
         "a quoted field is not closed, or stands beside other text"},
        {"text after a quoted field", ended + "ward,\"Cy\"x,14,6,PASSED,", report::LineKind::Malformed,
         "a quoted field is not closed, or stands beside other text"},
        {"a quote in an unquoted field", ended + "ward,C\"y,14,6,PASSED,", report::LineKind::Malformed,
         "a quoted field is not closed, or stands beside other text"},
        {"a time without its offset", "2026-03-09T09:20:00,ward,\"Cy\",20,0,PASSED,", report::LineKind::Malformed,
         "the time it ended is not an ISO 8601 time with its offset"},
        {"a month 13", "2026-13-09T09:20:00+01:00,ward,\"Cy\",20,0,PASSED,", report::LineKind::Malformed,
         "the time it ended is not an ISO 8601 time with its offset"},
        {"a program of no bank", ended + "nope,\"Cy\",20,0,PASSED,", report::LineKind::Malformed,
         "not a program of this package"},
        {"counts of no whole pass", ended + "ward,\"Cy\",17,4,FAILED,81 82 83 84", report::LineKind::Malformed,
         "the counts are not those of a whole pass"},
        {"a count that is no number", ended + "ward,\"Cy\",+20,0,PASSED,", report::LineKind::Malformed,
         "the counts are not those of a whole pass"},
        {"seven wrong that passed", ended + "ward,\"Cy\",13,7,PASSED,81 82 83 84 85 86 87", report::LineKind::Malformed,
         "the result does not fit the counts"},
        {"fewer missed numbers than wrong answers", ended + "ward,\"Cy\",18,2,PASSED,81", report::LineKind::Malformed,
         "the missed numbers do not fit the section or the wrong count"},
        {"a missed number outside the section", ended + "ward,\"Cy\",19,1,PASSED,80", report::LineKind::Malformed,
         "the missed numbers do not fit the section or the wrong count"},
        {"missed numbers out of order", ended + "ward,\"Cy\",18,2,PASSED,83 82", report::LineKind::Malformed,
         "the missed numbers do not fit the section or the wrong count"},
        {"a start that is no time", ended + "ward,\"Cy\",20,0,PASSED,,\"a\",\"b\",yesterday," + answers,
         report::LineKind::Malformed, "the time it started is not an ISO 8601 time with its offset"},
        {"nineteen answers", ended + "ward,\"Cy\",20,0,PASSED," + full + "\"A A A A A A A A A A A A A A A A A A A\"",
         report::LineKind::Malformed, "the answers are not one entry for each question"},
        {"a broken escape in the answers", ended + "ward,\"Cy\",20,0,PASSED," + full +
                                               "\"A A A A A A A A A A A A A A A A A A A %2\"",
         report::LineKind::Malformed, "the answers are not one entry for each question"},
    };
    // One pass serves all the cases on purpose: the line of the earlier form follows a full one,
    // so a field or flag that readLine failed to reset would appear in the described text.
    report::LoggedPass pass;
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each case, so a reason left by the line before cannot satisfy the comparison.
        std::string reason;
        const report::LineKind kind = report::readLine(c.line, fixturePrograms, pass, reason);
        EXPECT_EQ(kind, c.kind);
        // described follows the pass's program pointer, so it is called only once readLine has
        // accepted the line. A wrong kind has then already failed above, and the loop goes on to
        // the next case.
        if (kind == report::LineKind::Pass) {
            EXPECT_EQ(described(pass), c.read);
        }
        if (kind == report::LineKind::Malformed) {
            EXPECT_EQ(reason, c.read);
        }
    }
}

// Instants are seconds since 1970 in UTC, with the offset taken off the local time.
TEST(ResultsLine, ATimeIsAMomentOnlyInTheFormTheProgramsWrite) {
    EXPECT_EQ(report::instantOf("1970-01-01T00:00:00+00:00"), 0);
    // 14:05:09 at +01:00 and 13:05:09 at +00:00 are the same moment, so this line and the next
    // expect one number.
    EXPECT_EQ(report::instantOf("2026-03-07T14:05:09+01:00"), 1772888709);
    EXPECT_EQ(report::instantOf("2026-03-07T13:05:09+00:00"), 1772888709);
    // A western offset is added: 23:59:59 plus 5:30 is 05:29:59 UTC on the first of March, so the
    // sum crosses both a day and the end of a leap February.
    EXPECT_EQ(report::instantOf("2024-02-29T23:59:59-05:30"), 1709270999) << "a leap day, west of UTC";
    // In turn: a leap day in a common year, a blank for the T, hour 24, Z for the offset, a
    // one-digit offset hour, offset minute 60, and no text. Some of these are valid ISO 8601, but
    // instantOf takes one fixed form only.
    for (const char* text : {"2026-02-29T00:00:00+00:00", "2026-03-07 14:05:09+01:00", "2026-03-07T24:00:00+00:00",
                             "2026-03-07T14:05:09Z", "2026-03-07T14:05:09+1:00", "2026-03-07T14:05:09+01:60", ""})
        EXPECT_EQ(report::instantOf(text), std::nullopt) << text;
}

// A log in a file of its own, read as the program reads it.
class LogFile {
public:
    // tmpfile opens in binary mode, so the \r\n of the logs reaches the reader unchanged on every
    // platform.
    explicit LogFile(const std::string& content) : file_(std::tmpfile()) {
        std::fwrite(content.data(), 1, content.size(), file_);
        // Writing leaves the position at the end, where a reader would find nothing. C also
        // requires a repositioning or a flush between writing to a stream and reading from it.
        std::rewind(file_);
    }
    // Closing the stream also deletes the temporary file, so a test leaves nothing behind.
    ~LogFile() { std::fclose(file_); }
    // The object owns the stream. A copy would close it a second time.
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    std::FILE* get() const { return file_; }

private:
    std::FILE* file_;
};

// The fixture class: a Friday's log of the earlier form and a Monday's of the present one.
const std::string fridayLog = "ended,program,name,right,wrong,result,missed\r\n"
                              "2026-03-06T11:00:00+01:00,ward,\"Cy\",14,6,PASSED,81 82 83 84 85 86\r\n"
                              "2026-03-06T11:30:00+01:00,ward,\"Maria Lopez\",15,5,PASSED,82 89 97 98 99\r\n";
// The fourth line is broken on purpose, and good lines follow it, so the totals also show that
// reading goes on after a malformed line. Maria's account appears with two spellings of her name,
// and Bo's third answer is empty.
const std::string mondayLog =
    "ended,program,name,right,wrong,result,missed,account,host,started,answers\r\n"
    "2026-03-09T09:20:00+01:00,ward,\"Maria Lopez\",17,3,PASSED,82 89 97,\"mlopez\",\"lab-01\","
    "2026-03-09T09:05:00+01:00,\"B a D E A B C D a A B C D E A B b D E A\"\r\n"
    "2026-03-09T10:00:00+01:00,ward,\"maria lopez\",20,0,PASSED,,\"mlopez\",\"lab-01\","
    "2026-03-09T09:50:00+01:00,\"B C D E A B C D E A B C D E A B C D E A\"\r\n"
    "this is not a line of a log\r\n"
    "2026-03-09T09:30:00+01:00,ward,\"'=Bo\",12,8,FAILED,81 82 83 89 90 91 92 97,\"bo\",\"lab-02\","
    "2026-03-09T09:10:00+01:00,\"a a  E A B C D a a a a D E A B c D E A\"\r\n"
    "2026-03-09T09:40:00+01:00,aide,\"Ann\",14,6,PASSED,81 82 83 84 85 86,\"ann\",\"lab-03\","
    "2026-03-09T09:00:00+01:00,\"x x x x x x C D E A B C D E A B C D E A\"\r\n"
    "2026-03-09T09:50:00+01:00,aide,\"Di\",19,1,PASSED,81,\"di\",\"lab-04\","
    "2026-03-09T09:30:00+01:00,\"y A A A A A A A A A A A A A A A A A A A\"\r\n";

// The fixture class's totals; the malformed lines as "LINE: REASON".
report::ClassTotals fixtureClass(Lines& malformed) {
    // The totals are built from the fixture programs alone, in whose order the report lists them:
    // ward, then aide.
    report::ClassTotals totals(fixturePrograms);
    for (const std::string* log : {&fridayLog, &mondayLog}) {
        // Lives for one turn of the loop and must outlast readLog, which reads from its stream.
        // Line numbers start anew with each log, which is why the broken line is reported as 4.
        const LogFile file(*log);
        std::string error;
        // readLog hands each accepted line to the first function and each refused one to the
        // second. Reasons are appended to the caller's list, which therefore has to be empty at
        // the start.
        EXPECT_TRUE(report::readLog(
            file.get(), fixturePrograms, [&totals](const report::LoggedPass& pass) { totals.add(pass); },
            [&malformed](long line, const std::string& reason) { malformed.push_back(std::to_string(line) + ": " + reason); },
            error))
            << error;
    }
    return totals;
}

// Splits at each line end and leaves the ends out. A text of "a\nb\n" gives a and b.
Lines linesOf(const std::string& text, const std::string& end = "\n") {
    Lines lines;
    std::size_t start = 0;
    // The start moves past the whole line end, so with "\r\n" neither character stays in a line.
    for (std::size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size())
        lines.push_back(text.substr(start, at - start));
    // Whatever follows the last line end is not in the list, so it has to fail here or it would go
    // unnoticed.
    EXPECT_EQ(start, text.size()) << "the text ends with a line end";
    return lines;
}

// The whole text is compared, so a change to a width, a heading or the order of the sections shows
// up here and needs these lines changed with it.
TEST(ClassReport, TheFixtureClassReadsAsATeacherWouldCountIt) {
    Lines malformed;
    const report::ClassTotals totals = fixtureClass(malformed);
    EXPECT_EQ(malformed, Lines{"4: 1 field, not 7 or 11"});
    // The two empty texts stand for no program and no starting time chosen, which leaves out the
    // line that names such a choice.
    const report::ReadingFacts facts{{"friday.csv", "monday.csv"}, static_cast<long>(malformed.size()), "", ""};
    // Ward's average takes the three timed passes only: 15, 10 and 20 minutes give 15. Question 82
    // was missed in four of five passes, hence 80%, but its wrong entry counts 2, as Friday's log
    // kept no answers. Cy and Friday's Maria Lopez have no account, so they get rows of their own
    // under "-", apart from mlopez.
    const Lines expected = {
        "Class report: 7 passes in 2 logs, from 2026-03-06 11:00 to 2026-03-09 10:00.",
        "1 malformed line skipped.",
        "",
        "Students",
        "student    program   passes latest       best  on         names",
        "ann        aide           1 14/20 passed 14/20 2026-03-09 Ann",
        "bo         ward           1 12/20 failed 12/20 2026-03-09 =Bo",
        "di         aide           1 19/20 passed 19/20 2026-03-09 Di",
        "mlopez     ward           2 20/20 passed 20/20 2026-03-09 Maria Lopez, maria ...",
        "-          ward           1 14/20 passed 14/20 2026-03-06 Cy",
        "-          ward           1 15/20 passed 15/20 2026-03-06 Maria Lopez",
        "",
        "Programs",
        "ward: 5 passes, 4 passed (80%), 15 minutes a pass on average.",
        "  right  passes",
        "     12       1  ##################################################",
        "     13       0",
        "     14       1  ##################################################",
        "     15       1  ##################################################",
        "     16       0",
        "     17       1  ##################################################",
        "     18       0",
        "     19       0",
        "     20       1  ##################################################",
        "aide: 2 passes, 2 passed (100%), 30 minutes a pass on average.",
        "  right  passes",
        "     14       1  ##################################################",
        "     15       0",
        "     16       0",
        "     17       0",
        "     18       0",
        "     19       1  ##################################################",
        "",
        "Questions of ward (* more than half of its passes missed it)",
        "   no.  answered  wrong  most often wrong  question",
        "    81         5    40%  a (1)             question",
        "*   82         5    80%  a (2)             question",
        "    83         5    40%  (empty) (1)       question",
        "    84         5    20%                    question",
        "    85         5    20%                    question",
        "    86         5    20%                    question",
        "    87         5     0%                    question",
        "    88         5     0%                    question",
        "*   89         5    60%  a (2)             question",
        "    90         5    20%  a (1)             question",
        "    91         5    20%  a (1)             question",
        "    92         5    20%  a (1)             question",
        "    93         5     0%                    question",
        "    94         5     0%                    question",
        "    95         5     0%                    question",
        "    96         5     0%                    question",
        "*   97         5    60%  b (1)             question",
        "    98         5    20%                    question",
        "    99         5    20%                    question",
        "   100         5     0%                    question",
        "",
        "Questions of aide (* more than half of its passes missed it)",
        "   no.  answered  wrong  most often wrong  question",
        "*   81         2   100%  x (1)             question",
        "    82         2    50%  x (1)             question",
        "    83         2    50%  x (1)             question",
        "    84         2    50%  x (1)             question",
        "    85         2    50%  x (1)             question",
        "    86         2    50%  x (1)             question",
        "    87         2     0%                    question",
        "    88         2     0%                    question",
        "    89         2     0%                    question",
        "    90         2     0%                    question",
        "    91         2     0%                    question",
        "    92         2     0%                    question",
        "    93         2     0%                    question",
        "    94         2     0%                    question",
        "    95         2     0%                    question",
        "    96         2     0%                    question",
        "    97         2     0%                    question",
        "    98         2     0%                    question",
        "    99         2     0%                    question",
        "   100         2     0%                    question",
    };
    const Lines shown = linesOf(report::textReport(totals, facts, false));
    EXPECT_EQ(shown, expected);
    // size counts bytes, which equals columns here because the fixture's texts are plain ASCII.
    for (const std::string& line : shown) EXPECT_LE(line.size(), 80u) << line;
}

TEST(ClassReport, OnATerminalTheHeadingsAndTheMarkedQuestionsAreBold) {
    Lines malformed;
    const report::ClassTotals totals = fixtureClass(malformed);
    // With no malformed lines reported, the summary and an empty line come first, so the first
    // heading is at index 2.
    const Lines shown = linesOf(report::textReport(totals, {{"monday.csv"}, 0, "", ""}, true));
    EXPECT_EQ(shown[2], "\x1b[1mStudents\x1b[0m");
    // The closing sequence stands directly after the last word: blanks are trimmed before the row
    // is made bold.
    const Lines marked = {"\x1b[1m*   82         5    80%  a (2)             question\x1b[0m"};
    EXPECT_NE(std::find(shown.begin(), shown.end(), marked[0]), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "    81         5    40%  a (1)             question"), shown.end())
        << "a question that is not marked stays plain";
}

TEST(ClassReport, TheQuestionTableAsCsv) {
    Lines malformed;
    // The CSV ends its lines with "\r\n", unlike the text report, so the splitter is told so.
    const Lines rows = linesOf(report::csvReport(fixtureClass(malformed)), "\r\n");
    // One header and 20 questions for each of two programs. It is an ASSERT because the lines
    // below index up to row 22.
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows[0], "program,question,answered,wrong,share_wrong,most_frequent_wrong,times,marked,first_line");
    EXPECT_EQ(rows[1], "ward,81,5,2,0.400,\"a\",1,,\"question\"");
    EXPECT_EQ(rows[2], "ward,82,5,4,0.800,\"a\",2,*,\"question\"");
    // An empty answer given most often is a quoted empty field with its count of 1. The next row
    // has no wrong entry to show, and there the field is bare and the count 0.
    EXPECT_EQ(rows[3], "ward,83,5,2,0.400,\"\",1,,\"question\"");
    EXPECT_EQ(rows[4], "ward,84,5,1,0.200,,0,,\"question\"");
    // Row 21 is the first after ward's 20 questions, so the programs follow each other without a
    // second header.
    EXPECT_EQ(rows[21], "aide,81,2,2,1.000,\"x\",1,*,\"question\"");
    EXPECT_EQ(rows[22], "aide,82,2,1,0.500,\"x\",1,,\"question\"") << "half is not more than half";
}

// The text stops after its first line, with no empty tables, while the CSV still gives its header
// so that a reader of it finds the columns.
TEST(ClassReport, AnEmptyClassSaysSo) {
    const report::ClassTotals totals(fixturePrograms);
    EXPECT_EQ(report::textReport(totals, {{"empty.csv"}, 0, "", ""}, false), "Class report: no passes in 1 log.\n");
    EXPECT_EQ(report::csvReport(totals),
              "program,question,answered,wrong,share_wrong,most_frequent_wrong,times,marked,first_line\r\n");
}

TEST(ClassReport, OutsideTextsShowInTheirVisibleFormAndLongOnesAreCut) {
    report::ClassTotals totals(fixturePrograms);
    report::LoggedPass pass;
    std::string reason;
    // Control characters inside quoted fields are accepted by the reader, so it is the report that
    // must make them visible. In the literal, \x07 is ended by the o after it; a hexadecimal digit
    // there would become part of the escape.
    const std::string line = "2026-03-09T09:20:00+01:00,ward,\"Eve\x1b[2J\",20,0,PASSED,,\"acc\x07ount-with-a-long-name\","
                             "\"h\",2026-03-09T09:05:00+01:00,\"A A A A A A A A A A A A A A A A A A A A\"";
    ASSERT_EQ(report::readLine(line, fixturePrograms, pass, reason), report::LineKind::Pass) << reason;
    totals.add(pass);
    const std::string text = report::textReport(totals, {{"x"}, 0, "", ""}, false);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find('\x07'), std::string::npos);
    // The account is turned into its visible form first and cut afterwards: ^G takes two of the
    // ten columns, so seven columns of text remain before the three dots.
    EXPECT_NE(text.find("acc^Gou... ward           1 20/20 passed 20/20 2026-03-09 Eve^[[2J\n"), std::string::npos) << text;
}

// The pass that ended later is read first. Totals that simply kept the last pass read would give
// 18 as the latest score, and the wrong first and last times.
TEST(ClassReport, AStudentsLatestIsTheLastToEndAndTheBestTheMostRightWhateverTheOrderRead) {
    report::ClassTotals totals(fixturePrograms);
    report::LoggedPass pass;
    std::string reason;
    // Both lines carry the same answers with different counts and are both accepted: the counts
    // and missed numbers are taken from their own fields, not worked out from the answers.
    const std::string later = "2026-03-09T12:00:00+01:00,ward,\"Ann\",13,7,FAILED,81 82 83 84 85 86 87,\"ann\",\"h\","
                              "2026-03-09T11:40:00+01:00,\"A A A A A A A A A A A A A A A A A A A A\"";
    const std::string earlier = "2026-03-09T09:00:00+01:00,ward,\"Ann\",18,2,PASSED,81 82,\"ann\",\"h\","
                                "2026-03-09T08:40:00+01:00,\"A A A A A A A A A A A A A A A A A A A A\"";
    for (const std::string* text : {&later, &earlier}) {
        ASSERT_EQ(report::readLine(*text, fixturePrograms, pass, reason), report::LineKind::Pass) << reason;
        totals.add(pass);
    }
    const std::vector<const report::StudentTotals*> students = totals.students();
    ASSERT_EQ(students.size(), 1u);
    // Latest and best come from different passes here: the failed one with 13 right ended at
    // 12:00, the one with 18 right at 09:00.
    EXPECT_EQ(students[0]->latest.right, 13);
    EXPECT_FALSE(students[0]->latest.passed);
    EXPECT_EQ(students[0]->best.right, 18);
    EXPECT_EQ(students[0]->passes, 2);
    EXPECT_EQ(totals.firstEnded(), "2026-03-09T09:00:00+01:00");
    EXPECT_EQ(totals.lastEnded(), "2026-03-09T12:00:00+01:00");
}

TEST(ClassReport, ALogOfAnyLengthIsHeldInTheSameRoom) {
    // Ever new wrong entries and names: the counts of each are bounded.
    report::ClassTotals totals(fixturePrograms);
    report::LoggedPass pass;
    std::string reason;
    // Each turn brings a name and a wrong entry for question 81 not seen before, from w0 to w999,
    // all under one account and program, so they press on a single student and a single question.
    for (int i = 0; i < 1000; ++i) {
        const std::string entry = "w" + std::to_string(i);
        std::string answers = entry;
        for (int n = 1; n < 20; ++n) answers += " A";
        const std::string line = "2026-03-09T09:20:00+01:00,ward,\"Name " + std::to_string(i) +
                                 "\",19,1,PASSED,81,\"ann\",\"h\",2026-03-09T09:05:00+01:00,\"" + answers + "\"";
        // Stops the test at the first refused line, since the sums below rely on all 1000 passes
        // being added.
        ASSERT_EQ(report::readLine(line, fixturePrograms, pass, reason), report::LineKind::Pass) << reason;
        totals.add(pass);
    }
    const report::ProgramTotals& ward = *totals.programs()[0];
    EXPECT_LE(ward.questions[0].wrongEntries.size(), 200u);
    // Each entry occurs once, so the number of entries kept equals the passes they stand for, and
    // with those counted as others they must make 1000. Nothing is lost by the limit, only no
    // longer told apart.
    EXPECT_EQ(static_cast<long>(ward.questions[0].wrongEntries.size()) + ward.questions[0].otherWrongEntries, 1000);
    EXPECT_LE(totals.students()[0]->names.size(), 4u);
    // The flag remembers that names were left out, which the text report shows as a closing ",
    // ...".
    EXPECT_TRUE(totals.students()[0]->moreNames);
}

TEST(ClassReport, LinesOfAnyLengthAndEndAreReadOneByOne) {
    const std::string pass = "2026-03-09T09:20:00+01:00,ward,\"Cy\",20,0,PASSED,";
    // A line far longer than any a program writes, lines ended by a line feed alone, an
    // empty line, and a last line without its line end.
    const std::string content = pass + "\r\n" + std::string(200000, 'x') + "\r\n" + pass + "\n\n" + pass;
    const LogFile file(content);
    long passes = 0;
    Lines malformed;
    std::string error;
    EXPECT_TRUE(report::readLog(
        file.get(), fixturePrograms, [&passes](const report::LoggedPass&) { ++passes; },
        [&malformed](long line, const std::string& reason) { malformed.push_back(std::to_string(line) + ": " + reason); },
        error));
    EXPECT_EQ(passes, 3);
    // The long line is reported once and counted as one line, however many reads it takes, or the
    // empty line after it would not be number 4.
    EXPECT_EQ(malformed, (Lines{"2: longer than any line a program writes", "4: an empty line"}));
}

TEST(ProgramBanks, EachQuestionsFirstLineIsItsNumberedLineWithoutTheNumber) {
    EXPECT_EQ(report::firstLine(fixtureBank().questions[0]), "question");
    // Every question of every program has a first line, and it is the text of one of its
    // lines that begins with the question's number.
    for (const report::ProgramBank& program : report::programBanks()) {
        for (const quiz::QuestionItem& question : program.bank().questions) {
            const std::string first = report::firstLine(question);
            SCOPED_TRACE(std::string(program.name) + " question " + std::to_string(question.number) + ": " + first);
            // Needed beside the search below, because an empty text is found in any line and would
            // pass it.
            EXPECT_FALSE(first.empty());
            bool numbered = false;
            for (const quiz::QuestionLine& line : question.lines) {
                // Only the first piece of a line is looked at, so a question's number and the
                // beginning of its text have to stand together in one piece.
                const std::string_view text = line.pieces[0].text;
                const std::size_t start = text.find_first_not_of(' ');
                // A blank or empty line has no start, and substr would throw on npos.
                if (start == std::string_view::npos) continue;
                const std::string_view words = text.substr(start);
                const std::string number = std::to_string(question.number);
                // The character after the number must not be a digit, or question 8 would match a
                // line that begins with 81. The size is compared first so that this character
                // exists. At most 20 characters of the first line are searched for, as the rest
                // may lie beyond this piece.
                if (words.starts_with(number) && words.size() > number.size() &&
                    !std::isdigit(static_cast<unsigned char>(words[number.size()])) &&
                    words.substr(number.size()).find(first.substr(0, 20)) != std::string_view::npos)
                    numbered = true;
            }
            EXPECT_TRUE(numbered) << "no line begins with the number and holds the first line";
        }
    }
}

}  // namespace
