#pragma once

#include <optional>
#include <string>
#include <vector>

namespace report {

// What the teacher asked for on the command line.
struct ReportRequest {
    std::vector<std::string> logs;  // the logs to read, in order; "-" is standard input
    std::string htmlFile;           // where the HTML page goes; empty: none is written
    bool csv = false;               // the table of the questions as CSV on standard output
    std::string since;              // only passes that ended then or later; empty: all
    std::string program;            // only the passes of this program; empty: all
};

// The command line's answer: a request, or what to print instead and the exit status.
struct OptionsAnswer {
    std::optional<ReportRequest> request;  // the report to make; nothing when the answer is all
    int status = 0;                        // 0 after help or the version, 2 for a refused command line
    std::string output;                    // for standard output
    std::string error;                     // for standard error
};

// The report program's command line: options (--html FILE, --csv, --since DATE, --program
// NAME, each also as --option=VALUE, --help, --version), then the logs; after `--` every
// word is a log. Without a log, the one `resultsLog` names (NURSING_EXAMS_RESULTS), when set.
OptionsAnswer reportOptions(int argc, const char* const* argv, const char* resultsLog);

}  // namespace report
