#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "score_tally.h"

namespace quiz {

// The results log's first line: the names of its columns. `missed` holds the numbers of the
// questions answered wrongly, separated by blanks.
inline constexpr std::string_view resultsHeader = "ended,program,name,right,wrong,result,missed\r\n";

// The pass a results line records.
struct PassResult {
    std::string ended;         // when it ended, as isoTime gives it
    std::string_view program;  // the program's name
    std::string_view name;     // the student's name as the screen shows it
    const ScoreTally& tally;   // its counts and missed flags
    int firstNumber;           // the section's first question number
    int lastNumber;            // and its last
};

// The administrator's results log, a CSV file (RFC 4180) that the programs of a lab append
// to at the same time: one line for each pass that reaches its result screen, appended in
// one write under the file's lock, after a header line when the file is new or empty.
class ResultsLog {
public:
    // How long another program may hold the log's lock before a line is given up.
    static constexpr int patienceMilliseconds = 2000;

    // Appends to the file at `path` for the program `program`.
    ResultsLog(std::string path, std::string program);

    // Appends the pass's line, ended now; the line for standard error that says why it could
    // not, nothing when it was written.
    std::optional<std::string> record(std::string_view name, const ScoreTally& tally, int firstNumber,
                                      int lastNumber) const;

private:
    std::string path_;
    std::string program_;
};

// The pass's line, with its line end: the time, the program, the name as a quoted field,
// both counts, PASSED or FAILED and the missed numbers.
std::string resultsLine(const PassResult& pass);

// The text as a quoted CSV field: quotes doubled, and a text that a spreadsheet would take
// for a formula (one beginning with "=", "+", "-", "@", a tab or a carriage return) after a
// single quote, so that it stays text.
std::string csvText(std::string_view text);

// The moment as ISO 8601 local time with its offset from UTC, such as
// 2026-03-07T14:05:09+01:00, from its local and UTC broken-down times.
std::string isoTime(const std::tm& local, const std::tm& utc);
// The moment in the system's local time zone.
std::string isoTime(std::time_t moment);

}  // namespace quiz
