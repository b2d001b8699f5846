#pragma once

#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "score_tally.h"
#include "text_screen.h"

namespace quiz {

// The results log's first line: the names of its columns. `missed` holds the numbers of the
// questions answered wrongly, separated by blanks; `answers` the entries typed, as
// answersText writes them.
inline constexpr std::string_view resultsHeader =
    "ended,program,name,right,wrong,result,missed,account,host,started,answers\r\n";
// The first line of a log begun before the columns account, host, started and answers: such
// a log keeps getting lines of its seven columns, so that what reads it goes on working.
inline constexpr std::string_view earlierResultsHeader = "ended,program,name,right,wrong,result,missed\r\n";

// A pass as the runner knows it when the result screen is reached.
struct PassEntries {
    std::string_view name;                 // the student's name as the screen shows it
    const ScoreTally& tally;               // its counts and missed flags
    int firstNumber;                       // the section's first question number
    int lastNumber;                        // and its last
    std::string_view started;              // when the name was entered, as isoTime gives it
    std::span<const std::string> answers;  // the entries in the order asked, in their visible form
};

// The pass a results line records: when it ended, the program, who took it and where.
struct PassResult {
    std::string ended;         // when it ended, as isoTime gives it
    std::string_view program;  // the program's name
    std::string_view account;  // the login name of the account that ran it
    std::string_view host;     // the computer it ran on
    PassEntries pass;          // what the student did
};

// Where the line of a pass went.
struct LogOutcome {
    bool written = true;       // the class's log took it
    std::string classLog;      // the class's log, its full path
    std::string classProblem;  // why the class's log did not take it
    std::string ownLog;        // the student's own log, its full path; empty when there is none
    std::string ownProblem;    // why the student's own log did not take it either; empty when it did
    std::string errorLine;     // for standard error, with its line end; empty when written
};

// Shows on the screen, under what is there, that the class's results log did not take the
// pass's line and why, and where the line was kept instead (the student's own log) or that
// it was kept nowhere; then waits for Enter. Throws InputEnded when the input has ended.
void showLogNotice(TextScreen& screen, const LogOutcome& outcome);

// The administrator's results log, a CSV file (RFC 4180) that the programs of a lab append
// to at the same time: one line for each pass that reaches its result screen, appended in
// one write under the file's lock, after a header line when the file is new or empty. A
// line the class's log does not take goes to the student's own log instead.
class ResultsLog {
public:
    // How long another program may hold the log's lock before a line is given up.
    static constexpr int patienceMilliseconds = 2000;

    // Appends to the class's log at `path` for the program `program`; a line that log does
    // not take goes to the student's own log, nursing-exams/results.csv in `stateFolder`
    // (the account's own folder for state; empty: there is none), whose folders are made as
    // needed. Every line names `account` and `host`.
    ResultsLog(std::string path, std::string program, std::string stateFolder = {}, std::string account = {},
               std::string host = {});

    // Appends the pass's line, ended now; where it went.
    LogOutcome record(const PassEntries& pass) const;

private:
    std::string path_;
    std::string program_;
    std::string stateFolder_;
    std::string account_;
    std::string host_;
};

// The pass's line, with its line end: the time, the program, the name as a quoted field,
// both counts, PASSED or FAILED, the missed numbers, then the account and the computer as
// quoted fields, the start, and the entries as one quoted field.
std::string resultsLine(const PassResult& result);
// The same line in the seven columns of a log begun with earlierResultsHeader.
std::string earlierResultsLine(const PassResult& result);

// The entries as one text from which each comes back whole, an empty one included: each
// entry with "%" written "%25" and a blank "%20", the entries separated by one blank. (An
// empty text is one empty entry.)
std::string answersText(std::span<const std::string> entries);
// The entries of such a text, in order, into `entries`; false when the text is not one
// answersText writes (a "%" that begins neither "%25" nor "%20").
bool readAnswers(std::string_view text, std::vector<std::string>& entries);

// The text as a quoted CSV field: quotes doubled, and a text that a spreadsheet would take
// for a formula (one beginning with "=", "+", "-", "@", a tab or a carriage return) after a
// single quote, so that it stays text. A text that would read as such a guarded one (a
// single quote before any of these) gets one more, so that the guard can be undone.
std::string csvText(std::string_view text);
// The text of a field without the guard csvText put before it (the quotes already undone).
std::string_view unguardedText(std::string_view text);

// The moment as ISO 8601 local time with its offset from UTC, such as
// 2026-03-07T14:05:09+01:00, from its local and UTC broken-down times.
std::string isoTime(const std::tm& local, const std::tm& utc);
// The moment in the system's local time zone.
std::string isoTime(std::time_t moment);

}  // namespace quiz
